#include "releases/SetUpWin.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include "BuildSettings.h"
#include "app/OldStartsWin.h"
#include "app/ResourceBytesWin.h"
#include "illustrator/VersionInfoWin.h"
#include "installer/WholeFilesWin.h"
#include "service/Version.h"
#include "support/NormalizePath.h"
#include "support/RegistryKeyWin.h"
#include "support/SettingsStoreWin.h"
#include "support/TextConversionWin.h"
#include "support/WhenManagerEnds.h"

namespace corvane {
namespace {

constexpr wchar_t kManagerFileName[] = L"TovalinManager.exe";
constexpr wchar_t kNoticeFileName[] = L"NOTICE.txt";
// "Path" is read into this many bytes.
constexpr DWORD kPathBytes = 2048;

std::wstring ManagerPathIn(const std::wstring& folder) { return folder + L"\\" + kManagerFileName; }

void SetString(HKEY key, const wchar_t* name, const std::wstring& value) {
  // The terminating zero is counted in the data size.
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void SetNumber(HKEY key, const wchar_t* name, DWORD value) {
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
}

// A newer Manager already in place is kept.
bool InstalledIsNewer(const std::wstring& installedPath, const std::string& runningVersion) {
  std::string version;
  std::string productName;
  if (!ReadVersionInfo(installedPath, version, productName)) return false;
  return !version.empty() && IsValidVersion(version) && CompareVersions(version, runningVersion) > 0;
}

void WriteUninstallEntry(const std::wstring& folder, const std::wstring& managerPath) {
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, kUninstallKey, KEY_SET_VALUE);
  if (!key) return;
  const std::wstring quoted = L"\"" + managerPath + L"\"";
  SetString(key.Get(), L"DisplayName", L"Tovalin");
  SetString(key.Get(), L"DisplayVersion", Utf8ToWide(build::kManagerVersion));
  SetString(key.Get(), L"Publisher", Utf8ToWide(build::kPublisherName));
  SetString(key.Get(), L"DisplayIcon", quoted + L",0");
  SetString(key.Get(), L"UninstallString", quoted + L" --uninstall");
  SetString(key.Get(), L"InstallLocation", folder);
  SetNumber(key.Get(), L"NoModify", 1);
  SetNumber(key.Get(), L"NoRepair", 1);
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  if (GetFileAttributesExW(managerPath.c_str(), GetFileExInfoStandard, &attributes)) {
    SetNumber(key.Get(), L"EstimatedSize", attributes.nFileSizeLow / 1024 + 1);
  }
}

std::wstring ReadPathSetting() {
  wchar_t buffer[kPathBytes / sizeof(wchar_t)] = {};
  DWORD size = kPathBytes;
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, kPathValue, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
      ERROR_SUCCESS) {
    return {};
  }
  return buffer;
}

bool PathNamesManagerIn(const std::wstring& folder) {
  const std::wstring path = ReadPathSetting();
  return !path.empty() && NormalizePath(path) == NormalizePath(ManagerPathIn(folder));
}

bool IsManagerFolder(const std::wstring& folder) {
  const std::wstring normal = NormalizePath(folder);
  const auto endsWith = [&normal](std::wstring_view tail) {
    return normal.size() >= tail.size() && normal.compare(normal.size() - tail.size(), tail.size(), tail) == 0;
  };
  return endsWith(L"\\programs\\tovalin") || endsWith(L"\\programs\\tovalin test");
}

// cmd.exe would expand "%" and end the quoted name at a quotation mark.
bool IsSafeForCommand(const std::wstring& folder) { return folder.find_first_of(L"%\"") == std::wstring::npos; }

// The system's own cmd.exe: a bare name would be looked for in the Manager's folder first.
std::wstring SystemCommandProcessor() {
  wchar_t buffer[MAX_PATH + 1] = {};
  const UINT length = GetSystemDirectoryW(buffer, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return {};
  return std::wstring(buffer, length) + L"\\cmd.exe";
}

void StartHiddenCommand(std::wstring commandLine) {
  const std::wstring program = SystemCommandProcessor();
  if (program.empty()) return;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                     &startup, &process)) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

}  // namespace

