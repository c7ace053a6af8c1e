/*
 * Builds the records a refresh needs for each installation. DiscoverIllustrators runs
 * FindIllustrators once and keeps its order. For each installation, Discover adds the plug-in
 * files, the target folder, facts about the first plug-in file and the process id, all taken
 * through the same reads and process snapshot. PluginCopiesOf turns one record into the tagged
 * list of copies.
 */
#include "illustrator/Discovery.h"

#include "illustrator/InstallSearch.h"
#include "illustrator/PluginSearch.h"

namespace corvane {
namespace {

DiscoveredIllustrator Discover(IllustratorInstall install, DiscoveryReads& reads, ProcessSnapshot& processes) {
  DiscoveredIllustrator found;
  found.pluginFiles = FindPluginFiles(install, reads);
  // The target folder is chosen from the plug-in files just found, so FindPluginFiles has to run
  // first.
  found.targetFolder = PluginTargetFolder(install, found.pluginFiles);
  if (!found.pluginFiles.empty()) {
    // Only the first plug-in file is examined; with no plug-in files, pluginOwn stays false and
    // pluginVersion stays empty.
    found.pluginOwn = IsOwnPluginFile(found.pluginFiles.front(), reads);
    found.pluginVersion = PluginFileVersion(found.pluginFiles.front(), reads);
  }
  // This reads install.exePath, so it has to run before install is moved into the record on the
  // next line.
  found.processId = processes.ProcessIdOf(install.exePath);
  found.install = std::move(install);
  return found;
}

}  // namespace

std::vector<DiscoveredIllustrator> DiscoverIllustrators(DiscoveryReads& reads, ProcessSnapshot& processes) {
  std::vector<DiscoveredIllustrator> found;
  for (IllustratorInstall& install : FindIllustrators(reads)) found.push_back(Discover(std::move(install), reads, processes));
  return found;
}

std::vector<PluginCopy> PluginCopiesOf(const DiscoveredIllustrator& found) {
  return PluginCopiesOf(DisplayName(found.install), PluginCopiesInTarget(found.pluginFiles, found.targetFolder),
                        PluginCopiesElsewhere(found.pluginFiles, found.targetFolder));
}

}  // namespace corvane
