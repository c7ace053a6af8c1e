#include "installer/RecoveryWin.h"

#include "illustrator/DiscoveryReadsWin.h"
#include "illustrator/ProcessSnapshotWin.h"
#include "installer/InstallFileSystemWin.h"
#include "installer/Recovery.h"

namespace corvane {

bool RecoverCutShortInstall(const IllustratorInstall& install) {
  return RecoverCutShortInstall(install, ManagerPlanContext());
}

bool RecoverCutShortInstall(const IllustratorInstall& install, const PlanContext& context) {
  RecoveryChecks checks;
  checks.dataFolder = context.dataFolder;
  if (checks.dataFolder.empty()) return true;
  checks.illustratorRunning = [&install] { return RunningProcessId(install.exePath) != 0; };
  checks.canWriteFolder = context.canWriteFolder;
  WinInstallFileSystem fs;
  WinDiscoveryReads reads;  // uncached: every trace is read as it is now
  return RecoverCutShortInstall(install, checks, fs, reads);
}

}  // namespace corvane
