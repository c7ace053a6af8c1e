// Finishing or undoing an install plan cut short earlier, on this computer: run for
// every found Illustrator at start-up and by ApplyPlans before every new plan.
// Blocking; the controller's worker thread (or its start-up work).
#pragma once

#include "illustrator/IllustratorInstall.h"
#include "installer/PlanContextWin.h"

namespace corvane {

// With the Manager's data folder and write test. True when there was nothing to do or
// the recovery committed.
bool RecoverCutShortInstall(const IllustratorInstall& install);

// With the context's data folder and write test (see Recovery.h).
bool RecoverCutShortInstall(const IllustratorInstall& install, const PlanContext& context);

}  // namespace corvane
