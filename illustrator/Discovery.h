// One refresh of everything the cards show about the Illustrators: the installations,
// their plug-in files and target folders, what the first plug-in file is, and whether
// each runs. Every read goes through one CachedReads and every running check through
// one ProcessSnapshot, so nothing is read twice within a refresh. Any thread, with
// its own reads and snapshot (the model rebuild runs it on the UI thread).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "illustrator/DiscoveryReads.h"
#include "illustrator/IllustratorInstall.h"
#include "illustrator/OtherCopies.h"
#include "illustrator/ProcessSnapshot.h"

namespace corvane {

struct DiscoveredIllustrator {
  IllustratorInstall install;
  std::vector<std::wstring> pluginFiles;  // FindPluginFiles
  std::wstring targetFolder;              // PluginTargetFolder
  bool pluginOwn = false;                 // IsOwnPluginFile of the first plug-in file
  std::string pluginVersion;              // PluginFileVersion of it; empty when there is none
  std::uint32_t processId = 0;            // the running program's process id, 0 when it does not run
};

// The installations in FindIllustrators order with what the card rebuild needs.
// `reads` should be a CachedReads made for this refresh.
[[nodiscard]] std::vector<DiscoveredIllustrator> DiscoverIllustrators(DiscoveryReads& reads,
                                                                      ProcessSnapshot& processes);

// The plug-in copies of one found installation, in the target folder first, tagged
// with its DisplayName: the input of OtherCopyNotices.
[[nodiscard]] std::vector<PluginCopy> PluginCopiesOf(const DiscoveredIllustrator& found);

}  // namespace corvane
