// The install file system on the Windows file system (under Wine in the tests).
#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <string>
#include <vector>

#include "installer/FileTreeWin.h"
#include "installer/HeldFolderAccessWin.h"
#include "installer/InstallFileSystemWin.h"
#include "installer/InstallTempFolderWin.h"
#include "installer/PlanExchange.h"
#include "installer/SinglePluginFileWin.h"
#include "installer/WriteTestWin.h"
#include "TestFolders.h"

namespace corvane::testing {
namespace {

// Each pass targets an existing file or an existing folder; in the second pass the last call
// copies folder c onto itself. Every call must fail, and the checks after the loop prove that no
// source or target changed and that nothing landed inside c.
TEST(WinInstallFileSystem, MoveAndCopyOntoAnExistingPathFailAndLeaveBoth) {
  ScratchFolder scratch;
  PutFile(scratch / L"a\\Tovalin.aip", "new");
  PutFile(scratch / L"b\\Tovalin.aip", "old");
  PutFile(scratch / L"c\\inner.txt", "folder");
  WinInstallFileSystem fs;
  for (const std::wstring& target : {scratch / L"b\\Tovalin.aip", scratch / L"c"}) {
    EXPECT_FALSE(fs.Move(Utf8(scratch / L"a\\Tovalin.aip"), Utf8(target)));
    EXPECT_FALSE(fs.Copy(Utf8(scratch / L"a\\Tovalin.aip"), Utf8(target)));
    EXPECT_FALSE(fs.Copy(Utf8(scratch / L"c"), Utf8(target)));
  }
  EXPECT_EQ(FileText(scratch / L"a\\Tovalin.aip"), "new");
  EXPECT_EQ(FileText(scratch / L"b\\Tovalin.aip"), "old");
  EXPECT_EQ(FileText(scratch / L"c\\inner.txt"), "folder");
  EXPECT_FALSE(PathExists(scratch / L"c\\Tovalin.aip"));
}

TEST(WinInstallFileSystem, SlashSeparatedPathsReachWindowsWithBackslashes) {
  ScratchFolder scratch;
  WinInstallFileSystem fs;
  const std::string root = Utf8(scratch.Path());
  std::string slashed = root;
  // Every backslash of the scratch root becomes a slash, so each path handed to fs below, drive
  // part included, uses only forward slashes.
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  // Mixed separators all come out as backslashes: "C:/a\\b/c" gives C:\a\b\c.
  EXPECT_EQ(WideInstallPath("C:/a\\b/c"), L"C:\\a\\b\\c");
  // SHCreateDirectoryExW and MoveFileExW take only "\" separators.
  ASSERT_TRUE(fs.CreateFolders(slashed + "/x/y/z"));
  // The three levels x, y and z were all created by the one slash-separated call.
  EXPECT_TRUE(IsFolder(scratch / L"x\\y\\z"));
  PutFile(scratch / L"x\\Tovalin.aip", "file");
  EXPECT_TRUE(fs.Exists(slashed + "/x/Tovalin.aip"));
  EXPECT_TRUE(fs.Move(slashed + "/x/Tovalin.aip", slashed + "/x/y/Tovalin.aip"));
  // Copying folder y takes its nested folder z along, which the check on copy\z confirms.
  EXPECT_TRUE(fs.Copy(slashed + "/x/y", slashed + "/copy"));
  EXPECT_EQ(FileText(scratch / L"copy\\Tovalin.aip"), "file");
  EXPECT_TRUE(IsFolder(scratch / L"copy\\z"));
  // The whole of x goes, including the y and z folders below it.
  EXPECT_TRUE(fs.RemoveTree(slashed + "/x"));
  EXPECT_FALSE(PathExists(scratch / L"x"));
}

// Bytes that cross the 256 KiB chunks digests are read in and end inside one.
std::string SpreadBytes() {
  // 600 * 1024 + 13 = 614,413 bytes, which fill two whole 262,144-byte chunks and end 90,125 bytes
  // into a third.
  std::string bytes(600 * 1024 + 13, '\0');
  // The low byte of index * 131 + 7 changes from one position to the next, so the bytes are not
  // uniform.
  for (std::size_t index = 0; index < bytes.size(); ++index) bytes[index] = static_cast<char>(index * 131 + 7);
  return bytes;
}

// The digest a move's undo relies on is read chunk by chunk; it and the cheaper check of
// a plan's last move refuse anything but a plain file.
TEST(WinInstallFileSystem, DigestsAndPlainFileChecks) {
  ScratchFolder scratch;
  WinInstallFileSystem fs;
  // An empty file, a short one and the multi-chunk one; each is named by its size, so "abc" lands
  // in file-3.aip, which the link below points to.
  for (const std::string& bytes : {std::string(), std::string("abc"), SpreadBytes()}) {
    const std::wstring file = scratch / (L"file-" + std::to_wstring(bytes.size()) + L".aip");
    PutFile(file, bytes);
    EXPECT_EQ(fs.Sha256Of(Utf8(file)), Sha256Hex(bytes)) << bytes.size() << " bytes";
    EXPECT_TRUE(fs.IsPlainFile(Utf8(file))) << bytes.size() << " bytes";
  }
  PutFile(scratch / L"folder\\inner.aip", "inner");
  std::vector<std::wstring> notPlain = {scratch / L"folder", scratch / L"missing.aip"};
  // The link case is only added where this process may create a symbolic link; flags 0 make a file
  // link.
  if (CreateSymbolicLinkW((scratch / L"link.aip").c_str(), (scratch / L"file-3.aip").c_str(), 0)) {
    notPlain.push_back(scratch / L"link.aip");
  }
  for (const std::wstring& path : notPlain) {
    // A refused path yields an empty digest string rather than an error.
    EXPECT_EQ(fs.Sha256Of(Utf8(path)), "") << Utf8(path);
    EXPECT_FALSE(fs.IsPlainFile(Utf8(path))) << Utf8(path);
  }
}

// A plan's copy takes only a source with the digest the plan carries, and writes nothing
// for any other.
TEST(WinInstallFileSystem, ACopyTakesOnlyASourceWithTheDigestItWasGiven) {
  ScratchFolder scratch;
  const std::string bytes = SpreadBytes();
  PutFile(scratch / L"unpacked\\Tovalin.aip", bytes);
  // Each case gets its own target, part-1, part-2 and so on, so a refused copy can be checked to
  // have left nothing at its target.
  const struct {
    const char* what;
    std::string digest;
    bool copied;
  } cases[] = {
      {"its digest", Sha256Hex(bytes), true},
      {"the digest of other bytes", Sha256Hex(bytes + "x"), false},
      {"its digest in capitals", [&] {
         std::string upper = Sha256Hex(bytes);
         for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         return upper;
       }(),
       false},
  };
  int number = 0;
  for (const auto& c : cases) {
    const std::wstring target = scratch / (L"part-" + std::to_wstring(++number));
    // The digest given to the constructor is the one Copy requires of its source.
    WinInstallFileSystem fs(c.digest);
    EXPECT_EQ(fs.Copy(Utf8(scratch / L"unpacked\\Tovalin.aip"), Utf8(target)), c.copied) << c.what;
    const std::string left = FileText(target);
    // FileText gives "<missing>" for an absent file; the result is sorted into one of three
    // phrases so a failure message says what was found.
    const char* found = left == bytes ? "the source's bytes" : left == "<missing>" ? "nothing" : "other bytes";
    EXPECT_STREQ(found, c.copied ? "the source's bytes" : "nothing") << c.what;
  }
}

TEST(WinInstallFileSystem, CreateFolders) {
  ScratchFolder scratch;
  WinInstallFileSystem fs;
  PutFile(scratch / L"file", "x");
  EXPECT_TRUE(fs.CreateFolders(Utf8(scratch / L"a\\b")));
  // Creating a folder that already exists counts as success.
  EXPECT_TRUE(fs.CreateFolders(Utf8(scratch / L"a\\b")));  // already there
  // A path that is an existing file is refused, as is any path below a file.
  EXPECT_FALSE(fs.CreateFolders(Utf8(scratch / L"file")));
  EXPECT_FALSE(fs.CreateFolders(Utf8(scratch / L"file\\below")));
  // An empty path is refused.
  EXPECT_FALSE(fs.CreateFolders(""));
}

TEST(RemoveTree, MissingReadOnlyAndNestedPaths) {
  ScratchFolder scratch;
  // A missing path counts as removed, even when its parent is missing too.
  EXPECT_TRUE(RemoveTree(scratch / L"missing"));
  EXPECT_TRUE(RemoveTree(scratch / L"missing\\deeper"));
  EXPECT_FALSE(RemoveTree(L""));

  PutFile(scratch / L"Tovalin.aip", "x");
  // The read-only attribute does not stop the removal.
  SetFileAttributesW((scratch / L"Tovalin.aip").c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_TRUE(RemoveTree(scratch / L"Tovalin.aip"));
  EXPECT_FALSE(PathExists(scratch / L"Tovalin.aip"));

  PutFile(scratch / L"tree\\a\\b\\locked.txt", "x");
  PutFile(scratch / L"tree\\top.txt", "y");
  // A read-only, hidden file two levels down does not stop the tree from going.
  SetFileAttributesW((scratch / L"tree\\a\\b\\locked.txt").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(RemoveTree(scratch / L"tree"));
  EXPECT_FALSE(PathExists(scratch / L"tree"));
}

TEST(RemoveTree, FalseWhenSomethingStaysBehind) {
  ScratchFolder scratch;
  PutFile(scratch / L"tree\\open.txt", "x");
  PutFile(scratch / L"tree\\other.txt", "y");
  // A share mode of 0 opens the file exclusively, so it cannot be deleted while this handle is
  // open.
  HANDLE open = CreateFileW((scratch / L"tree\\open.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(open, INVALID_HANDLE_VALUE);
  // The result is false because open.txt remains, yet other.txt is still removed.
  EXPECT_FALSE(RemoveTree(scratch / L"tree"));
  EXPECT_FALSE(PathExists(scratch / L"tree\\other.txt")) << "the other entries still go";
  // The handle is closed only after the checks, so the scratch folder can then be removed.
  CloseHandle(open);
}

TEST(RemoveTree, RemovesALinkAndLeavesWhatItPointsTo) {
  ScratchFolder scratch;
  PutFile(scratch / L"target\\keep.txt", "keep");
  // Without permission to make directory links, the test is skipped and the error code is
  // reported.
  if (!CreateSymbolicLinkW((scratch / L"link").c_str(), (scratch / L"target").c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY)) {
    GTEST_SKIP() << "no directory links here (error " << GetLastError() << ")";
  }
  // Confirms the link is a reparse point and not a plain folder, so removing it really exercises
  // the link case.
  ASSERT_NE(GetFileAttributesW((scratch / L"link").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
  EXPECT_TRUE(RemoveTree(scratch / L"link"));
  EXPECT_FALSE(PathExists(scratch / L"link"));
  EXPECT_EQ(FileText(scratch / L"target\\keep.txt"), "keep");
}

TEST(CopyTree, IntoAMissingParentCreatesNothing) {
  ScratchFolder scratch;
  PutFile(scratch / L"from\\a.txt", "a");
  PutFile(scratch / L"from\\sub\\b.txt", "b");
  // A copy into a missing parent fails for a folder and a file alike, and never creates the
  // parent.
  EXPECT_FALSE(CopyTree(scratch / L"from", scratch / L"missing\\to"));
  EXPECT_FALSE(PathExists(scratch / L"missing"));
  EXPECT_FALSE(CopyTree(scratch / L"from\\a.txt", scratch / L"missing\\a.txt"));
  EXPECT_FALSE(PathExists(scratch / L"missing"));

  EXPECT_TRUE(CopyTree(scratch / L"from", scratch / L"to"));
  EXPECT_EQ(FileText(scratch / L"to\\sub\\b.txt"), "b");
  // A copy onto an existing target is refused.
  EXPECT_FALSE(CopyTree(scratch / L"from", scratch / L"to"));  // exists
}

// The held handles on the Windows file system: folders made inside their held parents,
// a tree copied entry by entry. (The races with junctions are proved on the in-memory
// disk: Wine can't make junctions.)
TEST(HeldFolders, MakeFoldersAndCopyATreeThroughHeldHandles) {
  ScratchFolder scratch;
  {
    // Each WinHeldFolderAccess lives only inside its block; the checks against the disk come after
    // the block ends.
    WinHeldFolderAccess access;
    EXPECT_TRUE(CreateFoldersHeld(access, Utf8(scratch / L"made\\one\\two")));
  }
  EXPECT_TRUE(PathExists(scratch / L"made\\one\\two"));
  PutFile(scratch / L"file", "x");
  {
    WinHeldFolderAccess access;
    EXPECT_TRUE(CreateFoldersHeld(access, Utf8(scratch / L"made\\one")));  // already there
    // A file on the way to the target makes the call fail.
    EXPECT_FALSE(CreateFoldersHeld(access, Utf8(scratch / L"file\\below")));
  }
  PutFile(scratch / L"from\\a.txt", "a");
  PutFile(scratch / L"from\\sub\\b.txt", "b");
  {
    WinHeldFolderAccess access;
    EXPECT_TRUE(CopyTreeHeld(access, Utf8(scratch / L"from"), Utf8(scratch / L"made\\to")));
    // A single file can be copied as well as a folder.
    EXPECT_TRUE(CopyTreeHeld(access, Utf8(scratch / L"from\\a.txt"), Utf8(scratch / L"made\\a copy.txt")));
    EXPECT_FALSE(CopyTreeHeld(access, Utf8(scratch / L"from"), Utf8(scratch / L"made\\to")));  // exists
  }
  EXPECT_EQ(FileText(scratch / L"made\\to\\a.txt"), "a");
  EXPECT_EQ(FileText(scratch / L"made\\to\\sub\\b.txt"), "b");
  EXPECT_EQ(FileText(scratch / L"made\\a copy.txt"), "a");
}

TEST(FindSinglePluginFile, ExactlyOnePlugInFileDirectlyInTheFolder) {
  ScratchFolder scratch;
  // Folder one holds exactly one plug-in file; readme.txt and a folder named Corvane.aip do not
  // count.
  PutFile(scratch / L"one\\Tovalin.aip", "x");
  PutFile(scratch / L"one\\readme.txt", "x");
  CreateDirectoryW((scratch / L"one\\Corvane.aip").c_str(), nullptr);  // a folder does not count
  PutFile(scratch / L"two\\Tovalin.aip", "x");
  PutFile(scratch / L"two\\Corvane.aip", "x");
  PutFile(scratch / L"deep\\sub\\Tovalin.aip", "x");
  EXPECT_EQ(FindSinglePluginFile(scratch / L"one"), scratch / L"one\\Tovalin.aip");
  // Two plug-in files, one only in a subfolder, and a missing folder all give an empty path.
  EXPECT_EQ(FindSinglePluginFile(scratch / L"two"), L"");
  EXPECT_EQ(FindSinglePluginFile(scratch / L"deep"), L"");
  EXPECT_EQ(FindSinglePluginFile(scratch / L"missing"), L"");
}

TEST(CanWriteFolder, TestsTheNearestExistingFolderAndLeavesNothingBehind) {
  ScratchFolder scratch;
  PutFile(scratch / L"file.txt", "x");
  EXPECT_TRUE(CanWriteFolder(scratch.Path()));
  // A folder that does not exist yet is judged by the scratch folder, the nearest one that does.
  EXPECT_TRUE(CanWriteFolder(scratch / L"Plug-ins\\not yet"));
  // A path below a file is judged by the nearest existing folder above it.
  EXPECT_TRUE(CanWriteFolder(scratch / L"file.txt\\below"));
  // A missing drive, a missing folder at the C: root and a bare relative name are all refused.
  EXPECT_FALSE(CanWriteFolder(L"Q:\\missing"));
  EXPECT_FALSE(CanWriteFolder(L"C:\\no such folder here"));
  EXPECT_FALSE(CanWriteFolder(L"nowhere"));
  // The listing counts what is left in the scratch folder; "." and ".." count, so 3 means no probe
  // file stayed behind.
  WIN32_FIND_DATAW data{};
  int entries = 0;
  HANDLE find = FindFirstFileW((scratch / L"*").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  do {
    ++entries;
  } while (FindNextFileW(find, &data));
  FindClose(find);
  EXPECT_EQ(entries, 3) << "., .. and file.txt only";
}

TEST(NewInstallTempFolder, MakesAFreshWorkFolder) {
  WorkFolder first;
  WorkFolder second;
  ASSERT_FALSE(first.Path().empty());
  // Two work folders made one after the other must be different folders.
  EXPECT_NE(first.Path(), second.Path());
  EXPECT_TRUE(IsFolder(first.Path()));
  // The name after the last backslash must be 32 characters: the 16-character prefix followed by
  // 16 lowercase hex digits.
  const std::wstring name = first.Path().substr(first.Path().rfind(L'\\') + 1);
  ASSERT_EQ(name.size(), 32u);
  EXPECT_EQ(name.substr(0, 16), L"Tovalin-install-");
  EXPECT_EQ(name.find_first_not_of(L"0123456789abcdef", 16), std::wstring::npos);
}

}  // namespace
}  // namespace corvane::testing
