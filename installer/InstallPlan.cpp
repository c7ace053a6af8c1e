#include "installer/InstallPlan.h"

#include <array>

namespace corvane {
namespace {

constexpr std::array<std::string_view, 5> kOpNames = {"mkdir", "move", "copy", "remove", "write"};

}  // namespace

PlanExitCode ExitCodeOf(const PlanResult& result) {
  if (result.committed) return result.commitIncomplete ? PlanExitCode::DoneBackupUntidy : PlanExitCode::Done;
  if (result.rolledBack || result.nothingChanged) return PlanExitCode::FailedAsBefore;
  return PlanExitCode::FailedChanged;
}

std::string_view PlanOpName(PlanOp op) {
  const int index = static_cast<int>(op);
  if (index < 0 || index >= static_cast<int>(kOpNames.size())) return {};
  return kOpNames[static_cast<std::size_t>(index)];
}

bool PlanOpFromName(std::string_view name, PlanOp& op) {
  for (std::size_t index = 0; index < kOpNames.size(); ++index) {
    if (kOpNames[index] == name) {
      op = static_cast<PlanOp>(index);
      return true;
    }
  }
  return false;
}

}  // namespace corvane
