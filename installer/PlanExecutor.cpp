#include "installer/PlanExecutor.h"

#include <string>
#include <vector>

#include "installer/SafeMove.h"

namespace corvane {
namespace {

bool Apply(const PlanStep& step, InstallFileSystem& fs) {
  switch (step.op) {
    case PlanOp::Mkdir:
      return fs.CreateFolders(step.to);
    case PlanOp::Move:
      return MoveSafely(fs, step.from, step.to);
    case PlanOp::Copy:
      return fs.Copy(step.from, step.to);
    case PlanOp::Remove:
      return fs.RemoveTree(step.to);
    case PlanOp::Write:
      return fs.CreateTextFile(step.to, step.from);
  }
  return false;
}

bool WritesTarget(const PlanStep& step) {
  return step.op == PlanOp::Move || step.op == PlanOp::Copy || step.op == PlanOp::Write;
}

// A copy or a write that failed half-way may have left part of its target behind.
bool MayLeavePart(const PlanStep& step) { return step.op == PlanOp::Copy || step.op == PlanOp::Write; }

// The main phase as far as it ran: per step, the SHA-256 of the file a move took away,
// read before it moved.
using MovedDigests = std::vector<std::string>;

// Runs one main step; a move only of a plain file. When a later step's failure would
// undo the move (`undoable`), the digest of the file is read first, for the undo to put
// back those bytes; the last step is never undone, so its file is only checked.
bool ApplyMain(const PlanStep& step, bool undoable, InstallFileSystem& fs, std::string& movedDigest) {
  if (step.op == PlanOp::Move) {
    if (undoable) {
      movedDigest = fs.Sha256Of(step.from);
      if (movedDigest.empty()) return false;
    } else if (!fs.IsPlainFile(step.from)) {
      return false;
    }
  }
  return Apply(step, fs);
}

bool IsLastStep(const std::vector<PlanStep>& steps, std::size_t index) { return index + 1 == steps.size(); }

// Undoes a move by writing, at its old place, a new file with the very bytes that were
// moved away; never by moving back what lies at its new place now (a backup folder that
// anything running as the user can change). What lies there stays when its bytes
// differ, and the undo fails.
bool PutBackVerified(const PlanStep& step, const std::string& digest, InstallFileSystem& fs) {
  if (fs.Exists(step.from)) return false;
  if (!fs.CopyVerified(step.to, step.from, digest)) {
    static_cast<void>(fs.RemoveTree(step.from));  // a partial copy
    return false;
  }
  // Left behind, the copy is one the next recovery finds back in place.
  static_cast<void>(fs.RemoveTree(step.to));
  return true;
}

// Undoes the first `count` main steps, last first. Folders made stay, and nothing that
// was removed can come back. Every undo is tried; false when any of them failed. A
// record that can't be removed stays in the collection, which the next recovery
// clears: it does not make the rollback incomplete.
bool RollBack(const std::vector<PlanStep>& steps, std::size_t count, const MovedDigests& digests,
              InstallFileSystem& fs) {
  bool complete = true;
  for (std::size_t index = count; index-- > 0;) {
    const PlanStep& step = steps[index];
    if (step.op == PlanOp::Move && !PutBackVerified(step, digests[index], fs)) complete = false;
    if (step.op == PlanOp::Copy && !fs.RemoveTree(step.to)) complete = false;
    if (step.op == PlanOp::Write) static_cast<void>(fs.RemoveTree(step.to));
  }
  return complete;
}

// After a complete rollback the plan's collection holds nothing but the folders and
// records it made (its prepare removed any older one): it goes, so that no empty
// collection is left in a folder the next operation would need rights to clear.
void RemoveEmptiedCollection(const InstallPlan& plan, InstallFileSystem& fs) {
  if (plan.backup.empty()) return;
  static_cast<void>(fs.RemoveTree(plan.backup + std::string(kIncomingSuffix)));
}

// Runs the commit steps up to the first failure; false when one failed.
bool RunCommit(const std::vector<PlanStep>& commit, InstallFileSystem& fs) {
  for (const PlanStep& step : commit) {
    if (!Apply(step, fs)) return false;
  }
  return true;
}

}  // namespace

PlanResult RunPlan(const InstallPlan& plan, InstallFileSystem& fs) {
  PlanResult result;
  if (plan.steps.empty()) {
    result.nothingChanged = true;
    return result;
  }
  for (std::size_t index = 0; index < plan.prepare.size(); ++index) {
    if (!Apply(plan.prepare[index], fs)) {
      result.nothingChanged = true;
      result.rolledBack = true;
      result.failedStep = static_cast<int>(index);
      return result;
    }
  }
  MovedDigests digests(plan.steps.size());
  for (std::size_t index = 0; index < plan.steps.size(); ++index) {
    const PlanStep& step = plan.steps[index];
    bool failed = WritesTarget(step) && fs.Exists(step.to);
    if (!failed && !ApplyMain(step, !IsLastStep(plan.steps, index), fs, digests[index])) {
      failed = true;
      if (MayLeavePart(step)) static_cast<void>(fs.RemoveTree(step.to));
    }
    if (failed) {
      result.failedStep = static_cast<int>(index);
      result.rolledBack = RollBack(plan.steps, index, digests, fs);
      if (result.rolledBack) RemoveEmptiedCollection(plan, fs);
      return result;
    }
  }
  result.committed = true;
  result.commitIncomplete = !RunCommit(plan.commit, fs);
  return result;
}

PlanResult RunRecoveryPlan(const InstallPlan& plan, InstallFileSystem& fs) {
  PlanResult result;
  result.committed = true;
  result.rolledBack = true;
  for (const PlanStep& step : plan.prepare) static_cast<void>(Apply(step, fs));
  MovedDigests digests(plan.steps.size());
  for (std::size_t index = 0; index < plan.steps.size(); ++index) {
    const PlanStep& step = plan.steps[index];
    if ((WritesTarget(step) && fs.Exists(step.to)) ||
        !ApplyMain(step, !IsLastStep(plan.steps, index), fs, digests[index])) {
      result.committed = false;
      result.failedStep = static_cast<int>(index);
      result.rolledBack = RollBack(plan.steps, index, digests, fs);
      // The commit was chosen for a complete main phase (it may remove a collection
      // whose copies were all put back): the traces stay for the next recovery.
      return result;
    }
  }
  if (!RunCommit(plan.commit, fs)) {
    result.committed = false;
    result.commitIncomplete = true;
  }
  return result;
}

}  // namespace corvane
