// The ownership check of the elevated copy: it runs, with administrator rights, only
// plans made of the Manager's own kinds of steps. Pure: any thread.
#pragma once

#include "installer/InstallPlan.h"

namespace corvane {

// True when the main phase is not empty (for a recovery plan: any phase), every step's
// paths pass the plan path checks and start at a drive root (none on a network share),
// and every step of all three phases has one of these shapes:
//   mkdir   always
//   copy    a plug-in file to "Tovalin.aip" or ".Tovalin.aip.part", in a plan that
//           gives the SHA-256 the file must have
//   move    a plug-in file into a backup entry (or a numbered folder in one), keeping its
//           name; a collection (B + ".incoming") to its own backup folder B; or
//           ".Tovalin.aip.part" to "Tovalin.aip" in the same folder
//   remove  a backup entry, or a ".Tovalin.aip.part" or ".Tovalin.aip.moving" file
//   write   the origin record in a numbered folder of a backup entry
// An owner record beside a backup folder (BackupFolder.h) is never a backup entry here.
[[nodiscard]] bool IsOwnPlan(const InstallPlan& plan);

}  // namespace corvane