std::wstring InstalledManagerFolder() {
  const std::wstring path = InstalledManagerPath();
  if (path.empty()) return {};
  return path.substr(0, path.size() - std::wstring_view(kManagerFileName).size() - 1);
}

namespace {

// Copies the program to a new file beside its place, flushes it and renames it over the
// installed one, so that a cut (power, a full disk) leaves the old Manager or the new
// one, never half an exe. On failure the new file goes and the old one stays.
bool CopyIntoPlace(const std::wstring& source, const std::wstring& target) {
  const std::wstring fresh = target + L".new";
  bool copied = CopyFileW(source.c_str(), fresh.c_str(), FALSE) != 0;
  if (copied) {
    const HANDLE file = CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
    copied = file != INVALID_HANDLE_VALUE && FlushFileBuffers(file);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
  if (copied &&
      MoveFileExW(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  DeleteFileW(fresh.c_str());
  return false;
}

}  // namespace

bool SetUpManagerInto(const std::wstring& folder, const SetUpSource& source) {
  if (folder.empty()) return false;
  const std::wstring managerPath = ManagerPathIn(folder);
  static_cast<void>(RemoveOldStarts());
  SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);  // an existing folder is fine
  const bool runsInPlace = !source.runningPath.empty() && NormalizePath(source.runningPath) == NormalizePath(managerPath);
  if (!runsInPlace && !InstalledIsNewer(managerPath, source.version)) {
    if (source.runningPath.empty() || !CopyIntoPlace(source.runningPath, managerPath)) return false;
  }
  if (!source.notice.empty()) static_cast<void>(WriteFileAtomically(folder + L"\\" + kNoticeFileName, source.notice));
  WriteUninstallEntry(folder, managerPath);
  WritePath(managerPath);
  return true;
}

bool SetUpManager() {
  SetUpSource source;
  source.runningPath = RunningExecutablePath();
  source.notice = ResourceBytes(L"NOTICE");
  source.version = build::kManagerVersion;
  return SetUpManagerInto(InstalledManagerFolder(), source);
}

void RemoveManagerFrom(const std::wstring& folder) {
  if (folder.empty()) return;
  RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallKey);
  RegDeleteKeyW(HKEY_CURRENT_USER, kUninstallKey);
  if (PathNamesManagerIn(folder)) {
    const RegistryKey settings = RegistryKey::Open(HKEY_CURRENT_USER, kSettingsKey, KEY_SET_VALUE);
    if (settings) RegDeleteValueW(settings.Get(), kPathValue);
  }
  if (!IsManagerFolder(folder) || !IsSafeForCommand(folder) ||
      GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES) {
    return;
  }
  // Only what set-up made goes: the two files, then the folder when it is empty. A
  // file of the user's beside them keeps the folder. The command starts when this
  // Manager ends (its own file cannot be deleted while it runs), and its wait of about
  // two seconds lets the process finish leaving.
  const std::wstring quoted = L"\"" + folder;
  RunWhenManagerEnds([command = L"cmd.exe /d /c ping -n 3 127.0.0.1 >nul & del /f /q " + quoted + L"\\" +
                                kManagerFileName + L"\" & del /f /q " + quoted + L"\\" + kNoticeFileName +
                                L"\" & rmdir " + quoted + L"\""] { StartHiddenCommand(command); });
}

void RemoveManager() { RemoveManagerFrom(InstalledManagerFolder()); }

bool ManagerRemovedFrom(const std::wstring& folder) {
  const RegistryKey entry = RegistryKey::Open(HKEY_CURRENT_USER, kUninstallKey, KEY_READ);
  return !entry && !PathNamesManagerIn(folder);
}

bool ManagerRemoved() { return ManagerRemovedFrom(InstalledManagerFolder()); }

void ShowManagerFolder() {
  const std::wstring folder = InstalledManagerFolder();
  if (folder.empty()) return;
  ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace corvane
