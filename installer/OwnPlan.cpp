#include "installer/OwnPlan.h"

#include <vector>

#include "illustrator/PluginSearch.h"
#include "installer/BackupFolder.h"
#include "installer/PlanPaths.h"

namespace corvane {
namespace {

// A backup entry a plan may work on: any but an owner record, which only the claim of
// a backup folder writes.
bool IsPlanBackupEntry(std::string_view path) { return IsBackupEntry(path) && !IsOwnerRecord(path); }

bool IsInsidePlanBackupEntry(std::string_view path) {
  const std::string parent = ParentPlanPath(path);
  return IsPlanBackupEntry(parent) || IsPlanBackupEntry(ParentPlanPath(parent));
}

// A collection committed as the backup folder it was collected for, never as another.
bool CommitsCollection(const PlanStep& step) {
  return IsPlanBackupEntry(step.from) && IsPlanBackupEntry(step.to) &&
         PlanPathKey(step.from) == PlanPathKey(step.to + std::string(kIncomingSuffix));
}

bool IsOwnCopy(const PlanStep& step) {
  const std::string target = LeafName(step.to);
  return IsPluginFileName(LeafName(step.from)) && (target == kPluginFileName || target == kPartFileName);
}

bool IsOwnMove(const PlanStep& step) {
  const std::string source = LeafName(step.from);
  const std::string target = LeafName(step.to);
  const bool intoBackup = IsPluginFileName(source) && target == source && IsInsidePlanBackupEntry(step.to);
  const bool finishesCopy = source == kPartFileName && target == kPluginFileName &&
                            PlanPathKey(ParentPlanPath(step.from)) == PlanPathKey(ParentPlanPath(step.to));
  return intoBackup || CommitsCollection(step) || finishesCopy;
}

// The origin record of a displaced copy: a file of that name in a numbered folder of a
// backup collection.
bool IsOwnRecord(const PlanStep& step) {
  return LeafName(step.to) == kOriginRecordName && IsPlanBackupEntry(ParentPlanPath(ParentPlanPath(step.to)));
}

bool IsOwnStep(const PlanStep& step) {
  if (!HasSafePaths(step)) return false;
  switch (step.op) {
    case PlanOp::Mkdir:
      return true;
    case PlanOp::Copy:
      return IsOwnCopy(step);
    case PlanOp::Move:
      return IsOwnMove(step);
    case PlanOp::Remove:
      return IsPlanBackupEntry(step.to) || LeafName(step.to) == kPartFileName;
    case PlanOp::Write:
      return IsOwnRecord(step);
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
