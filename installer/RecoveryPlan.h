// Finishing or undoing an install plan that was cut short (power loss, a killed
// process), from the traces it leaves on disk: the backup collection B + ".incoming"
// and a ".Tovalin.aip.part" file in a plug-in folder. Pure apart from the reads.
#pragma once

#include <string>
#include <vector>

#include "illustrator/DiscoveryReads.h"
#include "installer/InstallPlan.h"

namespace corvane {

// Where one Illustrator's traces can be.
struct RecoveryTarget {
  std::vector<std::wstring> pluginFolders;  // the additional plug-in folders, then Plug-ins
  std::wstring pluginsFolder;               // the installation's own Plug-ins folder
  std::string backup;                       // the backup folder B, UTF-8
};

// What a cut-short plan left behind.
struct RecoveryTraces {
  bool incoming = false;  // B + ".incoming" is a folder
  bool partFile = false;  // a plug-in folder holds ".Tovalin.aip.part"
  // The displaced copies: in each subfolder of the collection named by a whole number
  // above 0, the first file (by name) that passes IsPluginFileName; by that number.
  std::vector<std::string> backedUp;

  bool CutShort() const { return incoming || partFile; }
};

[[nodiscard]] RecoveryTraces ReadRecoveryTraces(const RecoveryTarget& target, DiscoveryReads& reads);

// The recovery plan. When `canFix` (Illustrator is closed and its plug-in folders are
// writable): remove the part files, and when no plug-in file is left anywhere
// (`pluginFileFound` false) move the first backed-up copy back into Plug-ins. Whether or
// not `canFix`: when the collection exists, commit it as B. An empty plan means nothing
// to do, also when any path fails IsSafePlanPath or B is not a backup entry.
[[nodiscard]] InstallPlan BuildRecoveryPlan(const RecoveryTarget& target, const RecoveryTraces& traces, bool canFix,
                                            bool pluginFileFound);

}  // namespace corvane
