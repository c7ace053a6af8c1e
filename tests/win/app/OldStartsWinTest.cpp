// Removing old start-with-Windows entries from a user's Run key and Startup folder.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/OldStartsWin.h"

namespace corvane {
namespace {

// Seeds the current user's Run key and Startup folder with entries, each paired with whether
// RemoveOldStarts is expected to remove it. It then checks that the call removes exactly those
// entries and returns their count, leaves a directory alone, and removes nothing on a second call.
// Finally it deletes everything it created.
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Returns an empty string when the folder path can't be got; KF_FLAG_CREATE asks for the folder to
// be created if it is absent.
std::wstring StartupFolder() {
  PWSTR path = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Startup, KF_FLAG_CREATE, nullptr, &path))) folder = path;
  CoTaskMemFree(path);
  return folder;
}

bool RunValueExists(const wchar_t* name) {
  // Null type and data pointers make this only a check that the value exists, of any type.
  return RegGetValueW(HKEY_CURRENT_USER, kRunKey, name, RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(RemoveOldStarts, RemovesExactlyTheEntriesThatCarryTheName) {
  // The bool is true for entries expected to be removed; later checks expect each to exist exactly
  // when it is false.
  const std::vector<std::pair<const wchar_t*, bool>> runValues = {
      {L"Tovalin", true}, {L"Tovalin Manager", true}, {L"tovalinmanagerx", true},
      {L"TovalinX", false}, {L"My Tovalin", false}, {L"Tovalin-Manager", false}};
  HKEY run = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &run, nullptr),
            ERROR_SUCCESS);
  for (const auto& [name, old] : runValues) {
    const wchar_t command[] = L"\"C:\\x.exe\"";
    // sizeof(command) counts the terminating null, so the stored REG_SZ string ends with it.
    RegSetValueExW(run, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(command), sizeof(command));
  }
  RegCloseKey(run);

  const std::wstring startup = StartupFolder();
  ASSERT_FALSE(startup.empty());
  CreateDirectoryW(startup.c_str(), nullptr);
  const std::vector<std::pair<std::wstring, bool>> shortcuts = {
      {L"Tovalin Manager.lnk", true}, {L"TOVALIN.LNK", true}, {L"My Tovalin.lnk", false}, {L"TovalinX.lnk", false}};
  for (const auto& [name, old] : shortcuts) {
    HANDLE file = CreateFileW((startup + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
  }
  // A folder with a passing name is never deleted.
  CreateDirectoryW((startup + L"\\Tovalin folder.lnk").c_str(), nullptr);

  EXPECT_EQ(RemoveOldStarts(), 5);  // three Run values, two shortcuts; no scheduled tasks under Wine

  // The name is narrowed by truncating each wide character, only to label a failure.
  for (const auto& [name, old] : runValues) EXPECT_EQ(RunValueExists(name), !old) << std::string(name, name + wcslen(name)).c_str();
  for (const auto& [name, old] : shortcuts) EXPECT_EQ(FileExists(startup + L"\\" + name), !old);
  EXPECT_TRUE(FileExists(startup + L"\\Tovalin folder.lnk"));

  // A second run finds nothing more to remove.
  EXPECT_EQ(RemoveOldStarts(), 0);

  // Deletes every seeded entry, kept or removed, so none stays in the user's profile.
  for (const auto& [name, old] : runValues) RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, name);
  for (const auto& [name, old] : shortcuts) DeleteFileW((startup + L"\\" + name).c_str());
  RemoveDirectoryW((startup + L"\\Tovalin folder.lnk").c_str());
}

}  // namespace
}  // namespace corvane
