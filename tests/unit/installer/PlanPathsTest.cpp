#include <gtest/gtest.h>

#include <string>

#include "installer/PlanPaths.h"

namespace corvane {
namespace {

TEST(PlanPaths, KeyJoinLeafAndParent) {
  // Only ASCII letters change case, byte for byte.
  EXPECT_EQ(PlanPathKey("C:\\Program Files\\\xC3\x84" "DOBE/X"), "c:/program files/\xC3\x84" "dobe/x");
  EXPECT_EQ(JoinPlanPath("", "b"), "b");
  EXPECT_EQ(JoinPlanPath("C:\\a\\", "b"), "C:\\a\\b");
  EXPECT_EQ(JoinPlanPath("C:/a/", "b"), "C:/a/b");
  EXPECT_EQ(JoinPlanPath("C:\\a", "b"), "C:\\a/b");

  const struct {
    const char* path;
    const char* leaf;
    const char* parent;
  } cases[] = {
      {"C:\\a\\Tovalin.aip", "Tovalin.aip", "C:\\a"},
      {"C:/a/b//", "b", "C:/a"},
      {"C:\\a/b\\", "b", "C:\\a"},
      {"name", "name", ""},
      {"/", "", ""},
      {"//", "", ""},
      {"/x", "x", ""},
      {"C:\\", "C:", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LeafName(c.path), c.leaf) << c.path;
    EXPECT_EQ(ParentPlanPath(c.path), c.parent) << c.path;
  }
}

TEST(PlanPaths, SafePaths) {
  const struct {
    std::string path;
    bool safe;
  } cases[] = {
      {"C:\\Program Files\\Adobe\\Plug-ins\\Tovalin.aip", true},
      {"c:/a/b", true},
      {"/home/a", false},            // relative to the current drive
      {"C:\\a\\b\\", true},
      {"C:\\Tovalin.aip", false},    // a file directly in a drive root
      {"C:\\a\\", false},            // the last separator does not count
      {"C:a\\b\\c", false},          // relative to the drive's current folder
      {"a\\b\\c", false},            // relative
      {"\\\\server\\share\\x", false},  // a file directly in a share
      {"//server/share/x", false},
      {"/\\server\\share\\x", false},
      {"\\/server/share/x", false},
      // "/" and "\" are the same separator to Windows: device paths in every spelling.
      {"\\\\?\\C:\\a\\b", false},
      {"//?/C:/a/b", false},
      {"\\\\.\\C:\\a\\b", false},
      {"//./C:/a/b", false},
      {"\\??\\C:\\a\\b", false},
      {"C:\\a\\Tovalin.aip:stream", false},  // an alternate data stream
      {"C:\\a\\b\\*", false},
      {"C:\\a\\b?\\c", false},
      {"\\a\\b", false},
      {"1:\\a\\b", false},
      {"C:\\a\\..\\b", false},
      {"C:\\a\\b\\..", false},
      {"C:/a/../b", false},
      {"C:\\a\\..b\\c", true},       // a name that merely starts with two dots
      {"C:\\a\\b\nc", false},
      {"C:\\a\\b\tc", false},
      {std::string("C:\\a\\b\0c", 8), false},
      {"C:\\a\\b\x1F", false},
      {"C:\\a\\\xC3\xA9\\c", true},  // bytes above 127 are fine
      // A device name opens the device in any folder, with or without an extension.
      {"C:\\a\\Plug-ins\\NUL", false},
      {"C:\\a\\con\\Tovalin.aip", false},
      {"C:/a/b/COM1.aip", false},
      {"C:\\a\\b\\lpt9", false},
      {"C:\\a\\b\\AUX .txt", false},
      {"C:\\a\\b\\CONOUT$", false},
      {"C:\\a\\b\\Console", true},
      {"C:\\a\\b\\COM10", true},
      {"C:\\a\\b\\NULL.aip", true},
      {"C:\\a\\b\\xnul", true},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSafePlanPath(c.path), c.safe) << c.path;
}

// A folder may lie directly in a drive root, a file may not; a drive root itself is
// neither.
TEST(PlanPaths, SafeFolders) {
  const struct {
    std::string path;
    bool folder;
    bool file;
  } cases[] = {
      {"D:\\Extra Plug-ins", true, false},
      {"D:/Extra Plug-ins", true, false},
      {"D:\\Extra Plug-ins\\Tovalin.aip", true, true},
      {"D:\\Plug-ins\\", true, false},
      {"D:\\", false, false},
      {"D:\\\\", false, false},
      {"D:", false, false},
      {"D:Extra", false, false},
      {"Extra Plug-ins", false, false},
      {"D:\\..", false, false},
      {"D:\\Extra\nPlug-ins", false, false},
      {"//server/share", false, false},
      {"\\\\server\\share", false, false},
      {"//?/D:/Extra", false, false},
      {"\\\\.\\D:", false, false},
      {"\\Extra Plug-ins", false, false},
      {"/Extra Plug-ins", false, false},
      {std::string("D:\\Extra\0", 9), false, false},
      {"D:\\PRN", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSafePlanFolder(c.path), c.folder) << c.path;
    EXPECT_EQ(IsSafePlanPath(c.path), c.file) << c.path;
  }
}

// A data folder on a network share (a roaming profile, a redirected folder): the plans
// the Manager runs itself keep their backups there. The share counts as the root, so a
// file needs a folder between it and the share; device paths stay refused.
TEST(PlanPaths, SharePaths) {
  const struct {
    std::string path;
    bool folder;
    bool file;
    bool share;
  } cases[] = {
      {"\\\\server\\share\\Users\\me\\AppData\\Roaming\\Tovalin\\Backup\\AI.incoming\\1\\Tovalin.aip", true, true, true},
      {"\\\\server\\share\\Tovalin\\Backup", true, true, true},
      {"//server/share/Tovalin/Backup", true, true, true},
      {"\\\\server/share\\Tovalin/Backup", true, true, true},  // mixed separators
      {"/\\server\\share\\a\\b", true, true, true},
      {"\\\\server\\share\\Tovalin", true, false, true},  // directly in the share
      {"\\\\server\\share\\Tovalin\\", true, false, true},
      {"\\\\server\\share\\", false, false, true},  // the share itself
      {"\\\\server\\share", false, false, true},
      {"\\\\server", false, false, false},
      {"\\\\server\\\\a\\b", false, false, false},  // no share name
      {"\\\\\\share\\a\\b", false, false, false},   // no server name
      {"\\\\server\\share\\a\\..\\b\\c", false, false, true},
      {"\\\\server\\share\\a\\NUL\\c", false, false, true},
      {"\\\\server\\share\\a\\b\\c:stream", false, false, true},
      {"\\\\ser:ver\\share\\a\\b", false, false, true},  // ":" is no part of a server name
      {"\\\\server\\sh*re\\a\\b", false, false, true},
      {"\\\\server\\share\\a\\b\nc", false, false, true},
      // Device paths, also those naming a share or a drive, and the NT namespace.
      {"\\\\?\\UNC\\server\\share\\a\\b", false, false, false},
      {"//?/UNC/server/share/a/b", false, false, false},
      {"\\\\?\\C:\\a\\b", false, false, false},
      {"\\\\.\\C:\\a\\b", false, false, false},
      {"\\\\.\\pipe\\a\\b", false, false, false},
      {"\\??\\UNC\\server\\share\\a\\b", false, false, false},
      {"\\server\\share\\a\\b", false, false, false},  // relative to the current drive
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSafePlanFolder(c.path), c.folder) << c.path;
    EXPECT_EQ(IsSafePlanPath(c.path), c.file) << c.path;
    EXPECT_EQ(IsSharePath(c.path), c.share) << c.path;
    EXPECT_FALSE(IsDrivePath(c.path)) << c.path;
  }
  EXPECT_TRUE(IsDrivePath("c:/a"));
  EXPECT_FALSE(IsSharePath("C:\\a\\b"));
}

// Steps check each path by what it names: the folder a mkdir makes and the folder a
// write records may be one level below a drive root, every file must be deeper.
TEST(PlanPaths, StepsCheckFoldersAsFoldersAndFilesAsFiles) {
  const std::string extra = "D:\\Extra Plug-ins";
  const std::string record = "C:\\R\\Tovalin\\Backup\\AI.incoming\\1\\origin";
  EXPECT_TRUE(HasSafePaths(PlanStep{PlanOp::Mkdir, "", extra}));
  EXPECT_TRUE(HasSafePaths(PlanStep{PlanOp::Write, extra, record}));
  EXPECT_FALSE(HasSafePaths(PlanStep{PlanOp::Write, "Extra Plug-ins", record}));
  EXPECT_FALSE(HasSafePaths(PlanStep{PlanOp::Write, extra, "D:\\origin"}));
  EXPECT_FALSE(HasSafePaths(PlanStep{PlanOp::Remove, "", extra}));
  EXPECT_FALSE(HasSafePaths(PlanStep{PlanOp::Copy, extra + "\\Tovalin.aip", "D:\\Tovalin.aip"}));
  EXPECT_TRUE(HasSafePaths(PlanStep{PlanOp::Move, extra + "\\.Tovalin.aip.part", extra + "\\Tovalin.aip"}));
  EXPECT_FALSE(HasSafePaths(PlanStep{PlanOp::Mkdir, "", "D:\\"}));
}

TEST(PlanPaths, BackupEntries) {
  const struct {
    const char* path;
    bool entry;
    bool inside;
  } cases[] = {
      {"C:\\Users\\ana\\AppData\\Roaming\\Tovalin\\Backup\\Adobe Illustrator 2025", true, false},
      {"C:/Users/ana/AppData/Roaming/TOVALIN/backup/Adobe Illustrator 2025.incoming", true, false},
      {"C:\\R\\Tovalin\\Backup\\AI.incoming\\1\\Tovalin.aip", false, true},
      {"C:\\R\\Tovalin\\Backup\\AI.incoming\\1", false, true},
      {"C:\\R\\Tovalin\\Backup\\AI\\Tovalin.aip", false, true},
      {"C:\\R\\Tovalin\\Backup\\AI\\1\\2\\Tovalin.aip", false, false},
      {"C:\\R\\Tovalin\\Backup\\", false, false},
      {"C:\\R\\Tovalin\\Backup", false, false},
      {"C:\\R\\Tovalin\\Backup\\.", false, false},
      {"C:\\R\\Tovalin\\Backup\\..", false, false},
      {"C:\\R\\Tovalin\\Backup\\AI\\", false, false},
      {"C:\\Program Files\\Adobe", false, false},
      {"/tovalin/backup/", false, false},
      {"/tovalin/backup/x", true, false},  // 17 bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsBackupEntry(c.path), c.entry) << c.path;
    EXPECT_EQ(IsInsideBackupEntry(c.path), c.inside) << c.path;
  }
}

}  // namespace
}  // namespace corvane
