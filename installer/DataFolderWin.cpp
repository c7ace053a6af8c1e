/*
 * Asks the shell for the roaming folder, creating it when missing, then creates the one folder
 * level below it and returns the path as UTF-8.
 */
#include "installer/DataFolderWin.h"

#include <windows.h>
#include <shlobj.h>

#include "support/TextConversionWin.h"

namespace corvane {

std::string DataFolder() {
  PWSTR roaming = nullptr;
  const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &roaming);
  std::wstring folder;
  if (SUCCEEDED(result) && roaming != nullptr) folder = std::wstring(roaming) + L"\\Tovalin";
  // This is freed on failure too; CoTaskMemFree accepts null.
  CoTaskMemFree(roaming);
  if (folder.empty()) return {};
  if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return {};
  return WideToUtf8(folder);
}

}  // namespace corvane
