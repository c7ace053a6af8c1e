// Illustrator's preferences files of an installation and the additional plug-ins
// folders they name. Only read, never written. The rules only; the reads come from
// a DiscoveryReads. Any thread, with its own DiscoveryReads.
#pragma once

#include <string>
#include <vector>

#include "illustrator/DiscoveryReads.h"
#include "illustrator/IllustratorInstall.h"

namespace corvane {

// The name of the settings folder a Beta uses when the one of its exact version is
// missing: among `folderNames`, those of the form "Adobe Illustrator <major>.<rest>
// Beta Settings" whose version is valid and not above the installation's; the
// highest version wins, the first in `folderNames` on ties. Empty when none fits.
[[nodiscard]] std::wstring BestBetaSettingsFolder(const IllustratorInstall& install,
                                                  const std::vector<std::wstring>& folderNames);

// The preferences files, one per language folder of the installation's settings
// folder under the roaming application data's "Adobe" folder, in name order; in each,
// the file in "x64" is preferred to the one beside it. None when the major version
// is 0 or the settings folder cannot be found.
[[nodiscard]] std::vector<std::wstring> PreferencesFiles(const IllustratorInstall& install, DiscoveryReads& reads);

// The additional plug-ins folders that the preferences switch on and that exist, in
// the order of the preferences files, each once (normalised form). A folder is
// spelled in UTF-8 when its bytes are valid UTF-8, otherwise in the ANSI code page;
// trailing separators are removed. A folder that is not a full path (it would depend
// on the Manager's current folder) or that holds a NUL is left out.
[[nodiscard]] std::vector<std::wstring> AdditionalPluginFolders(const IllustratorInstall& install,
                                                                DiscoveryReads& reads);

}  // namespace corvane
