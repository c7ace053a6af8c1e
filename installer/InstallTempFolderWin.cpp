/*
 * Creates a new, uniquely named work folder in the user's temporary folder, using the first three
 * fields of a new GUID as its suffix.
 */
#include "installer/InstallTempFolderWin.h"

#include <windows.h>
#include <objbase.h>

#include <cwchar>

namespace corvane {

std::wstring NewInstallTempFolder() {
  wchar_t temporary[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
  GUID guid{};
  // Zero means the call failed; above MAX_PATH means the path did not fit, so nothing is built.
  if (length == 0 || length > MAX_PATH || FAILED(CoCreateGuid(&guid))) return {};
  wchar_t name[40] = {};
  std::swprintf(name, 40, L"Tovalin-install-%08lx%04x%04x", static_cast<unsigned long>(guid.Data1),
                static_cast<unsigned>(guid.Data2), static_cast<unsigned>(guid.Data3));
  std::wstring folder = std::wstring(temporary, length) + name;
  if (!CreateDirectoryW(folder.c_str(), nullptr)) return {};
  return folder;
}

}  // namespace corvane
