#include "installer/RecoveryWin.h"

#include "illustrator/DiscoveryReadsWin.h"
#include "illustrator/ProcessSnapshotWin.h"
#include "installer/ElevatedRunWin.h"
#include "installer/FileTreeWin.h"
#include "installer/InstallFileSystemWin.h"
#include "installer/InstallTempFolderWin.h"
#include "installer/PlanConfinement.h"
#include "installer/PlanExchange.h"
#include "installer/PlanText.h"
#include "installer/Recovery.h"
#include "installer/WholeFilesWin.h"

namespace corvane {

namespace {

// The recovery plan run alone by the elevated copy; true when its answer says it
// committed. Its work folder is removed afterwards.
bool RunRecoveryElevated(const InstallPlan& plan, const PlanContext& context) {
  // The elevated copy runs nothing on a network share: no prompt for a plan it refuses.
  if (!IsPlanOnDrives(plan)) return false;
  const std::wstring folder = NewInstallTempFolder();
  if (folder.empty()) return false;
  const std::wstring planPath = folder + L"\\" + std::wstring(kPlanFileName);
  const std::string text = WritePlanText(plan);
  bool committed = false;
  if (WriteNewFile(planPath, text)) {
    const ElevatedAnswer answer = RunElevated({planPath}, {text}, context).front();
    committed = answer.startFailure == DownloadKind::Ok && answer.answered &&
                IsSuccess(static_cast<PlanExitCode>(answer.code));
  }
  static_cast<void>(RemoveTree(folder));
  return committed;
}

}  // namespace

bool RecoverCutShortInstall(const IllustratorInstall& install) {
  return RecoverCutShortInstall(install, ManagerPlanContext(), false);
}

bool RecoverCutShortInstall(const IllustratorInstall& install, const PlanContext& context, bool mayElevate) {
  RecoveryChecks checks;
  checks.dataFolder = context.dataFolder;
  if (checks.dataFolder.empty()) return true;
  checks.illustratorRunning = [&install] { return RunningProcessId(install.exePath) != 0; };
  checks.canWriteFolder = context.canWriteFolder;
  if (mayElevate) checks.runElevated = [&context](const InstallPlan& plan) { return RunRecoveryElevated(plan, context); };
  WinInstallFileSystem fs;
  WinDiscoveryReads reads;  // uncached: every trace is read as it is now
  return RecoverCutShortInstall(install, checks, fs, reads);
}

}  // namespace corvane
