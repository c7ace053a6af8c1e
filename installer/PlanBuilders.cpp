#include "installer/PlanBuilders.h"

#include <utility>

#include "installer/PlanPaths.h"

namespace corvane {
namespace {

PlanStep Step(PlanOp op, std::string from, std::string to) { return PlanStep{op, std::move(from), std::move(to)}; }

// The displacement of `copies` into backup + ".incoming"/1, /2, ... and its commit.
void AddBackupSteps(InstallPlan& plan, const std::vector<std::string>& copies, const std::string& backup) {
  const std::string incoming = backup + std::string(kIncomingSuffix);
  plan.prepare.push_back(Step(PlanOp::Remove, {}, incoming));
  for (std::size_t index = 0; index < copies.size(); ++index) {
    const std::string folder = JoinPlanPath(incoming, std::to_string(index + 1));
    plan.steps.push_back(Step(PlanOp::Mkdir, {}, folder));
    plan.steps.push_back(Step(PlanOp::Move, copies[index], JoinPlanPath(folder, LeafName(copies[index]))));
  }
  if (copies.empty()) return;
  plan.commit.push_back(Step(PlanOp::Remove, {}, backup));
  plan.commit.push_back(Step(PlanOp::Move, incoming, backup));
  plan.backup = backup;
}

bool StepsAreSafe(const std::vector<PlanStep>& steps) {
  for (const PlanStep& step : steps) {
    if (!IsSafePlanPath(step.to)) return false;
    if (!step.from.empty() && !IsSafePlanPath(step.from)) return false;
  }
  return true;
}

bool IsSafeOrEmpty(const std::string& path) { return path.empty() || IsSafePlanPath(path); }

}  // namespace

InstallPlan KeepIfSafe(InstallPlan plan) {
  const bool safe = StepsAreSafe(plan.prepare) && StepsAreSafe(plan.steps) && StepsAreSafe(plan.commit) &&
                    IsSafeOrEmpty(plan.installed) && IsSafeOrEmpty(plan.backup);
  return safe ? plan : InstallPlan{};
}

InstallPlan BuildInstallPlan(const std::string& source, const std::string& target,
                             const std::vector<std::string>& copies, const std::string& backup) {
  InstallPlan plan;
  AddBackupSteps(plan, copies, backup);
  plan.installed = JoinPlanPath(target, kPluginFileName);
  const std::string part = JoinPlanPath(target, kPartFileName);
  plan.prepare.push_back(Step(PlanOp::Remove, {}, part));
  plan.steps.push_back(Step(PlanOp::Mkdir, {}, target));
  plan.steps.push_back(Step(PlanOp::Copy, source, part));
  plan.steps.push_back(Step(PlanOp::Move, part, plan.installed));
  return KeepIfSafe(std::move(plan));
}

InstallPlan BuildRemovePlan(const std::vector<std::string>& copies, const std::string& backup) {
  InstallPlan plan;
  AddBackupSteps(plan, copies, backup);
  return KeepIfSafe(std::move(plan));
}

}  // namespace corvane
