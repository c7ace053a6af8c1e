// The Illustrator searches on this computer, each reading the system afresh. A model
// refresh uses DiscoverIllustrators(), which shares its reads and its process
// snapshot among all installations; the single searches below are for code that
// needs one answer (the install, removal and recovery steps, on any thread).
#pragma once

#include <string>
#include <vector>

#include "illustrator/Discovery.h"
#include "illustrator/IllustratorInstall.h"

namespace corvane {

// One refresh: the installations with their plug-in files and running states.
[[nodiscard]] std::vector<DiscoveredIllustrator> DiscoverIllustrators();

[[nodiscard]] std::vector<std::wstring> CandidateFolders();
[[nodiscard]] std::vector<IllustratorInstall> FindIllustrators();
[[nodiscard]] std::vector<std::wstring> PreferencesFiles(const IllustratorInstall& install);
[[nodiscard]] std::vector<std::wstring> AdditionalPluginFolders(const IllustratorInstall& install);
[[nodiscard]] std::vector<std::wstring> FindPluginFiles(const IllustratorInstall& install);
[[nodiscard]] std::wstring PluginTargetFolder(const IllustratorInstall& install);
[[nodiscard]] std::vector<std::wstring> PluginCopiesInTarget(const IllustratorInstall& install);
[[nodiscard]] std::vector<std::wstring> PluginCopiesElsewhere(const IllustratorInstall& install);
[[nodiscard]] bool IsOwnPluginFile(const std::wstring& path);
[[nodiscard]] std::string PluginFileVersion(const std::wstring& path);

}  // namespace corvane
