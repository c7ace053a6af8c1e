// The plans of an install and of a removal. Both displace the plug-in copies in the
// target folder into the Illustrator's backup folder B: a running plan collects them in
// B + ".incoming" (one numbered subfolder per copy, with the record of the folder it
// came from), marks the collection "done" when only its last main step is left, and
// only its commit phase turns that collection into B, the one kept backup. Pure: any
// thread.
#pragma once

#include <string>
#include <vector>

#include "installer/InstallPlan.h"

namespace corvane {

// Puts `source` in place as target/Tovalin.aip: the copies are moved into the backup
// collection, the source is copied in as target/.Tovalin.aip.part and then renamed.
// An empty plan when any path fails its rule (HasSafePaths).
[[nodiscard]] InstallPlan BuildInstallPlan(const std::string& source, const std::string& target,
                                           const std::vector<std::string>& copies, const std::string& backup);

// Moves the copies into the backup collection and commits it as the kept backup.
// An empty plan when any path fails its rule (`steps` is empty without copies).
[[nodiscard]] InstallPlan BuildRemovePlan(const std::vector<std::string>& copies, const std::string& backup);

// The plan for a run that must not touch the backup area (the elevated copy, with the
// backup area on a network share): a plan that displaces nothing, with the prepare
// step that clears a left-over collection dropped; an empty plan when it displaces
// copies, which need the backup area. The caller has made sure no collection is there.
[[nodiscard]] InstallPlan WithoutBackupArea(InstallPlan plan);

// The plan itself when every path in it passes its rule, otherwise an empty plan.
[[nodiscard]] InstallPlan KeepIfSafe(InstallPlan plan);

}  // namespace corvane
