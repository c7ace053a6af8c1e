/*
 * Tags each plug-in path of one installation with whether it lies in the target folder, then picks
 * the copies elsewhere that would be loaded besides a target copy. PluginCopiesOf builds the list
 * that OtherCopyNotices scans, and OtherCopyNotices makes one translated notice per such copy.
 */
#include "illustrator/OtherCopies.h"

#include <algorithm>

#include "i18n/Translate.h"
#include "illustrator/PathText.h"

namespace corvane {
namespace {

PluginCopy CopyAt(const std::wstring& path, bool inTarget, const std::string& illustrator) {
  // Both parts come from the last backslash; a path without one gives an empty folder and the
  // whole path as the file.
  return {PathToUtf8(FolderOf(path)), PathToUtf8(FileNameOf(path)), inTarget, illustrator};
}

// More than one copy carries the name and one of them is in the target folder.
bool LoadsAnotherCopy(const std::vector<PluginCopy>& copies, const std::string& illustrator) {
  const auto named = [&](const PluginCopy& copy) { return copy.illustrator == illustrator; };
  const auto namedInTarget = [&](const PluginCopy& copy) { return named(copy) && copy.inTarget; };
  // Example: one target copy and one outside copy under the same name give a count of 2 with a
  // target hit, so true; the outside copy alone gives false.
  return std::count_if(copies.begin(), copies.end(), named) > 1 &&
         std::any_of(copies.begin(), copies.end(), namedInTarget);
}

OtherCopyNotice NoticeFor(const PluginCopy& copy) {
  OtherCopyNotice notice;
  notice.message =
      Translate("Another copy of Tovalin is in {folder}. Illustrator would load both.", {{"folder", copy.folder}});
  notice.buttonLabel = Translate("Show in folder");
  notice.detail =
      Translate("To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", {{"file", copy.file}});
  notice.folder = copy.folder;
  notice.file = copy.file;
  return notice;
}

}  // namespace

std::vector<PluginCopy> PluginCopiesOf(const std::string& illustrator, const std::vector<std::wstring>& inTarget,
                                       const std::vector<std::wstring>& elsewhere) {
  std::vector<PluginCopy> copies;
  for (const std::wstring& path : inTarget) copies.push_back(CopyAt(path, true, illustrator));
  for (const std::wstring& path : elsewhere) copies.push_back(CopyAt(path, false, illustrator));
  return copies;
}

std::vector<OtherCopyNotice> OtherCopyNotices(const std::vector<PluginCopy>& copies) {
  std::vector<OtherCopyNotice> notices;
  for (const PluginCopy& copy : copies) {
    // Target copies never get a notice, and each qualifying outside copy gets its own.
    if (!copy.inTarget && LoadsAnotherCopy(copies, copy.illustrator)) notices.push_back(NoticeFor(copy));
  }
  return notices;
}

}  // namespace corvane
