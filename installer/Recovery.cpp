#include "installer/Recovery.h"

#include <algorithm>

#include "illustrator/PathText.h"
#include "illustrator/PluginSearch.h"
#include "illustrator/PreferencesSearch.h"
#include "installer/BackupFolder.h"
#include "installer/PlanExecutor.h"
#include "installer/RecoveryPlan.h"

namespace corvane {
namespace {

RecoveryTarget TargetOf(const IllustratorInstall& install, const std::string& dataFolder, DiscoveryReads& reads) {
  RecoveryTarget target;
  target.pluginsFolder = JoinPath(install.folder, L"Plug-ins");
  target.pluginFolders = AdditionalPluginFolders(install, reads);
  target.pluginFolders.push_back(target.pluginsFolder);
  target.backup = BackupFolder(dataFolder, install);
  return target;
}

bool CanFix(const RecoveryTarget& target, const RecoveryChecks& checks, DiscoveryReads& reads) {
  if (!checks.illustratorRunning || checks.illustratorRunning()) return false;
  return std::all_of(target.pluginFolders.begin(), target.pluginFolders.end(), [&](const std::wstring& folder) {
    return reads.KindOf(folder) == PathKind::Missing || (checks.canWriteFolder && checks.canWriteFolder(folder));
  });
}

}  // namespace

bool RecoverCutShortInstall(const IllustratorInstall& install, const RecoveryChecks& checks, InstallFileSystem& fs,
                            DiscoveryReads& reads) {
  if (checks.dataFolder.empty()) return true;
  const RecoveryTarget target = TargetOf(install, checks.dataFolder, reads);
  const RecoveryTraces traces = ReadRecoveryTraces(target, reads);
  if (!traces.CutShort()) return true;
  const bool canFix = CanFix(target, checks, reads);
  const bool pluginFileFound = !canFix || traces.backedUp.empty() || !FindPluginFiles(install, reads).empty();
  const InstallPlan plan = BuildRecoveryPlan(target, traces, canFix, pluginFileFound);
  if (plan.Empty()) return true;
  return RunRecoveryPlan(plan, fs).committed;
}

}  // namespace corvane
