#include "installer/SafeMove.h"

#include "installer/InstallPlan.h"
#include "installer/PlanPaths.h"

namespace corvane {

bool MoveSafely(InstallFileSystem& fs, const std::string& from, const std::string& to) {
  // The rename first: within one volume it is the whole move, and only a failed one
  // needs to know whether the two are on one volume (asking costs each path an open).
  if (fs.Move(from, to)) return true;
  const std::string folder = ParentPlanPath(to);
  const bool oneFolder = PlanPathKey(ParentPlanPath(from)) == PlanPathKey(folder);
  if (oneFolder || fs.OnOneVolume(from, folder)) return false;  // the rename itself failed
  const std::string moving = JoinPlanPath(folder, kMovingFileName);
  if (!fs.RemoveTree(moving)) return false;
  if (!fs.CopyFlushed(from, moving) || !fs.Move(moving, to)) {
    static_cast<void>(fs.RemoveTree(moving));
    return false;
  }
  if (fs.RemoveTree(from)) return true;
  // The source stayed: the copy goes again, so that the move failed as a whole.
  static_cast<void>(fs.RemoveTree(to));
  return false;
}

}  // namespace corvane
