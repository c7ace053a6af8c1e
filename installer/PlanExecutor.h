// Runs install plans on an InstallFileSystem. Blocking; any thread, one plan at a time
// per set of folders.
#pragma once

#include "installer/InstallFileSystem.h"
#include "installer/InstallPlan.h"

namespace corvane {

// Runs prepare, then the main steps (rolled back in reverse when one fails or would
// overwrite), then, once committed, the commit steps. A plan without main steps does
// nothing and reports nothingChanged. A move takes only a plain file whose SHA-256 it
// reads first and keeps; its undo writes a new file with those bytes at the old place
// (InstallFileSystem::CopyVerified) and fails, leaving what lies at the new place
// there, when that has other bytes now. A complete rollback removes the plan's
// collection (backup + ".incoming"), which then holds only what the plan made.
[[nodiscard]] PlanResult RunPlan(const InstallPlan& plan, InstallFileSystem& fs);

// Runs a plan that finishes or undoes a cut-short one: prepare failures are ignored, a
// failing main step clears `committed`, rolls back the steps before it and skips the
// commit (the traces stay for the next recovery); a failing commit step clears
// `committed`. The main phase may be empty.
[[nodiscard]] PlanResult RunRecoveryPlan(const InstallPlan& plan, InstallFileSystem& fs);

}  // namespace corvane
