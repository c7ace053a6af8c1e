#include "installer/OwnPlan.h"

#include <vector>

#include "illustrator/PluginSearch.h"
#include "installer/PlanPaths.h"

namespace corvane {
namespace {

bool IsOwnCopy(const PlanStep& step) {
  const std::string target = LeafName(step.to);
  return IsPluginFileName(LeafName(step.from)) && (target == kPluginFileName || target == kPartFileName);
}

bool IsOwnMove(const PlanStep& step) {
  const std::string source = LeafName(step.from);
  const std::string target = LeafName(step.to);
  const bool intoBackup = IsPluginFileName(source) && target == source && IsInsideBackupEntry(step.to);
  const bool betweenBackups = IsBackupEntry(step.from) && IsBackupEntry(step.to);
  const bool finishesCopy = source == kPartFileName && target == kPluginFileName &&
                            PlanPathKey(ParentPlanPath(step.from)) == PlanPathKey(ParentPlanPath(step.to));
  return intoBackup || betweenBackups || finishesCopy;
}

bool IsOwnStep(const PlanStep& step) {
  switch (step.op) {
    case PlanOp::Mkdir:
      return IsSafePlanPath(step.to);
    case PlanOp::Copy:
      return IsSafePlanPath(step.from) && IsSafePlanPath(step.to) && IsOwnCopy(step);
    case PlanOp::Move:
      return IsSafePlanPath(step.from) && IsSafePlanPath(step.to) && IsOwnMove(step);
    case PlanOp::Remove:
      return IsSafePlanPath(step.to) && (IsBackupEntry(step.to) || LeafName(step.to) == kPartFileName);
  }
  return false;
}

bool AreOwnSteps(const std::vector<PlanStep>& steps) {
  for (const PlanStep& step : steps) {
    if (!IsOwnStep(step)) return false;
  }
  return true;
}

}  // namespace

bool IsOwnPlan(const InstallPlan& plan) {
  return !plan.steps.empty() && AreOwnSteps(plan.prepare) && AreOwnSteps(plan.steps) && AreOwnSteps(plan.commit);
}

}  // namespace corvane
