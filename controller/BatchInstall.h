// The worker side of an install or update: for a list of Illustrators, the plug-in
// file of the release is fetched into a work folder of each, the install plans run
// for all whose download succeeded, the installs are recorded, and the work folders
// are removed. Blocking; runs on the operation's worker thread and touches only its
// arguments.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "controller/ManagerEnvironment.h"
#include "controller/ManagerPlatform.h"
#include "illustrator/IllustratorInstall.h"
#include "installer/DownloadResult.h"
#include "releases/ReleaseCheck.h"
#include "releases/ReleaseManifest.h"
#include "service/DownloadLimits.h"

namespace corvane {

// Everything the worker gets, copied on the UI thread.
struct InstallJob {
  std::shared_ptr<ManagerPlatform> platform;
  ManagerEnvironment environment;
  ReleaseManifest release;
  bool fetchFirst = false;  // ask the release service again before downloading
  bool setUpFirst = false;  // copy the Manager into its installed place before anything else
  std::vector<IllustratorInstall> installs;
  // Set from any thread to stop the batch at its next safe point; the UI keeps a copy.
  std::shared_ptr<StopRequest> stop = std::make_shared<StopRequest>();
};

struct InstallOutcome {
  std::optional<ReleaseManifest> newRelease;  // a release the worker accepted itself
  std::string version;                        // the version of the release that was used
  std::vector<DownloadResult> results;        // parallel to the job's installs
  bool stopped = false;                       // the stop was requested and no plan ran
};

// One result per installation, in order; a failure of one does not stop the others.
// A result that is not ok always carries a failure kind other than Ok.
// `stop` is honoured only where it leaves every Illustrator as it was: before each
// fetch, inside a download, and before the plans run. Once the plans run they finish.
// A stop that came in time makes every result that no plan completed Stopped.
[[nodiscard]] std::vector<DownloadResult> InstallPlugins(ManagerPlatform& platform,
                                                         const ManagerEnvironment& environment,
                                                         const ReleaseManifest& release,
                                                         const std::vector<IllustratorInstall>& installs,
                                                         const StopRequest& stop = StopRequest());

// The whole worker run: the Manager's set-up and the release asked for again when the
// job says so, then InstallPlugins with the release in use. `stopped` tells a batch
// that ended by the job's stop request; no Illustrator was changed then.
[[nodiscard]] InstallOutcome RunInstallJob(const InstallJob& job);

}  // namespace corvane
