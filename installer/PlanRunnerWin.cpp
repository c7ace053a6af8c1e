#include "installer/PlanRunnerWin.h"

namespace corvane {

// Until the install engine lands, a plan is never run: both entries report that the
// plan could not be read, which the Manager treats as "nothing was changed".
int RunPlanList(const std::wstring& /*listPath*/) { return 5; }

int RunPlanFile(const std::wstring& /*planPath*/) { return 5; }

}  // namespace corvane
