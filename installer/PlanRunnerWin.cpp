#include "installer/PlanRunnerWin.h"

#include <windows.h>

#include <vector>

#include "installer/InstallFileSystemWin.h"
#include "installer/OwnPlan.h"
#include "installer/PlanExchange.h"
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

void RunListedPlan(const std::wstring& planPath) {
  const std::wstring answerPath = planPath + std::wstring(kAnswerSuffix);
  // An answer that can't be written would leave the Manager reading an older one.
  if (GetFileAttributesW(answerPath.c_str()) != INVALID_FILE_ATTRIBUTES) return;
  const PlanFileOutcome outcome = RunPlanFileWithReason(planPath);
  static_cast<void>(WriteNewFile(answerPath, FormatAnswer(outcome.code, outcome.reason)));
}

}  // namespace

PlanFileOutcome RunPlanFileWithReason(const std::wstring& planPath) {
  std::string text;
  if (!ReadWholeFile(planPath, text)) return {PlanExitCode::NotRun, kReasonRead};
  InstallPlan plan;
  if (!ParsePlanText(text, plan)) return {PlanExitCode::NotRun, kReasonReadBack};
  if (!IsOwnPlan(plan)) return {PlanExitCode::NotRun, kReasonNotOwn};
  WinInstallFileSystem fs;
  return {ExitCodeOf(RunPlan(plan, fs)), {}};
}

int RunPlanFile(const std::wstring& planPath) { return static_cast<int>(RunPlanFileWithReason(planPath).code); }

int RunPlanList(const std::wstring& listPath) {
  std::string text;
  if (!ReadWholeFile(listPath, text)) return static_cast<int>(PlanExitCode::NotRun);
  const std::wstring prefix = AllowedPrefix();
  if (prefix.empty()) return 0;
  for (const std::string& line : PlanListLines(text)) {
    std::wstring planPath;
    if (IsAcceptedPlanLine(line, prefix, planPath)) RunListedPlan(planPath);
  }
  return 0;
}

}  // namespace corvane
