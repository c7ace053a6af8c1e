// The Manager's side of the elevated route: all plans held back because a folder needs
// administrator rights are run together by a second copy of the Manager, started
// behind the elevation prompt, which answers through one ".exit" file per plan.
// Blocking (up to the context's wait); runs on an operation's worker thread.
#pragma once

#include <string>
#include <vector>

#include "installer/DownloadResult.h"
#include "installer/PlanContextWin.h"

namespace corvane {

// What came back for one plan: either the elevated copy could not be started (kind
// RightsRefused or NotPutIn), or the plan's answer code (FailedAsBefore when there was
// no readable answer).
struct ElevatedAnswer {
  DownloadKind startFailure = DownloadKind::Ok;
  int code = 3;
  bool answered = false;  // the code was read from the plan's answer file
};

// Writes the plans list next to the first plan ("plans.txt"), starts the elevated copy
// with "--run-plans" and, after "--digests", the SHA-256 of the list and of each listed
// plan's text (`planTexts`, as written to `planPaths`), waits for it and reads each
// plan's answer. A plan whose answer file exists already is not listed (an old answer
// could not be told from a new one) and counts as FailedAsBefore. One answer per plan
// path, in order.
[[nodiscard]] std::vector<ElevatedAnswer> RunElevated(const std::vector<std::wstring>& planPaths,
                                                      const std::vector<std::string>& planTexts,
                                                      const PlanContext& context);

}  // namespace corvane
