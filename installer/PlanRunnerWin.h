// The elevated copy's side of the install engine: the "--run-plans" and "--run-plan"
// modes of TovalinManager.exe. No window, no settings; the result is the exit code.
// Because it runs with administrator rights on files named by text files, it runs only
// plans that lie where the Manager puts them and that pass IsOwnPlan.
#pragma once

#include <string>
#include <string_view>

#include "installer/InstallPlan.h"

namespace corvane {

// Runs the plans named in a list file, one per line, in order: only plan files directly
// in a "Tovalin-install-" work folder of the user's temporary folder, and only when
// their answer file does not exist yet. Each run plan gets plan path + ".exit". Other
// lines are skipped without an answer. 0 when the list was read, 5 otherwise.
int RunPlanList(const std::wstring& listPath);

// Runs one plan file on the real file system, without a location check or answer file.
// The result is the plan's PlanExitCode (5 when it could not be read or accepted).
int RunPlanFile(const std::wstring& planPath);

// What RunPlanFile does, with the reason for NotRun: "read", "read back" or
// "not Tovalin's own"; empty otherwise.
struct PlanFileOutcome {
  PlanExitCode code = PlanExitCode::NotRun;
  std::string_view reason;
};
[[nodiscard]] PlanFileOutcome RunPlanFileWithReason(const std::wstring& planPath);

}  // namespace corvane
