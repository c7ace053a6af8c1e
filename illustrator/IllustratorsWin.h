// The Illustrator searches on this computer. A model refresh uses
// DiscoverIllustrators(), which shares its reads and its process snapshot among all
// installations and answers the version resources and preferences files of files that
// did not change from what earlier refreshes of the process read (ProcessFileKnowledge).
// The single searches below read the system afresh, for code that needs one answer
// (the install, removal and recovery steps, on any thread).
#pragma once

#include <string>
#include <vector>

#include "illustrator/Discovery.h"
#include "illustrator/FileKnowledge.h"
#include "illustrator/IllustratorInstall.h"

namespace corvane {

// One refresh: the installations with their plug-in files and running states.
[[nodiscard]] std::vector<DiscoveredIllustrator> DiscoverIllustrators();
// The same with the given knowledge of earlier refreshes (a benchmark's cold and warm runs).
[[nodiscard]] std::vector<DiscoveredIllustrator> DiscoverIllustrators(FileKnowledge& knowledge);

[[nodiscard]] std::vector<std::wstring> CandidateFolders();
[[nodiscard]] std::vector<IllustratorInstall> FindIllustrators();
// The installations, with the program files' version resources answered from and kept
// in `knowledge` as a refresh does: the start's search before its first refresh.
[[nodiscard]] std::vector<IllustratorInstall> FindIllustrators(FileKnowledge& knowledge);
[[nodiscard]] std::vector<std::wstring> PreferencesFiles(const IllustratorInstall& install);
[[nodiscard]] std::vector<std::wstring> AdditionalPluginFolders(const IllustratorInstall& install);
[[nodiscard]] std::vector<std::wstring> FindPluginFiles(const IllustratorInstall& install);
[[nodiscard]] std::wstring PluginTargetFolder(const IllustratorInstall& install);
[[nodiscard]] std::vector<std::wstring> PluginCopiesInTarget(const IllustratorInstall& install);
[[nodiscard]] std::vector<std::wstring> PluginCopiesElsewhere(const IllustratorInstall& install);
[[nodiscard]] bool IsOwnPluginFile(const std::wstring& path);
[[nodiscard]] std::string PluginFileVersion(const std::wstring& path);

}  // namespace corvane
