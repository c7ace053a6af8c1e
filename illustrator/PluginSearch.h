// The Tovalin plug-in files an Illustrator would load, the folder an install puts the
// plug-in into, and what the files are. The rules only; the reads come from a
// DiscoveryReads. Any thread, with its own DiscoveryReads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "illustrator/DiscoveryReads.h"
#include "illustrator/IllustratorInstall.h"

namespace corvane {

// The product name of the plug-in's own version resource.
inline constexpr std::string_view kPluginProductName = "Tovalin";
// The version reported for a plug-in file that is not the product's own.
inline constexpr std::string_view kForeignPluginVersion = "1.0";

// A name (UTF-8, exact case) that starts with "Tovalin" or the older "Corvane" and
// ends with ".aip".
[[nodiscard]] bool IsPluginFileName(std::string_view name);

// The plug-in files, in the order Illustrator would meet them: the additional plug-in
// folders of the preferences first, then folder + "\Plug-ins". Each folder is searched
// two levels deep in name order; a path is taken once (normalised form).
[[nodiscard]] std::vector<std::wstring> FindPluginFiles(const IllustratorInstall& install, DiscoveryReads& reads);

// The folder of the first plug-in file, or folder + "\Plug-ins" when there is none
// (even when that folder does not exist yet).
[[nodiscard]] std::wstring PluginTargetFolder(const IllustratorInstall& install,
                                              const std::vector<std::wstring>& pluginFiles);

// The split of the plug-in files by whether their folder is the target folder
// (normalised comparison); both keep the order of the files.
[[nodiscard]] std::vector<std::wstring> PluginCopiesInTarget(const std::vector<std::wstring>& pluginFiles,
                                                             std::wstring_view targetFolder);
[[nodiscard]] std::vector<std::wstring> PluginCopiesElsewhere(const std::vector<std::wstring>& pluginFiles,
                                                              std::wstring_view targetFolder);

// True when the file's version resource names the product exactly.
[[nodiscard]] bool IsOwnPluginFile(const std::wstring& path, DiscoveryReads& reads);

// The file's version when it is the product's own and has one, otherwise "1.0".
[[nodiscard]] std::string PluginFileVersion(const std::wstring& path, DiscoveryReads& reads);

}  // namespace corvane
