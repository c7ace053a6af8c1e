// The install engine between two volumes: the plug-in folder on a second drive, the
// backup area on C:. The drive letter comes from CORVANE_SECOND_DRIVE ("E:"); the test
// set-up maps it, in the Wine prefix, to a folder on another device than C:. Without
// it the cases are skipped and say why.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <string>

#include "installer/InstallFileSystemWin.h"
#include "installer/InstallPlan.h"
#include "installer/PinnedFileSystemWin.h"
#include "installer/PlanBuilders.h"
#include "installer/PlanExchange.h"
#include "installer/PlanExecutor.h"
#include "installer/PlanText.h"
#include "installer/VerifiedCopyWin.h"
#include "PlanSite.h"
#include "TestFolders.h"

namespace corvane::testing {
namespace {

// The root of the second drive ("E:\"), empty when there is none to test with.
std::wstring SecondDriveRoot() {
  const char* drive = std::getenv("CORVANE_SECOND_DRIVE");
  if (drive == nullptr || std::string(drive).size() != 2) return {};
  const std::wstring root = std::wstring{static_cast<wchar_t>(drive[0]), L':', L'\\'};
  return IsFolder(root) ? root : std::wstring();
}

#define SECOND_DRIVE_OR_SKIP(root)                                                                     \
  const std::wstring root = SecondDriveRoot();                                                         \
  if (root.empty()) {                                                                                  \
    GTEST_SKIP() << "NOT TESTED: no second drive (set CORVANE_SECOND_DRIVE to a mapped drive letter)"; \
  }

// A folder of its own on the second drive, removed at the end.
class SecondDriveFolder {
 public:
  explicit SecondDriveFolder(const std::wstring& root) : path_(root + L"Tovalin-volume-test") {
    static_cast<void>(WinInstallFileSystem().RemoveTree(Utf8(path_)));
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~SecondDriveFolder() { static_cast<void>(WinInstallFileSystem().RemoveTree(Utf8(path_))); }
  SecondDriveFolder(const SecondDriveFolder&) = delete;
  SecondDriveFolder& operator=(const SecondDriveFolder&) = delete;
  std::wstring operator/(const std::wstring& relative) const { return path_ + L"\\" + relative; }

 private:
  std::wstring path_;
};

// A move of the engine's file systems to the other drive: the engine renames first and
// relies on that failing, changing nothing, rather than copying; the volume check then
// tells the drives apart.
TEST(SecondVolume, ARenameToTheOtherDriveFailsAndTheDrivesAreToldApart) {
  SECOND_DRIVE_OR_SKIP(root);
  ScratchFolder scratch;
  SecondDriveFolder elsewhere(root);
  PutFile(scratch / L"here.txt", "here");
  WinInstallFileSystem plain;
  PinnedInstallFileSystem pinned("");
  EXPECT_FALSE(plain.OnOneVolume(Utf8(scratch / L"here.txt"), Utf8(elsewhere / L"")));
  EXPECT_TRUE(plain.OnOneVolume(Utf8(scratch / L"here.txt"), Utf8(scratch.Path())));
  for (InstallFileSystem* fs : std::initializer_list<InstallFileSystem*>{&plain, &pinned}) {
    const bool moved = fs->Move(Utf8(scratch / L"here.txt"), Utf8(elsewhere / L"here.txt"));
    std::cout << "a rename from C: to " << Utf8(root) << (moved ? " succeeded" : " failed") << "\n";
    EXPECT_FALSE(moved);
    EXPECT_EQ(FileText(scratch / L"here.txt"), "here");
    EXPECT_EQ(GetFileAttributesW((elsewhere / L"here.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  }
}

// An update of a plug-in on the second drive, then a removal: each old copy crosses to
// the backup area on C: whole, and no temporary copy stays anywhere.
TEST(SecondVolume, AnUpdateAndARemovalMoveTheCopyIntoTheBackupOnC) {
  SECOND_DRIVE_OR_SKIP(root);
  ScratchFolder scratch;
  SecondDriveFolder elsewhere(root);
  const std::wstring plugins = elsewhere / L"Plug-ins";
  const std::wstring installed = plugins + L"\\Tovalin.aip";
  const std::wstring backup = scratch / L"Tovalin\\Backup\\Adobe Illustrator 2025";
  PutFile(installed, "old");
  PutFile(scratch / L"unpacked\\Tovalin.aip", kNewPluginBytes);
  PutFile(backup + L"\\1\\Tovalin.aip", "older");

  const std::string digest = FileSha256Hex(scratch / L"unpacked\\Tovalin.aip");
  InstallPlan update =
      BuildInstallPlan(Utf8(scratch / L"unpacked\\Tovalin.aip"), Utf8(plugins), {Utf8(installed)}, Utf8(backup));
  update.sourceSha256 = digest;
  WinInstallFileSystem verifying(digest);
  const PlanResult updated = RunPlan(update, verifying);
  EXPECT_TRUE(updated.committed && !updated.commitIncomplete);
  EXPECT_EQ(FileText(installed), kNewPluginBytes);
  EXPECT_EQ(FileText(backup + L"\\1\\Tovalin.aip"), "old");
  EXPECT_FALSE(PathExists(backup + L"\\1\\" + std::wstring(L".Tovalin.aip.moving")));
  EXPECT_FALSE(PathExists(plugins + L"\\.Tovalin.aip.moving"));

  WinInstallFileSystem fs;
  const PlanResult removed = RunPlan(BuildRemovePlan({Utf8(installed)}, Utf8(backup)), fs);
  EXPECT_TRUE(removed.committed && !removed.commitIncomplete);
  EXPECT_FALSE(PathExists(installed));
  EXPECT_EQ(FileText(backup + L"\\1\\Tovalin.aip"), kNewPluginBytes);
  EXPECT_FALSE(PathExists(backup + L"\\1\\.Tovalin.aip.moving"));
}

// A read-only plug-in file crosses to the backup on C: as it is: the copy is flushed
// though it can't be opened for writing, and stays read-only.
TEST(SecondVolume, AReadOnlyPlugInFileMovesWithItsAttributes) {
  SECOND_DRIVE_OR_SKIP(root);
  ScratchFolder scratch;
  SecondDriveFolder elsewhere(root);
  const std::wstring installed = elsewhere / L"Plug-ins\\Tovalin.aip";
  const std::wstring backup = scratch / L"Tovalin\\Backup\\Adobe Illustrator 2025";
  PutFile(installed, "old");
  ASSERT_TRUE(SetFileAttributesW(installed.c_str(), FILE_ATTRIBUTE_READONLY));
  WinInstallFileSystem fs;
  const PlanResult removed = RunPlan(BuildRemovePlan({Utf8(installed)}, Utf8(backup)), fs);
  EXPECT_TRUE(removed.committed && !removed.commitIncomplete);
  EXPECT_FALSE(PathExists(installed));
  const std::wstring kept = backup + L"\\1\\Tovalin.aip";
  EXPECT_EQ(FileText(kept), "old");
  const DWORD attributes = GetFileAttributesW(kept.c_str());
  EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0);
  EXPECT_FALSE(PathExists(backup + L"\\1\\.Tovalin.aip.moving"));
}

// The elevated copy, as a black box, on an Illustrator found on the second drive: the
// old copy crosses into this account's backup area on C: through its guarded file
// system.
TEST(SecondVolume, TheElevatedCopyUpdatesAPlugInOnTheOtherDrive) {
  SECOND_DRIVE_OR_SKIP(root);
  SecondDriveFolder elsewhere(root);
  const std::wstring folder = elsewhere / L"Illustrator";
  const FoundIllustrator found(folder);
  const std::wstring plugins = folder + L"\\Plug-ins";
  PutFile(plugins + L"\\Tovalin.aip", "old");
  WorkFolder work;
  PutFile(work / L"unpacked\\Tovalin.aip", kNewPluginBytes);
  const std::wstring backup = OwnBackupRoot() + L"\\" + UniqueBackupName(L"Illustrator");
  InstallPlan plan = BuildInstallPlan(Utf8(work / L"unpacked\\Tovalin.aip"), Utf8(plugins),
                                      {Utf8(plugins + L"\\Tovalin.aip")}, Utf8(backup));
  plan.sourceSha256 = Sha256Hex(kNewPluginBytes);
  const std::wstring planPath = work / L"plan.txt";
  PutFile(planPath, WritePlanText(plan));
  EXPECT_EQ(RunList(WriteList(work / L"plans.txt", {planPath}), {planPath}), 0);
  EXPECT_EQ(FileText(planPath + L".exit"), "0");
  EXPECT_EQ(FileText(plugins + L"\\Tovalin.aip"), kNewPluginBytes);
  EXPECT_EQ(FileText(backup + L"\\1\\Tovalin.aip"), "old");
  EXPECT_FALSE(PathExists(backup + L"\\1\\.Tovalin.aip.moving"));
  RemoveBackup(backup);
}

}  // namespace
}  // namespace corvane::testing
