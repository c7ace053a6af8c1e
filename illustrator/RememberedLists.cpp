/*
 * Both functions change a list in place and report whether it grew, so callers write the setting
 * only on a change.
 */
#include "illustrator/RememberedLists.h"

#include <algorithm>

#include "illustrator/PathText.h"
#include "support/NormalizePath.h"

namespace corvane {

bool AppendFolderOnce(std::vector<std::wstring>& folders, std::wstring_view folder) {
  const auto same = [&](const std::wstring& known) { return SamePath(known, folder); };
  if (std::any_of(folders.begin(), folders.end(), same)) return false;
  folders.emplace_back(folder);
  return true;
}

bool AppendNewNames(std::vector<std::wstring>& stored, const std::vector<std::string>& names) {
  bool appended = false;
  for (const std::string& name : names) {
    // Duplicates are judged on the converted wide form, and `stored` grows inside the loop, so a
    // name given twice in `names` is appended once.
    std::wstring wide = Utf8ToPath(name);
    // An empty name cannot be stored in the list (it would end it there).
    if (wide.empty() || std::find(stored.begin(), stored.end(), wide) != stored.end()) continue;
    stored.push_back(std::move(wide));
    appended = true;
  }
  return appended;
}

}  // namespace corvane
