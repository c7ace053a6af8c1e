/*
 * Installs a release's plug-in into a list of Illustrators in three passes over index-aligned
 * vectors. The first pass fetches each file into its own new work folder. The second hands the
 * file paths, folders and results to the platform's plans in one call, unless a stop has come by
 * then. The third records every result that came back ok and removes every work folder.
 * RunInstallJob prepares the Manager and the release first when the job asks, then calls
 * InstallPlugins and reports whether the batch ended by a stop.
 */
#include "controller/BatchInstall.h"

#include <algorithm>

namespace corvane {
namespace {

// Only `kind` is set; every other field keeps what DownloadResult's default constructor gives it.
DownloadResult FailedAs(DownloadKind kind) {
  DownloadResult result;
  result.kind = kind;
  return result;
}

DownloadResult WithoutWorkFolder() { return FailedAs(DownloadKind::NotPutIn); }

// A stop before the plans: what was fetched is dropped, so nothing is changed anywhere.
void MarkStopped(std::vector<DownloadResult>& results) {
  for (DownloadResult& result : results) {
    // Only fetched results are replaced, and the fresh value drops their plug-in file and
    // checksum; earlier failures keep their own kind.
    if (result.kind == DownloadKind::Ok) result = FailedAs(DownloadKind::Stopped);
  }
}

// A result the plans never completed (no plan ran for it) is a failure that left
// everything as it was, never a silent success.
void MarkUnfinished(std::vector<DownloadResult>& results) {
  for (DownloadResult& result : results) {
    // Not ok but still kind Ok means the fetch worked and no plan set `ok`. For example, a
    // download that succeeded when the plans were skipped becomes NotPutIn with leftAsBefore.
    if (!result.ok && result.kind == DownloadKind::Ok) {
      result.kind = DownloadKind::NotPutIn;
      result.leftAsBefore = true;
    }
  }
}

}  // namespace

std::vector<DownloadResult> InstallPlugins(ManagerPlatform& platform, const ManagerEnvironment& environment,
                                           const ReleaseManifest& release,
                                           const std::vector<IllustratorInstall>& installs, const StopRequest& stop) {
  std::vector<std::wstring> workFolders;
  std::vector<std::wstring> sources;
  std::vector<DownloadResult> results;
  for (const IllustratorInstall& install : installs) {
    // Empty placeholders keep `sources`, `workFolders` and `results` aligned with `installs` by
    // index, so a stop part-way through needs no index bookkeeping.
    if (stop.Requested()) {
      sources.emplace_back();
      workFolders.emplace_back();
      results.push_back(FailedAs(DownloadKind::Stopped));
      continue;
    }
    std::wstring folder = platform.NewWorkFolder();
    DownloadResult result = folder.empty() ? WithoutWorkFolder()
                                           : platform.FetchPluginFileUnlessStopped(environment, release, install,
                                                                                   folder, stop);
    // The source is empty for a failed fetch, so no failed download hands a file path to the
    // plans.
    sources.push_back(result.kind == DownloadKind::Ok ? result.pluginFile : std::wstring());
    workFolders.push_back(std::move(folder));
    results.push_back(std::move(result));
  }
  // Checked again after the loop, so a stop that arrives during the last fetch still keeps the
  // plans from running.
  if (stop.Requested()) {
    MarkStopped(results);
  } else {
    platform.ApplyPlans(installs, sources, workFolders, results);
  }
  // Guards the loop below: if the plans left fewer results than installs, the missing ones are
  // filled as NotPutIn, and any extra ones are cut.
  results.resize(installs.size(), WithoutWorkFolder());
  for (std::size_t index = 0; index < installs.size(); ++index) {
    const DownloadResult& result = results[index];
    // Only a result the plans marked ok is recorded, with the version read from the file at its
    // installed path.
    if (!result.ok) continue;
    platform.RecordInstall(installs[index], result.installedPath, platform.PluginFileVersion(result.installedPath),
                           result.sha256);
  }
  // Runs for stopped and failed entries too; only indices that never got a folder are skipped.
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
  // A release fetched by the worker takes precedence over the one the job carried, and its version
  // is reported back.
  const ReleaseManifest& release = outcome.newRelease ? *outcome.newRelease : job.release;
  outcome.version = release.version;
  // A shared default for a job without a stop object; nothing in this code ever requests a stop on
  // it.
  static const StopRequest kNeverStopped;
  const StopRequest& stop = job.stop ? *job.stop : kNeverStopped;
  outcome.results = InstallPlugins(*job.platform, job.environment, release, job.installs, stop);
  // Stopped results come only from a stop honoured before the plans, so none ran.
  outcome.stopped = std::any_of(outcome.results.begin(), outcome.results.end(),
                                [](const DownloadResult& result) { return result.kind == DownloadKind::Stopped; });
  return outcome;
}

}  // namespace corvane
