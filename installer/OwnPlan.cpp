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

bool IsLowerHexDigest(std::string_view text) {
  constexpr std::size_t kSha256HexLength = 64;
  if (text.size() != kSha256HexLength) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// A copy is only ever of the verified plug-in file, so the plan must say which bytes
// that file has; the copy itself checks them.
bool IsOwnCopy(const PlanStep& step, const InstallPlan& plan) {
  const std::string target = LeafName(step.to);
  return IsPluginFileName(LeafName(step.from)) && (target == kPluginFileName || target == kPartFileName) &&
         IsLowerHexDigest(plan.sourceSha256);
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

bool IsOwnStep(const PlanStep& step, const InstallPlan& plan) {
  // The elevated copy holds the folders it works in, which it can only do on a drive.
  if (!HasSafePaths(step) || !HasDrivePaths(step)) return false;
  switch (step.op) {
    case PlanOp::Mkdir:
      return true;
    case PlanOp::Copy:
      return IsOwnCopy(step, plan);
    case PlanOp::Move:
      return IsOwnMove(step);
    case PlanOp::Remove:
      return IsPlanBackupEntry(step.to) || LeafName(step.to) == kPartFileName || LeafName(step.to) == kMovingFileName;
    case PlanOp::Write:
      return IsOwnRecord(step);
  }
  return false;
}

bool AreOwnSteps(const std::vector<PlanStep>& steps, const InstallPlan& plan) {
  for (const PlanStep& step : steps) {
    if (!IsOwnStep(step, plan)) return false;
  }
  return true;
}

}  // namespace

bool IsOwnPlan(const InstallPlan& plan) {
  const bool hasWork = plan.recovery ? !plan.Empty() : !plan.steps.empty();
  return hasWork && AreOwnSteps(plan.prepare, plan) && AreOwnSteps(plan.steps, plan) &&
         AreOwnSteps(plan.commit, plan);
}

}  // namespace corvane
