/*
 * Walks the uninstall key in both registry views, keeps the subkeys whose display name names
 * Illustrator, and collects their install locations. ReadString reads one value into a fixed
 * buffer, AddLocationsOfView walks one view, and UninstallLocations joins the 64-bit view before
 * the 32-bit one without removing duplicates.
 */
#include "illustrator/UninstallListWin.h"

#include <windows.h>

#include <algorithm>

#include "illustrator/InstallSearch.h"
#include "illustrator/PathText.h"
#include "support/RegistryKeyWin.h"

namespace corvane {
namespace {

constexpr wchar_t kUninstallKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
// Registry key names are at most 255 characters, so 256 units hold any name with its NUL.
constexpr DWORD kSubkeyNameUnits = 256;
constexpr DWORD kDisplayNameBytes = 1024;
constexpr DWORD kInstallLocationBytes = 2048;

// A REG_SZ value of the subkey, read into `bytes` bytes; empty on any failure, a
// longer value or another type (REG_EXPAND_SZ is not expanded into a REG_SZ).
std::wstring ReadString(HKEY view, const wchar_t* subkey, const wchar_t* valueName, DWORD bytes) {
  std::wstring buffer(bytes / sizeof(wchar_t), L'\0');
  DWORD size = bytes;
  if (RegGetValueW(view, subkey, valueName, RRF_RT_REG_SZ | RRF_NOEXPAND, nullptr, buffer.data(), &size) !=
      ERROR_SUCCESS) {
    return {};
  }
  // `size` comes back in bytes and may count the NUL: a 20-byte value gives 10 units, and the text
  // is then cut at its first NUL, so no trailing NUL stays in the string.
  buffer.resize(std::min<std::size_t>(buffer.size(), size / sizeof(wchar_t)));
  const std::size_t end = buffer.find(L'\0');
  if (end != std::wstring::npos) buffer.resize(end);
  return buffer;
}

void AddLocationsOfView(REGSAM view, std::vector<std::wstring>& locations) {
  const RegistryKey key = RegistryKey::Open(HKEY_LOCAL_MACHINE, kUninstallKey, KEY_READ | view);
  if (!key) return;
  for (DWORD index = 0;; ++index) {
    wchar_t name[kSubkeyNameUnits];
    DWORD nameUnits = kSubkeyNameUnits;
    // Any failure ends the walk of this view: ERROR_NO_MORE_ITEMS at the end, but also a name
    // longer than the buffer, which skips the subkeys after it.
    if (RegEnumKeyExW(key.Get(), index, name, &nameUnits, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    // A subkey without a readable DisplayName gives an empty name and is passed over.
    if (!NamesIllustrator(std::wstring_view(ReadString(key.Get(), name, L"DisplayName", kDisplayNameBytes)))) continue;
    std::wstring location =
        TrimTrailingSeparators(ReadString(key.Get(), name, L"InstallLocation", kInstallLocationBytes));
    if (!location.empty()) locations.push_back(std::move(location));
  }
}

}  // namespace

std::vector<std::wstring> UninstallLocations() {
  std::vector<std::wstring> locations;
  AddLocationsOfView(KEY_WOW64_64KEY, locations);
  AddLocationsOfView(KEY_WOW64_32KEY, locations);
  return locations;
}

}  // namespace corvane
