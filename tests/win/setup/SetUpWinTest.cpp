// Set-up into a folder of the test's own, read back from the registry and the disk,
// and the removal of everything set-up made, which leaves a user's file alone.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "installer/WholeFilesWin.h"
#include "releases/ManagerUpdateWin.h"
#include "releases/SetUpWin.h"
#include "support/SettingsStoreWin.h"
#include "support/WhenManagerEnds.h"
#include "tests/win/common/RedirectedCurrentUser.h"
#include "tests/win/common/ScratchFolder.h"

namespace corvane {
namespace {

using testing::RedirectedCurrentUser;
using testing::ScratchFolder;

// True for anything at the path, file or folder.
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// RRF_RT_ANY accepts any value type, and RRF_NOEXPAND keeps expandable strings unexpanded. size is
// in bytes, and a value larger than the buffer reads as "<missing>".
std::wstring ReadString(const wchar_t* key, const wchar_t* name, DWORD& type) {
  wchar_t buffer[1024] = {};
  DWORD size = sizeof(buffer);
  type = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_ANY | RRF_NOEXPAND, &type, buffer, &size) != ERROR_SUCCESS) {
    return L"<missing>";
  }
  // A DWORD is turned into decimal text, so every expected value in the tests can be compared as a
  // string.
  if (type != REG_DWORD) return std::wstring(buffer);
  DWORD number = 0;
  std::memcpy(&number, buffer, sizeof(number));
  return std::to_wstring(number);
}

bool WaitUntilGone(const std::wstring& path) {
  // Polls up to 150 × 100 ms, about 15 s, and stops as soon as the path is gone.
  for (int tries = 0; tries < 150 && Exists(path); ++tries) Sleep(100);
  return !Exists(path);
}

class SetUpWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Nothing runs unless the user redirection is active.
    ASSERT_TRUE(user.Active());
    // Only Programs is created; the Tovalin folder itself is left for SetUpManagerInto to make.
    CreateDirectoryW((scratch / L"Programs").c_str(), nullptr);
    source.runningPath = CORVANE_MANAGER_EXE;
    source.notice = "Open components and their terms.\n";
    source.version = "1.0.3";
  }

  RedirectedCurrentUser user;
  ScratchFolder scratch;
  // This depends on declaration order: scratch is declared before folder, and folder before
  // manager, so each is built before it is used.
  std::wstring folder = scratch / L"Programs\\Tovalin";
  std::wstring manager = folder + L"\\TovalinManager.exe";
  SetUpSource source;
};

TEST_F(SetUpWinTest, WritesTheFolderTheExeTheNoticeEveryUninstallValueAndPath) {
  ASSERT_TRUE(SetUpManagerInto(folder, source));
  EXPECT_TRUE(Exists(manager));
  std::string notice;
  ASSERT_TRUE(ReadWholeFile(folder + L"\\NOTICE.txt", notice));
  EXPECT_EQ(notice, source.notice);

  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  ASSERT_TRUE(GetFileAttributesExW(manager.c_str(), GetFileExInfoStandard, &attributes));
  const std::wstring quoted = L"\"" + manager + L"\"";
  struct Value {
    const wchar_t* name;
    DWORD type;
    std::wstring data;
  };
  const Value values[] = {
      {L"DisplayName", REG_SZ, L"Tovalin"},
      {L"DisplayVersion", REG_SZ, L"1.0.3"},
      {L"DisplayIcon", REG_SZ, quoted + L",0"},
      {L"UninstallString", REG_SZ, quoted + L" --uninstall"},
      {L"InstallLocation", REG_SZ, folder},
      {L"NoModify", REG_DWORD, L"1"},
      {L"NoRepair", REG_DWORD, L"1"},
      {L"EstimatedSize", REG_DWORD, std::to_wstring(attributes.nFileSizeLow / 1024 + 1)},
  };
  for (const Value& value : values) {
    DWORD type = 0;
    EXPECT_EQ(ReadString(kUninstallKey, value.name, type), value.data) << value.name;
    EXPECT_EQ(type, value.type) << value.name;
  }
  DWORD type = 0;
  // Publisher is only required to be present, not to have a particular value.
  EXPECT_NE(ReadString(kUninstallKey, L"Publisher", type), L"<missing>");
  EXPECT_EQ(ReadString(kSettingsKey, kPathValue, type), manager);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
}

TEST_F(SetUpWinTest, ANewerInstalledManagerStaysButIsRegistered) {
  ASSERT_TRUE(SetUpManagerInto(folder, source));
  std::string before;
  ASSERT_TRUE(ReadWholeFile(folder + L"\\NOTICE.txt", before));
  // The installed copy is 1.0.3; an older running Manager copies nothing.
  SetUpSource older = source;
  // Any copy from this path would fail, so a true result shows that no copy was tried.
  older.runningPath = scratch / L"missing.exe";  // a copy would fail
  older.version = "1.0.2";
  older.notice = "newer notice\n";
  EXPECT_TRUE(SetUpManagerInto(folder, older)) << "the newer installed Manager was replaced or the copy was tried";
  std::string notice;
  ASSERT_TRUE(ReadWholeFile(folder + L"\\NOTICE.txt", notice));
  // The notice is rewritten even though the newer executable stays.
  EXPECT_EQ(notice, "newer notice\n");
  // An equal version is replaced: the copy is tried and fails here.
  SetUpSource equal = older;
  equal.version = "1.0.3";
  // With an equal version the copy is tried, and it fails on the missing source.
  EXPECT_FALSE(SetUpManagerInto(folder, equal));
}

