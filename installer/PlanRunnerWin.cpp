#include "installer/PlanRunnerWin.h"

#include <windows.h>

#include <vector>

#include "installer/ElevatedConfinementWin.h"
#include "installer/PinnedFileSystemWin.h"
#include "installer/PinnedPathWin.h"
#include "installer/OwnPlan.h"
#include "installer/PlanExecutor.h"
#include "installer/PlanText.h"
#include "installer/WholeFilesWin.h"

namespace corvane {
namespace {

// The prefix every accepted plan path has; empty when the temporary folder is unknown.
std::wstring AllowedPrefix() {
  wchar_t temporary[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
  if (length == 0 || length > MAX_PATH) return {};
  return AllowedPlanPrefix(std::wstring_view(temporary, length));
}

// The digest the Manager gave for the n-th listed plan; empty past the end (a line
// added to the list), which no text matches.
std::string_view ListedDigest(const ExpectedDigests& digests, std::size_t index) {
  return index < digests.listed.size() ? std::string_view(digests.listed[index]) : std::string_view();
}

// Written with administrator rights into a folder of the user's: never through a link
// that the user put in place of the work folder.
void Answer(const std::wstring& planPath, const PlanFileOutcome& outcome) {
  const std::wstring answerPath = planPath + std::wstring(kAnswerSuffix);
  PinnedPaths pins;
  if (!pins.Pin(answerPath)) return;
  static_cast<void>(WriteNewFile(answerPath, FormatAnswer(outcome.code, outcome.reason)));
}

bool Answered(const std::wstring& planPath) {
  // An answer that can't be written would leave the Manager reading an older one.
  return GetFileAttributesW((planPath + std::wstring(kAnswerSuffix)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

PlanFileOutcome RunPlanFileWithReason(const std::wstring& planPath, std::string_view expectedDigest) {
  // Read once: what is checked is what runs, whatever happens to the file afterwards.
  std::string text;
  if (!ReadWholeFile(planPath, text)) return {PlanExitCode::NotRun, kReasonRead};
  if (expectedDigest.empty() || Sha256Hex(text) != expectedDigest) return {PlanExitCode::NotRun, kReasonChanged};
  InstallPlan plan;
  if (!ParsePlanText(text, plan)) return {PlanExitCode::NotRun, kReasonReadBack};
  if (!IsOwnPlan(plan)) return {PlanExitCode::NotRun, kReasonNotOwn};
  if (!IsConfinedPlan(plan, ElevatedConfinement())) return {PlanExitCode::NotRun, kReasonOutside};
  PinnedInstallFileSystem fs(plan.sourceSha256);
  return {ExitCodeOf(RunPlan(plan, fs)), {}};
}

int RunPlanFile(const std::wstring& planPath, const ExpectedDigests& digests) {
  return static_cast<int>(RunPlanFileWithReason(planPath, digests.named).code);
}

int RunPlanList(const std::wstring& listPath, const ExpectedDigests& digests) {
  std::string text;
  if (!ReadWholeFile(listPath, text)) return static_cast<int>(PlanExitCode::NotRun);
  const bool listAsWritten = !digests.named.empty() && Sha256Hex(text) == digests.named;
  const std::wstring prefix = AllowedPrefix();
  if (prefix.empty()) return 0;
  const std::vector<std::string> lines = PlanListLines(text);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    std::wstring planPath;
    if (!IsAcceptedPlanLine(lines[index], prefix, planPath) || Answered(planPath)) continue;
    if (!listAsWritten) {
      Answer(planPath, {PlanExitCode::NotRun, kReasonChanged});
      continue;
    }
    Answer(planPath, RunPlanFileWithReason(planPath, ListedDigest(digests, index)));
  }
  return 0;
}

}  // namespace corvane
