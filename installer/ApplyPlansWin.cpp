#include "installer/ApplyPlansWin.h"

#include <algorithm>

#include "illustrator/DiscoveryReadsWin.h"
#include "illustrator/PluginSearch.h"
#include "installer/BackupFolder.h"
#include "installer/ElevatedRunWin.h"
#include "installer/FileTreeWin.h"
#include "installer/InstallFileSystemWin.h"
#include "installer/PlanBuilders.h"
#include "installer/PlanExchange.h"
#include "installer/PlanExecutor.h"
#include "installer/PlanText.h"
#include "installer/RecoveryWin.h"
#include "installer/WholeFilesWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

std::wstring Entry(const std::vector<std::wstring>& list, std::size_t index) {
  return index < list.size() ? list[index] : std::wstring();
}

void Fail(DownloadResult& result, DownloadKind kind, bool leftAsBefore) {
  result.ok = false;
  result.kind = kind;
  result.leftAsBefore = leftAsBefore;
}

std::wstring FolderOfFile(const std::wstring& path) {
  const std::size_t last = path.find_last_of(L"\\/");
  return last == std::wstring::npos ? std::wstring() : path.substr(0, last);
}

// The plan for one Illustrator and the folders whose write test decides where it runs.
struct MadePlan {
  InstallPlan plan;
  std::vector<std::wstring> folders;
};

MadePlan MakePlan(const IllustratorInstall& install, const std::wstring& source, const std::string& backup) {
  WinDiscoveryReads reads;
  const std::vector<std::wstring> files = FindPluginFiles(install, reads);
  const std::wstring target = PluginTargetFolder(install, files);
  MadePlan made;
  std::vector<std::string> copies;
  for (const std::wstring& copy : PluginCopiesInTarget(files, target)) {
    copies.push_back(WideToUtf8(copy));
    made.folders.push_back(FolderOfFile(copy));
  }
  if (source.empty()) {
    made.plan = BuildRemovePlan(copies, backup);
  } else {
    made.folders.push_back(target);
    made.plan = BuildInstallPlan(WideToUtf8(source), WideToUtf8(target), copies, backup);
  }
  return made;
}

bool AllWritable(const std::vector<std::wstring>& folders, const PlanContext& context) {
  return std::all_of(folders.begin(), folders.end(), [&](const std::wstring& folder) {
    return context.canWriteFolder && context.canWriteFolder(folder);
  });
}

// Runs or holds back the plan of one Illustrator; the plan file when it was held back.
std::wstring ApplyOne(const IllustratorInstall& install, const std::wstring& source, const std::wstring& workFolder,
                      const PlanContext& context, DownloadResult& result) {
  static_cast<void>(RecoverCutShortInstall(install, context));
  WinInstallFileSystem fs;
  const std::string backup = BackupFolder(context.dataFolder, install);
  // A collection the recovery could not commit holds the only copy of what an earlier
  // plan displaced; a new plan would clear it first.
  if (backup.empty() || fs.Exists(backup + std::string(kIncomingSuffix))) {
    Fail(result, DownloadKind::NotPutIn, true);
    return {};
  }
  static_cast<void>(fs.CreateFolders(BackupRoot(context.dataFolder)));
  const MadePlan made = MakePlan(install, source, backup);
  if (made.plan.steps.empty() || workFolder.empty()) {
    Fail(result, DownloadKind::NotPutIn, true);
    return {};
  }
  result.installedPath = WideInstallPath(made.plan.installed);
  if (AllWritable(made.folders, context)) {
    const PlanResult run = RunPlan(made.plan, fs);
    result.ok = run.committed;
    if (!result.ok) Fail(result, DownloadKind::NotPutIn, run.nothingChanged || run.rolledBack);
    return {};
  }
  const std::wstring planPath = workFolder + L"\\" + std::wstring(kPlanFileName);
  if (!WriteNewFile(planPath, WritePlanText(made.plan))) {
    Fail(result, DownloadKind::NotPutIn, true);
    return {};
  }
  return planPath;
}

void TakeAnswer(const ElevatedAnswer& answer, DownloadResult& result) {
  if (answer.startFailure != DownloadKind::Ok) {
    Fail(result, answer.startFailure, true);
    return;
  }
  const auto code = static_cast<PlanExitCode>(answer.code);
  result.ok = IsSuccess(code);
  if (!result.ok) Fail(result, DownloadKind::NotPutIn, LeavesAsBefore(code));
}

}  // namespace

void ApplyPlans(const std::vector<IllustratorInstall>& installs, const std::vector<std::wstring>& sources,
                const std::vector<std::wstring>& workFolders, std::vector<DownloadResult>& results) {
  ApplyPlans(installs, sources, workFolders, results, ManagerPlanContext());
}

void ApplyPlans(const std::vector<IllustratorInstall>& installs, const std::vector<std::wstring>& sources,
                const std::vector<std::wstring>& workFolders, std::vector<DownloadResult>& results,
                const PlanContext& context) {
  std::vector<std::size_t> heldBack;
  std::vector<std::wstring> planPaths;
  const std::size_t count = std::min(installs.size(), results.size());
  for (std::size_t index = 0; index < count; ++index) {
    if (results[index].kind != DownloadKind::Ok) continue;
    results[index].ok = false;
    results[index].leftAsBefore = true;
    std::wstring planPath =
        ApplyOne(installs[index], Entry(sources, index), Entry(workFolders, index), context, results[index]);
    if (planPath.empty()) continue;
    heldBack.push_back(index);
    planPaths.push_back(std::move(planPath));
  }
  if (planPaths.empty()) return;
  const std::vector<ElevatedAnswer> answers = RunElevated(planPaths, context);
  for (std::size_t held = 0; held < heldBack.size(); ++held) TakeAnswer(answers[held], results[heldBack[held]]);
}

}  // namespace corvane
