#include "support/SettingsStoreWin.h"

#include <windows.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstdint>

#include "support/ManagerLocation.h"
#include "support/RegistryKeyWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

constexpr DWORD kLanguageBufferBytes = 128;
constexpr DWORD kModulePathUnits = 32768;

// Writes a REG_SZ value with its terminating NUL counted.
void WriteString(const wchar_t* valueName, std::wstring_view text) {
  const std::uint64_t bytes = (static_cast<std::uint64_t>(text.size()) + 1) * sizeof(wchar_t);
  if (bytes > MAXDWORD) return;
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, kSettingsKey, KEY_SET_VALUE);
  if (!key) return;
  const std::wstring terminated(text);
  RegSetValueExW(key.Get(), valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(terminated.c_str()),
                 static_cast<DWORD>(bytes));
}

}  // namespace

std::string ReadLanguage() {
  wchar_t buffer[kLanguageBufferBytes / sizeof(wchar_t)] = {};
  DWORD bytes = kLanguageBufferBytes;
  // Without RRF_NOEXPAND a REG_EXPAND_SZ value would be expanded and pass as REG_SZ.
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, kLanguageValue, RRF_RT_REG_SZ | RRF_NOEXPAND, nullptr, buffer,
                   &bytes) != ERROR_SUCCESS) {
    return {};
  }
  // A successful read ends with a NUL; the text is everything before the first one.
  const std::wstring_view stored(buffer, bytes / sizeof(wchar_t));
  return WideToUtf8(stored.substr(0, stored.find(L'\0')));
}

void WriteLanguage(std::string_view code) {
  if (code.empty()) {
    const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, kSettingsKey, KEY_SET_VALUE);
    if (key) RegDeleteValueW(key.Get(), kLanguageValue);
    return;
  }
  // A code that cannot be converted is not stored as an empty text.
  const std::wstring wide = Utf8ToWide(code);
  if (!wide.empty()) WriteString(kLanguageValue, wide);
}

std::vector<std::wstring> ReadMultiString(const wchar_t* valueName) {
  DWORD size = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, valueName, RRF_RT_REG_MULTI_SZ, nullptr, nullptr, &size) !=
          ERROR_SUCCESS ||
      size <= 3) {
    return {};
  }
  // Whole UTF-16 units plus two more zero units, so the text always ends in an empty
  // string even if the stored value lacks its terminators.
  DWORD bytes = size / 2 * 2 + 4;
  std::vector<wchar_t> buffer(bytes / sizeof(wchar_t), L'\0');
  if (RegGetValueW(HKEY_CURRENT_USER, kSettingsKey, valueName, RRF_RT_REG_MULTI_SZ, nullptr, buffer.data(), &bytes) !=
      ERROR_SUCCESS) {
    return {};
  }
  std::vector<std::wstring> list;
  const std::wstring_view text(buffer.data(), buffer.size());
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(L'\0', start);
    if (end == start || end == std::wstring_view::npos) break;
    list.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return list;
}

void WriteMultiString(const wchar_t* valueName, const std::vector<std::wstring>& list) {
  std::wstring joined;
  for (const std::wstring& element : list) {
    const std::wstring_view text = std::wstring_view(element).substr(0, element.find(L'\0'));
    if (text.empty()) continue;
    joined += text;
    joined += L'\0';
  }
  joined += L'\0';
  const std::uint64_t bytes = static_cast<std::uint64_t>(joined.size()) * sizeof(wchar_t);
  if (bytes > MAXDWORD) return;
  const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, kSettingsKey, KEY_SET_VALUE);
  if (!key) return;
  RegSetValueExW(key.Get(), valueName, 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(joined.data()),
                 static_cast<DWORD>(bytes));
}

void WritePath(std::wstring_view path) { WriteString(kPathValue, path); }

std::wstring InstalledManagerPath() {
  PWSTR folder = nullptr;
  const HRESULT result = SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &folder);
  std::wstring path;
  if (SUCCEEDED(result) && folder != nullptr && folder[0] != L'\0') {
    path = std::wstring(folder) + L"\\Programs\\Tovalin\\TovalinManager.exe";
  }
  // The shell allocates the text even on some failures; freeing null is harmless.
  CoTaskMemFree(folder);
  return path;
}

std::wstring RunningExecutablePath() {
  std::wstring path(kModulePathUnits, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), kModulePathUnits);
  // A result that fills the buffer is cut short: better no path than a wrong one.
  if (length == 0 || length >= kModulePathUnits) return {};
  path.resize(length);
  return path;
}

bool RunningIsInstalledCopy() { return IsInstalledCopy(InstalledManagerPath(), RunningExecutablePath()); }

void RecordLocation() {
  const std::wstring installed = InstalledManagerPath();
  const std::wstring running = RunningExecutablePath();
  const bool installedExists = !installed.empty() && GetFileAttributesW(installed.c_str()) != INVALID_FILE_ATTRIBUTES;
  if (ShouldRecordRunningPath(installed, installedExists, running)) WritePath(running);
}

}  // namespace corvane
