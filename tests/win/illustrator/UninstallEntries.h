// Entries of the system's uninstall lists (HKLM, in the 64-bit or the 32-bit view)
// for one test, under names no one else uses, deleted when the object goes.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace corvane::testing {

class UninstallEntries {
 public:
  UninstallEntries() = default;
  ~UninstallEntries() {
    for (const auto& [view, name] : made_) RegDeleteKeyExW(HKEY_LOCAL_MACHINE, name.c_str(), view, 0);
  }
  UninstallEntries(const UninstallEntries&) = delete;
  UninstallEntries& operator=(const UninstallEntries&) = delete;

  // An entry with the two string values; `view` is KEY_WOW64_64KEY or KEY_WOW64_32KEY.
  bool Add(REGSAM view, const std::wstring& displayName, const std::wstring& installLocation) {
    const std::wstring name = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\CorvaneTest-" +
                              std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(made_.size());
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, name.c_str(), 0, nullptr, 0, KEY_SET_VALUE | view, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
      return false;
    }
    made_.emplace_back(view, name);
    const bool ok = SetString(key, L"DisplayName", displayName) && SetString(key, L"InstallLocation", installLocation);
    RegCloseKey(key);
    return ok;
  }

 private:
  static bool SetString(HKEY key, const wchar_t* valueName, const std::wstring& text) {
    return RegSetValueExW(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  }

  std::vector<std::pair<REGSAM, std::wstring>> made_;
};

}  // namespace corvane::testing
