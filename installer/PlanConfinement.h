// Where the elevated copy may work, and in which shapes: exactly the steps the
// Manager's own plans have, at the places it found itself. A plan that passed
// IsOwnPlan has the Manager's kinds of steps; this rule pins each to its place, so that
// a plan naming any other (another user's backups, System32, a folder below one the
// user listed, a "Tovalin\Backup" inside a plug-in folder) does not run. Pure: any
// thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "illustrator/DiscoveryReads.h"
#include "illustrator/IllustratorInstall.h"
#include "installer/InstallPlan.h"

namespace corvane {

struct PlanConfinement {
  // Each Illustrator's "Plug-ins", its additional plug-ins folders and every folder that
  // holds one of its plug-in files, UTF-8: part files are tidied and plug-in files
  // displaced directly in these.
  std::vector<std::string> pluginFolders;
  // The folders a plan may put the plug-in into (and create): each Illustrator's
  // "Plug-ins" and every folder that holds one of its plug-in files.
  std::vector<std::string> targetFolders;
  std::string backupRoot;  // the data folder + "\Backup", UTF-8
};

// Adds the folders of one Illustrator, read the way the Manager finds them.
void AddPluginFolders(PlanConfinement& where, const IllustratorInstall& install, DiscoveryReads& reads);

// True when `path` lies below `folder` (not the folder itself): compared as PlanPathKey,
// trailing separators of the folder ignored. A path with a component that Windows would
// shorten (ending in "." or " ") or a ".." component is never inside.
[[nodiscard]] bool IsInsideFolder(std::string_view path, std::string_view folder);

// True when every step has one of these shapes, with P a plug-in folder, T a target
// folder, R the backup root and C = R\<name>.incoming a collection:
//   mkdir   T itself; C\<number> or C\done
//   copy    to T\.Tovalin.aip.part (from anywhere: only a file with the plan's digest
//           is copied)
//   move    P\<plug-in file> to C\<number>\<the same name>; C to R\<name>;
//           T\.Tovalin.aip.part to T\Tovalin.aip
//   remove  R\<entry>; P\.Tovalin.aip.part or P\.Tovalin.aip.moving;
//           C\<number>\.Tovalin.aip.moving
//   write   C\<number>\origin
// Nothing of the backup area may lie at or inside a plug-in folder, nor a plug-in
// folder inside it: then no backup step passes.
[[nodiscard]] bool IsConfinedPlan(const InstallPlan& plan, const PlanConfinement& where);

// True when every path of every step starts at a drive root. The elevated copy holds
// each folder on a step's paths open and checks it on its handle; on a network share
// the server resolves links of its own, out of the client's sight, so nothing there
// can be held that way, and a plan with a path on a share is not run.
[[nodiscard]] bool IsPlanOnDrives(const InstallPlan& plan);

}  // namespace corvane