std::int64_t FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  // Gives -1 when the attributes can't be read, which never equals a real size.
  return (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The installed program is replaced by a rename of a whole new file, never written over
// in place: a copy that can't finish leaves the old one as it was and nothing beside it.
TEST_F(SetUpWinTest, TheInstalledManagerIsReplacedWholeOrNotAtAll) {
  CreateDirectoryW(folder.c_str(), nullptr);
  ASSERT_TRUE(WriteFileAtomically(manager, "an older Manager"));
  // A leftover ".new" must neither stop set-up nor remain after it.
  ASSERT_TRUE(WriteFileAtomically(manager + L".new", "left over from a cut copy"));
  ASSERT_TRUE(SetUpManagerInto(folder, source));
  EXPECT_EQ(FileSize(manager), FileSize(source.runningPath));
  EXPECT_FALSE(Exists(manager + L".new"));

  // The installed Manager runs (open without delete sharing): the new copy can't take
  // its place, and goes.
  const std::wstring other = scratch / L"other.exe";
  ASSERT_TRUE(WriteFileAtomically(other, "another Manager"));
  SetUpSource replacing = source;
  replacing.runningPath = other;
  // Shared for reading only, without delete sharing, so renaming a new copy over it fails while
  // this handle is open.
  const HANDLE running = CreateFileW(manager.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(running, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(SetUpManagerInto(folder, replacing));
  CloseHandle(running);
  // The installed file still has the size of the executable set up first, and no partial copy is
  // left beside it.
  EXPECT_EQ(FileSize(manager), FileSize(source.runningPath));
  EXPECT_FALSE(Exists(manager + L".new"));
}

TEST_F(SetUpWinTest, RemovalTakesOnlyWhatSetUpMadeAndAUsersFileKeepsTheFolder) {
  ASSERT_TRUE(SetUpManagerInto(folder, source));
  WriteLanguage("de");
  const std::wstring userFile = folder + L"\\my notes.txt";
  ASSERT_TRUE(WriteFileAtomically(userFile, "mine"));
  // Reports false while set-up's files are still in place.
  EXPECT_FALSE(ManagerRemovedFrom(folder));

  RemoveManagerFrom(folder);
  EXPECT_TRUE(ManagerRemovedFrom(folder));
  DWORD type = 0;
  EXPECT_EQ(ReadString(kSettingsKey, kPathValue, type), L"<missing>");
  EXPECT_EQ(ReadLanguage(), "de") << "other settings stay";
  // The files wait for the Manager's end: its own executable cannot go while it runs.
  EXPECT_EQ(ActionsWaitingForEnd(), 1u);
  // The executable is still there until the actions of end run.
  EXPECT_TRUE(Exists(manager));
  RunActionsOfEnd();
  EXPECT_TRUE(WaitUntilGone(manager));
  EXPECT_TRUE(WaitUntilGone(folder + L"\\NOTICE.txt"));
  // Gives any late deletion time to reach the user's file before the check.
  Sleep(500);
  EXPECT_TRUE(Exists(userFile));
  EXPECT_TRUE(Exists(folder));
}

TEST_F(SetUpWinTest, RemovalWithNothingElseInTheFolderRemovesTheFolder) {
  ASSERT_TRUE(SetUpManagerInto(folder, source));
  RemoveManagerFrom(folder);
  RunActionsOfEnd();
  EXPECT_TRUE(WaitUntilGone(folder));
}

TEST_F(SetUpWinTest, PathNamingAnotherCopyStaysAndAFolderOfAnotherNameIsNotTouched) {
  const std::wstring other = scratch / L"Programs\\Other";
  ASSERT_TRUE(SetUpManagerInto(other, source));
  // The stored path now names another copy, so removing Other must leave that value alone.
  WritePath(L"C:\\elsewhere\\TovalinManager.exe");
  RemoveManagerFrom(other);
  DWORD type = 0;
  EXPECT_EQ(ReadString(kSettingsKey, kPathValue, type), L"C:\\elsewhere\\TovalinManager.exe");
  RunActionsOfEnd();
  // Waits long enough for a deletion from the end actions to have happened before checking that
  // nothing was taken.
  Sleep(3500);
  EXPECT_TRUE(Exists(other + L"\\TovalinManager.exe"));
}

TEST(ManagerUpdateWinTest, ARefusedAddressFailsWithoutWritingAnything) {
  ScratchFolder temp;
  // The address is not on the service's base, so the result must be Failed with no update file
  // written.
  const ManagerUpdateDownload download = DownloadManagerUpdate(
      "https://elsewhere.example/TovalinManager.exe", std::string(64, 'a'), "https://localhost:8443", "localhost",
      temp.Path() + L"\\");
  EXPECT_EQ(download.result, ManagerUpdateResult::Failed);
  EXPECT_FALSE(Exists(temp / L"TovalinManagerUpdate.exe"));
}

}  // namespace
}  // namespace corvane
