/*
 * Removes the plug-in from a list of Illustrators with one batch of remove plans. The running
 * check is done once, for all executables, before any work folder is made. A running Illustrator
 * gets no folder and fails at once. After the plans run, each committed result drops its install
 * record, and each result no plan completed becomes an unchanged NotPutIn.
 */
#include "controller/BatchRemove.h"

#include <string>

namespace corvane {
namespace {

DownloadResult FailedAs(DownloadKind kind, std::string text = {}) {
  DownloadResult result;
  result.kind = kind;
  result.text = std::move(text);
  return result;
}

}  // namespace

std::vector<DownloadResult> RemovePlugins(ManagerPlatform& platform, const std::vector<IllustratorInstall>& installs) {
  std::vector<std::wstring> programs;
  for (const IllustratorInstall& install : installs) programs.push_back(install.exePath);
  const std::vector<std::uint32_t> running = platform.RunningProcessIds(programs);

  std::vector<DownloadResult> results;
  std::vector<std::wstring> workFolders;
  for (std::size_t index = 0; index < installs.size(); ++index) {
    std::wstring folder;
    // `running` may be shorter than `installs`; an index past its end, or an id of 0, counts as
    // not running.
    if (index < running.size() && running[index] != 0) {
      results.push_back(FailedAs(DownloadKind::IllustratorRunning, DisplayName(installs[index])));
    } else {
      folder = platform.NewWorkFolder();
      results.push_back(folder.empty() ? FailedAs(DownloadKind::NotPutIn) : DownloadResult{});
    }
    workFolders.push_back(std::move(folder));
  }
  // No sources: every plan is a remove plan.
  platform.ApplyPlans(installs, std::vector<std::wstring>(installs.size()), workFolders, results);

  // Pads any results the plans did not return with NotPutIn failures, so the loop below can index
  // every install.
  results.resize(installs.size(), FailedAs(DownloadKind::NotPutIn));
  for (std::size_t index = 0; index < installs.size(); ++index) {
    DownloadResult& result = results[index];
    if (result.ok) {
      platform.ForgetInstall(installs[index]);
    } else if (result.kind == DownloadKind::Ok) {
      // No plan completed it: nothing was moved.
      result.kind = DownloadKind::NotPutIn;
      result.leftAsBefore = true;
    }
  }
  return results;
}

}  // namespace corvane
