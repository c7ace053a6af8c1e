// The elevated side of the install engine: the "--run-plan" and "--run-plans" modes.
#pragma once

#include <string>

namespace corvane {

// Runs the plans named in a list file; 0 when the list was read, 5 otherwise.
int RunPlanList(const std::wstring& listPath);
// Runs one plan file; the process exit code is the plan's result.
int RunPlanFile(const std::wstring& planPath);

}  // namespace corvane
