#include "installer/ApplyPlansWin.h"

#include <algorithm>

#include "illustrator/DiscoveryReadsWin.h"
#include "illustrator/PluginSearch.h"
#include "installer/BackupClaim.h"
#include "installer/BackupFolder.h"
#include "installer/ElevatedRunWin.h"
#include "installer/FileTreeWin.h"
#include "installer/InstallFileSystemWin.h"
#include "installer/PlanBuilders.h"
#include "installer/PlanExchange.h"
#include "installer/PlanExecutor.h"
#include "installer/PlanPaths.h"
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

// The first folder of the plan that is not on a drive (on a network share); empty when
// there is none.
std::string ShareFolderOf(const InstallPlan& plan) {
  for (const std::vector<PlanStep>* phase : {&plan.prepare, &plan.steps, &plan.commit}) {
    for (const PlanStep& step : *phase) {
      for (const std::string* path : {&step.from, &step.to}) {
        if (!path->empty() && !IsDrivePath(*path)) return ParentPlanPath(*path);
      }
    }
  }
  return {};
}

void FailOnShare(DownloadResult& result, const std::string& folder) {
  Fail(result, DownloadKind::RightsOnShare, true);
  result.text = folder;
}

// The plan as the elevated copy can run it: it holds every folder it works in, which it
// can't do on a network share. With the backup folder `backup` on a share, a plan that
// displaces nothing does without the backup area (the caller found no collection to
// clear). Empty, with the result failed, when a folder of the plan stays on a share.
InstallPlan ForElevatedCopy(InstallPlan plan, const std::string& backup, DownloadResult& result) {
  if (IsSharePath(backup)) {
    plan = WithoutBackupArea(std::move(plan));
    if (plan.steps.empty()) {
      FailOnShare(result, ParentPlanPath(backup));
      return {};
    }
  }
  const std::string onShare = ShareFolderOf(plan);
  if (onShare.empty()) return plan;
  FailOnShare(result, onShare);
  return {};
}

// A plan held back for the elevated copy and the backup folder it was made for.
struct HeldPlan {
  InstallPlan plan;
  std::string backup;
  std::string text;  // as written to plan.txt
};

// Runs or holds back the plan of one Illustrator; the plan file when it was held back,
// with the plan in `held`.
std::wstring ApplyOne(const IllustratorInstall& install, const std::wstring& source, const std::wstring& workFolder,
                      const PlanContext& context, DownloadResult& result, HeldPlan& held) {
  // A cut in folders that need administrator rights goes through the elevated copy
  // first, so that the plan below starts from a state that is not cut short.
  static_cast<void>(RecoverCutShortInstall(install, context, /*mayElevate=*/true));
  WinInstallFileSystem fs;
  // Claimed before the plan is made, so that another Illustrator of the same folder name
  // never takes this backup folder for its own.
  const std::string backup = ClaimBackupFolder(context.dataFolder, install, fs);
  // A collection the recovery could not commit holds the only copy of what an earlier
  // plan displaced; a new plan would clear it first.
  if (backup.empty() || fs.Exists(backup + std::string(kIncomingSuffix))) {
    Fail(result, DownloadKind::NotPutIn, true);
    return {};
  }
  static_cast<void>(fs.CreateFolders(BackupRoot(context.dataFolder)));
  MadePlan made = MakePlan(install, source, backup);
  // Read by the download step from the verified archive in memory: every copy, here or
  // in the elevated copy, takes only a file with these bytes, whatever lies at `source`.
  if (!source.empty()) made.plan.sourceSha256 = result.pluginSha256;
  if (made.plan.steps.empty() || workFolder.empty() || (!source.empty() && made.plan.sourceSha256.empty())) {
    Fail(result, DownloadKind::NotPutIn, true);
    return {};
  }
  result.installedPath = WideInstallPath(made.plan.installed);
  if (AllWritable(made.folders, context)) {
    WinInstallFileSystem verifyingFs(made.plan.sourceSha256);
    const PlanResult run = RunPlan(made.plan, verifyingFs);
    result.ok = run.committed;
    if (!result.ok) Fail(result, DownloadKind::NotPutIn, run.nothingChanged || run.rolledBack);
    return {};
  }
  made.plan = ForElevatedCopy(std::move(made.plan), backup, result);
  if (made.plan.steps.empty()) return {};
  const std::wstring planPath = workFolder + L"\\" + std::wstring(kPlanFileName);
  held.text = WritePlanText(made.plan);
  if (!WriteNewFile(planPath, held.text)) {
    Fail(result, DownloadKind::NotPutIn, true);
    return {};
  }
  held.plan = made.plan;
  held.backup = backup;
  return planPath;
}

// True when the plan's collection or its part file is on the disk: the plan got past
// its prepare phase (which removes both) and was not finished or undone.
bool LeftTraces(const HeldPlan& held) {
  WinInstallFileSystem fs;
  if (!held.backup.empty() && fs.Exists(held.backup + std::string(kIncomingSuffix))) return true;
  const std::string& installed = held.plan.installed;
  return !installed.empty() && fs.Exists(JoinPlanPath(ParentPlanPath(installed), kPartFileName));
}

void TakeAnswer(const ElevatedAnswer& answer, bool tracesLeft, DownloadResult& result) {
  if (answer.startFailure != DownloadKind::Ok) {
    Fail(result, answer.startFailure, true);
    return;
  }
  const auto code = static_cast<PlanExitCode>(answer.code);
  result.ok = IsSuccess(code);
  // Without an answer the elevated copy may have died half-way: only the disk tells.
  const bool asBefore = LeavesAsBefore(code) && (answer.answered || !tracesLeft);
  if (!result.ok) Fail(result, DownloadKind::NotPutIn, asBefore);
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
  std::vector<HeldPlan> heldPlans;
  std::vector<std::string> planTexts;
  const std::size_t count = std::min(installs.size(), results.size());
  for (std::size_t index = 0; index < count; ++index) {
    if (results[index].kind != DownloadKind::Ok) continue;
    results[index].ok = false;
    results[index].leftAsBefore = true;
    HeldPlan held;
    std::wstring planPath = ApplyOne(installs[index], Entry(sources, index), Entry(workFolders, index), context,
                                     results[index], held);
    if (planPath.empty()) continue;
    heldBack.push_back(index);
    planPaths.push_back(std::move(planPath));
    planTexts.push_back(held.text);
    heldPlans.push_back(std::move(held));
  }
  if (planPaths.empty()) return;
  const std::vector<ElevatedAnswer> answers = RunElevated(planPaths, planTexts, context);
  for (std::size_t held = 0; held < heldBack.size(); ++held) {
    const std::size_t index = heldBack[held];
    const bool tracesLeft = !answers[held].answered && LeftTraces(heldPlans[held]);
    TakeAnswer(answers[held], tracesLeft, results[index]);
  }
}

}  // namespace corvane
