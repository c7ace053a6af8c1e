#include "installer/PlanRunnerWin.h"

#include <windows.h>

#include <vector>

#include "installer/ElevatedConfinementWin.h"
#include "installer/FileTreeWin.h"
#include "installer/PinnedFileSystemWin.h"
#include "installer/PinnedPathWin.h"
#include "installer/OwnPlan.h"
#include "installer/PlanExecutor.h"
#include "installer/PlanPaths.h"
#include "installer/PlanText.h"
#include "installer/WholeFilesWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

// The path with every existing component in its long form ("ANA~1" becomes "ana"), so
// that the elevated copy's environment and the Manager's may spell one folder
// differently; the path as it is when that can't be told.
std::wstring LongForm(const std::wstring& path) {
  const DWORD needed = GetLongPathNameW(path.c_str(), nullptr, 0);
  if (needed == 0) return path;
  std::wstring longPath(needed, L'\0');
  const DWORD length = GetLongPathNameW(path.c_str(), longPath.data(), needed);
  if (length == 0 || length >= needed) return path;
  longPath.resize(length);
  return longPath;
}

// The prefix every accepted plan path has; empty when the temporary folder is unknown.
std::wstring AllowedPrefix() {
  wchar_t temporary[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
  if (length == 0 || length > MAX_PATH) return {};
  return AllowedPlanPrefix(LongForm(std::wstring(temporary, length)));
}

// A line of the list as an accepted plan path (in long form), judged on both spellings:
// the line itself must pass the path rule before its long form is looked up.
bool AcceptedPlanPath(const std::string& line, const std::wstring& prefix, std::wstring& path) {
  // Its answer file is written through held folders, which a share can't give.
  if (!IsSafePlanPath(line) || !IsDrivePath(line)) return false;
  return IsAcceptedPlanLine(WideToUtf8(LongForm(WideInstallPath(line))), prefix, path);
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

PlanFileOutcome RunPlanFileWithReason(const std::wstring& planPath, const ExpectedDigests& digests,
                                      std::size_t index) {
  // Read once: what is checked is what runs, whatever happens to the file afterwards.
  std::string text;
  if (!ReadWholeFile(planPath, text)) return {PlanExitCode::NotRun, kReasonRead};
  if (!IsListedPlanText(text, digests, index)) return {PlanExitCode::NotRun, kReasonChanged};
  InstallPlan plan;
  if (!ParsePlanText(text, plan)) return {PlanExitCode::NotRun, kReasonReadBack};
  if (!IsPlanOnDrives(plan)) return {PlanExitCode::NotRun, kReasonOnShare};
  if (!IsOwnPlan(plan)) return {PlanExitCode::NotRun, kReasonNotOwn};
  if (!IsConfinedPlan(plan, ElevatedConfinement())) return {PlanExitCode::NotRun, kReasonOutside};
  PinnedInstallFileSystem fs(plan.sourceSha256);
  return {ExitCodeOf(plan.recovery ? RunRecoveryPlan(plan, fs) : RunPlan(plan, fs)), {}};
}

int RunPlanFile(const std::wstring& planPath, const ExpectedDigests& digests) {
  // The one plan stands where a list would: its digest is the named one.
  const ExpectedDigests single{digests.named, {digests.named}};
  return static_cast<int>(RunPlanFileWithReason(planPath, single, 0).code);
}

int RunPlanList(const std::wstring& listPath, const ExpectedDigests& digests) {
  std::string text;
  if (!ReadWholeFile(listPath, text)) return static_cast<int>(PlanExitCode::NotRun);
  const bool listAsWritten = !digests.named.empty() && Sha256Hex(text) == digests.named;
  const std::wstring prefix = AllowedPrefix();
  // Without its temporary folder the elevated copy can't tell which plans are the
  // Manager's: it runs none and says so.
  if (prefix.empty()) return static_cast<int>(PlanExitCode::NotRun);
  const std::vector<std::string> lines = PlanListLines(text);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    std::wstring planPath;
    if (!AcceptedPlanPath(lines[index], prefix, planPath) || Answered(planPath)) continue;
    if (!listAsWritten) {
      Answer(planPath, {PlanExitCode::NotRun, kReasonChanged});
      continue;
    }
    Answer(planPath, RunPlanFileWithReason(planPath, digests, index));
  }
  return 0;
}

}  // namespace corvane
