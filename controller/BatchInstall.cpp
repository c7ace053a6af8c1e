#include "controller/BatchInstall.h"

namespace corvane {
namespace {

DownloadResult WithoutWorkFolder() {
  DownloadResult result;
  result.kind = DownloadKind::NotPutIn;
  return result;
}

// A result the plans never completed (no plan ran for it) is a failure that left
// everything as it was, never a silent success.
void MarkUnfinished(std::vector<DownloadResult>& results) {
  for (DownloadResult& result : results) {
    if (!result.ok && result.kind == DownloadKind::Ok) {
      result.kind = DownloadKind::NotPutIn;
      result.leftAsBefore = true;
    }
  }
}

}  // namespace

std::vector<DownloadResult> InstallPlugins(ManagerPlatform& platform, const ManagerEnvironment& environment,
                                           const ReleaseManifest& release,
                                           const std::vector<IllustratorInstall>& installs) {
  std::vector<std::wstring> workFolders;
  std::vector<std::wstring> sources;
  std::vector<DownloadResult> results;
  for (const IllustratorInstall& install : installs) {
    std::wstring folder = platform.NewWorkFolder();
    DownloadResult result =
        folder.empty() ? WithoutWorkFolder() : platform.FetchPluginFile(environment, release, install, folder);
    sources.push_back(result.kind == DownloadKind::Ok ? result.pluginFile : std::wstring());
    workFolders.push_back(std::move(folder));
    results.push_back(std::move(result));
  }
  platform.ApplyPlans(installs, sources, workFolders, results);
  results.resize(installs.size(), WithoutWorkFolder());
  for (std::size_t index = 0; index < installs.size(); ++index) {
    const DownloadResult& result = results[index];
    if (!result.ok) continue;
    platform.RecordInstall(installs[index], result.installedPath, platform.PluginFileVersion(result.installedPath),
                           result.sha256);
  }
  for (const std::wstring& folder : workFolders) {
    if (!folder.empty()) platform.RemoveWorkFolder(folder);
  }
  MarkUnfinished(results);
  return results;
}

InstallOutcome RunInstallJob(const InstallJob& job) {
  InstallOutcome outcome;
  // Whether set-up worked does not matter to the install.
  if (job.setUpFirst) static_cast<void>(job.platform->SetUpManager());
  if (job.fetchFirst) {
    ReleaseCheck check = job.platform->AskForRelease(job.environment);
    if (check.available) outcome.newRelease = std::move(check.manifest);
  }
  const ReleaseManifest& release = outcome.newRelease ? *outcome.newRelease : job.release;
  outcome.version = release.version;
  outcome.results = InstallPlugins(*job.platform, job.environment, release, job.installs);
  return outcome;
}

}  // namespace corvane
