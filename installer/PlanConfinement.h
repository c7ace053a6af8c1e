// Where the elevated copy may work: inside the plug-in folders of the Illustrators it
// found itself, and inside this user's own backup root. A plan that passed IsOwnPlan
// has the Manager's shapes of steps; this rule pins those shapes to these folders, so
// that a plan naming any other place (another user's backups, System32, a folder that
// merely ends in "Tovalin\Backup\...") does not run. Pure: any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "installer/InstallPlan.h"

namespace corvane {

struct PlanConfinement {
  std::vector<std::string> pluginFolders;  // "Plug-ins" and the additional plug-ins folders, UTF-8
  std::string backupRoot;                  // the data folder + "\Backup", UTF-8
};

// True when `path` lies below `folder` (not the folder itself): compared as PlanPathKey,
// trailing separators of the folder ignored. A path with a component that Windows would
// shorten (ending in "." or " ") or a ".." component is never inside.
[[nodiscard]] bool IsInsideFolder(std::string_view path, std::string_view folder);

// True when every step works only where it belongs:
//   mkdir   a plug-in folder or a folder below one, or a folder below the backup root
//   copy    to a file below a plug-in folder
//   move    from below a plug-in folder to below the backup root (displacing a copy);
//           from one entry of the backup root to another (the commit); or within
//           the plug-in folders (the part file to its final name)
//   remove  an entry directly in the backup root, or a file below a plug-in folder
//   write   below the backup root
// The source of a copy may lie anywhere: only a file with the plan's digest is copied.
[[nodiscard]] bool IsConfinedPlan(const InstallPlan& plan, const PlanConfinement& where);

}  // namespace corvane
