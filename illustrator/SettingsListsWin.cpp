/*
 * Both list writers read the whole multi-string value, change it in memory by the rules of
 * RememberedLists, and write it back only when it grew.
 */
#include "illustrator/SettingsListsWin.h"

#include <windows.h>

#include "i18n/Translate.h"
#include "illustrator/IllustratorInstall.h"
#include "illustrator/PathText.h"
#include "illustrator/RememberedLists.h"
#include "support/SettingsStoreWin.h"

namespace corvane {
namespace {

// A missing path and a folder both answer false, so a folder named like the program file does not
// count.
bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

bool AddIllustratorFolder(std::wstring_view path) {
  const std::wstring folder = TrimTrailingSeparators(path);
  if (folder.empty() || !IsFile(IllustratorProgramPath(folder))) return false;
  std::vector<std::wstring> folders = ReadMultiString(kIllustratorFoldersValue);
  if (AppendFolderOnce(folders, folder)) WriteMultiString(kIllustratorFoldersValue, folders);
  // True also when the folder was already listed: the answer says the folder holds the program,
  // not that anything was written.
  return true;
}

std::string NoIllustratorInFolderText() { return Translate("That folder has no Adobe Illustrator in it."); }

void RememberExpected(const std::vector<std::string>& names) {
  std::vector<std::wstring> stored = ReadMultiString(kExpectedIllustratorsValue);
  if (AppendNewNames(stored, names)) WriteMultiString(kExpectedIllustratorsValue, stored);
}

}  // namespace corvane
