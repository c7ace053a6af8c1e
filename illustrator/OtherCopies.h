// The plug-in copies of one card and the notices about copies that Illustrator would
// load besides the one the Manager looks after. Pure apart from the current language
// (Translate): any thread.
#pragma once

#include <string>
#include <vector>

namespace corvane {

struct PluginCopy {
  std::string folder;       // UTF-8, the path up to its last "\"
  std::string file;         // UTF-8, the file name
  bool inTarget = false;    // in the folder that installs and updates replace
  std::string illustrator;  // DisplayName of the installation that would load it
};

struct OtherCopyNotice {
  std::string message;      // "Another copy of Tovalin is in {folder}. ..."
  std::string buttonLabel;  // "Show in folder"
  std::string detail;       // "To remove it, delete {file} from that folder. ..."
  std::string folder;       // the copy's folder and file, for showing it
  std::string file;
};

// The copies of one installation: those in the target folder, then those elsewhere,
// each path split at its last "\" and tagged with `illustrator`.
[[nodiscard]] std::vector<PluginCopy> PluginCopiesOf(const std::string& illustrator,
                                                     const std::vector<std::wstring>& inTarget,
                                                     const std::vector<std::wstring>& elsewhere);

// For each Illustrator name with more than one copy and at least one in the target
// folder, one notice per copy of that name that lies elsewhere, in the order of the
// copies; translated into the current language.
[[nodiscard]] std::vector<OtherCopyNotice> OtherCopyNotices(const std::vector<PluginCopy>& copies);

}  // namespace corvane
