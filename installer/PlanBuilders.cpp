#include "installer/PlanBuilders.h"

#include <utility>
#include <vector>

#include "installer/PlanPaths.h"

namespace corvane {
namespace {

PlanStep Step(PlanOp op, std::string from, std::string to) { return PlanStep{op, std::move(from), std::move(to)}; }

std::string IncomingOf(const std::string& backup) { return backup + std::string(kIncomingSuffix); }

// The displacement of `copies` into backup + ".incoming"/1, /2, ..., each with the
// record of the folder it came from written before it moves, and the commit that turns
// the collection into the kept backup.
void AddBackupSteps(InstallPlan& plan, const std::vector<std::string>& copies, const std::string& backup) {
  const std::string incoming = IncomingOf(backup);
  plan.prepare.push_back(Step(PlanOp::Remove, {}, incoming));
  for (std::size_t index = 0; index < copies.size(); ++index) {
    const std::string folder = JoinPlanPath(incoming, std::to_string(index + 1));
    plan.steps.push_back(Step(PlanOp::Mkdir, {}, folder));
    plan.steps.push_back(Step(PlanOp::Write, ParentPlanPath(copies[index]), JoinPlanPath(folder, kOriginRecordName)));
    plan.steps.push_back(Step(PlanOp::Move, copies[index], JoinPlanPath(folder, LeafName(copies[index]))));
  }
  if (copies.empty()) return;
  plan.commit.push_back(Step(PlanOp::Remove, {}, backup));
  plan.commit.push_back(Step(PlanOp::Move, incoming, backup));
  plan.backup = backup;
}

// Marks the collection once nothing is left to undo but the last step: a plan cut after
// this is finished by the recovery rather than undone.
void AddDoneMarker(InstallPlan& plan, const std::string& backup) {
  if (plan.backup.empty()) return;
  plan.steps.push_back(Step(PlanOp::Mkdir, {}, JoinPlanPath(IncomingOf(backup), kDoneMarkerName)));
}

bool StepsAreSafe(const std::vector<PlanStep>& steps) {
  for (const PlanStep& step : steps) {
    if (!HasSafePaths(step)) return false;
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

InstallPlan WithoutBackupArea(InstallPlan plan) {
  if (!plan.backup.empty()) return {};
  std::erase_if(plan.prepare, [](const PlanStep& step) { return IsBackupEntry(step.to); });
  return plan;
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
  AddDoneMarker(plan, backup);
  plan.steps.push_back(Step(PlanOp::Move, part, plan.installed));
  return KeepIfSafe(std::move(plan));
}

InstallPlan BuildRemovePlan(const std::vector<std::string>& copies, const std::string& backup) {
  InstallPlan plan;
  AddBackupSteps(plan, copies, backup);
  AddDoneMarker(plan, backup);
  return KeepIfSafe(std::move(plan));
}

}  // namespace corvane
