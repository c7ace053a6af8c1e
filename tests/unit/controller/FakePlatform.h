// A computer for the model's tests: Illustrators with or without the plug-in, which of
// them run, what the release service answers, and how each step of an install goes.
// An install that succeeds puts the release's version into that Illustrator, so the
// next rebuild sees it. Worker methods run on the model's worker threads, so every
// member is guarded by one lock.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "controller/ManagerPlatform.h"
#include "i18n/CurrentLanguage.h"

namespace corvane::testing {

// An Illustrator installation as discovery reports it.
// `copy` tells apart several installations of one generation (other folders).
inline DiscoveredIllustrator FoundIllustrator(const std::string& year, const std::string& version,
                                              const std::string& pluginVersion = {}, int copy = 0) {
  // The folder and program path are built from the generation year, so every map in FakePlatform
  // that is keyed by exePath can tell these installations apart.
  DiscoveredIllustrator found;
  found.install.productName = "Adobe Illustrator " + year;
  found.install.version = version;
  found.install.folder = L"C:\\Program Files\\Adobe\\Adobe Illustrator " + std::wstring(year.begin(), year.end());
  // A non-zero copy makes the folder different, for example year "2025" with copy 2 gives
  // "...Adobe Illustrator 2025 copy 2", and the program path and Plug-ins folder derived from it
  // differ too. Copy 0 keeps the plain folder.
  if (copy != 0) found.install.folder += L" copy " + std::to_wstring(copy);
  found.install.exePath = IllustratorProgramPath(found.install.folder);
  found.targetFolder = found.install.folder + L"\\Plug-ins";
  // An empty pluginVersion means no plug-in: pluginFiles stays empty and pluginOwn keeps its
  // default. RemovePlanLocked then answers NotPutIn, and PluginFileVersion finds nothing for this
  // installation.
  if (!pluginVersion.empty()) {
    found.pluginFiles = {found.targetFolder + L"\\Tovalin.aip"};
    found.pluginOwn = true;
    found.pluginVersion = pluginVersion;
  }
  return found;
}

// A release with one Windows archive per generation year given.
inline ReleaseManifest MakeRelease(const std::string& version, const std::vector<std::string>& years) {
  // MakeRelease("1.0.3", {"2025", "2026"}) gives two win files named Tovalin-2025.zip and
  // Tovalin-2026.zip. Each carries the same sha256 string that FetchPluginFile reports for a
  // successful fetch.
  ReleaseManifest release;
  release.version = version;
  for (const std::string& year : years) {
    ReleaseFile file;
    file.illustrator = year;
    file.platform = "win";
    file.name = "Tovalin-" + year + ".zip";
    file.size = 100;
    file.sha256 = std::string(64, 'a');
    file.url = "https://downloads.example/" + file.name;
    release.files.push_back(file);
  }
  return release;
}

// An available release carrying this manifest, as passed to Start or SetReleaseAnswer.
inline ReleaseCheck Accepted(const ReleaseManifest& release) {
  ReleaseCheck check;
  check.available = true;
  check.manifest = release;
  return check;
}

// This is also the default releaseAnswer_, so a fake whose answer was never set answers every
// AskForRelease with no connection and this message.
inline ReleaseCheck NoAnswer() {
  ReleaseCheck check;
  check.noAnswer = true;
  check.message = "No connection to the Tovalin server. Check the internet connection.";
  return check;
}

// FailFetch hands this result back whole. FailPlan copies only kind and leftAsBefore onto the
// running result, so text matters only for fetch failures.
inline DownloadResult Failure(DownloadKind kind, std::string text = {}, bool leftAsBefore = true) {
  DownloadResult result;
  result.kind = kind;
  result.text = std::move(text);
  result.leftAsBefore = leftAsBefore;
  return result;
}

// All per-installation settings (running, startAfterLook, fetch and plan failures, fetched
// versions) are keyed by exePath. Index-based setters use illustrators_.at(index), so
// SetIllustrators must come first, and an index out of range throws.
class FakePlatform final : public ManagerPlatform {
 public:
  // --- What the test sets up (any time; the lock keeps workers consistent) ---
  void SetIllustrators(std::vector<DiscoveredIllustrator> illustrators) {
    const std::lock_guard lock(mutex_);
    illustrators_ = std::move(illustrators);
  }
  // A processId of 0 reads as not running, because RunningLocked answers 0 for an absent path as
  // well.
  void SetRunning(std::size_t index, std::uint32_t processId) {
    const std::lock_guard lock(mutex_);
    running_[illustrators_.at(index).install.exePath] = processId;
  }
  void SetPluginVersion(std::size_t index, const std::string& version) {
    const std::lock_guard lock(mutex_);
    PutPlugin(illustrators_.at(index), version);
  }
  // This Illustrator starts right after the next look at the running processes.
  void StartAfterNextLook(std::size_t index, std::uint32_t processId) {
    // The new id goes live only inside RunningProcessIds, after that call has read the old ids.
    // The look that triggers it still sees the old state, and the next look sees the restart.
    const std::lock_guard lock(mutex_);
    startAfterLook_[illustrators_.at(index).install.exePath] = processId;
  }
  void SetReleaseAnswer(ReleaseCheck answer) {
    const std::lock_guard lock(mutex_);
    releaseAnswer_ = std::move(answer);
  }
  // The download step of this Illustrator ends with `result`.
  void FailFetch(std::size_t index, DownloadResult result) {
    const std::lock_guard lock(mutex_);
    // A second call for the same installation replaces the earlier result. There is no clear for
    // fetch failures, unlike ClearPlanFailure.
    fetchFailures_[illustrators_.at(index).install.exePath] = std::move(result);
  }
  // The plan of this Illustrator ends with `result` (kind and leftAsBefore).
  void FailPlan(std::size_t index, DownloadResult result) {
    const std::lock_guard lock(mutex_);
    planFailures_[illustrators_.at(index).install.exePath] = std::move(result);
  }
  void ClearPlanFailure(std::size_t index) {
    const std::lock_guard lock(mutex_);
    planFailures_.erase(illustrators_.at(index).install.exePath);
  }
  void FailWorkFolders() {
    const std::lock_guard lock(mutex_);
    // Once set, this stays for the fake's life: every later NewWorkFolder returns an empty path.
    workFoldersFail_ = true;
  }
  void SetNow(std::int64_t now) {
    const std::lock_guard lock(mutex_);
    now_ = now;
  }
  // What the next Manager update download gives.
  void SetManagerDownload(ManagerUpdateDownload download) {
    const std::lock_guard lock(mutex_);
    managerDownload_ = std::move(download);
  }
  // The Manager's registry entries stay after RemoveManager.
  void KeepManagerEntries(bool keep) {
    const std::lock_guard lock(mutex_);
    keepManagerEntries_ = keep;
  }
  void FailOpenRequest() {
    const std::lock_guard lock(mutex_);
    openRequestFails_ = true;
  }
  void FailStart() {
    const std::lock_guard lock(mutex_);
    startFails_ = true;
  }
  // The fetch with this number (from 1) asks `stop` to stop and ends as a download
  // ended by that stop does.
  void StopDuringFetch(int fetchNumber, StopRequest* stop) {
    const std::lock_guard lock(mutex_);
    // fetchNumber is compared with fetches_, which counts every fetch since the fake was made, not
    // per batch. The default stopDuringFetch_ of 0 never matches, because fetches_ is already at
    // least 1 when it is compared.
    stopDuringFetch_ = fetchNumber;
    stop_ = stop;
  }
  // The worker waits when it comes to this call ("fetch 1" for the first fetch, "plans"
  // for the install plans) until the test lets it go on: what the user does meanwhile
  // happens in the middle of that step.
  void HoldAt(std::string call) {
    // Only one hold can be set at a time. The name is compared exactly with "plans" or "fetch N",
    // where N is the overall fetch count.
    const std::lock_guard lock(mutex_);
    holdAt_ = std::move(call);
  }
  // Returns once the worker waits at the held call.
  void WaitUntilHeld() {
    // Blocks until WaitIfHeld sets holding_. If no worker ever reaches the held call, this never
    // returns.
    std::unique_lock lock(mutex_);
    held_.wait(lock, [this] { return holding_; });
  }
  void LetGo() {
    const std::lock_guard lock(mutex_);
    // Clearing holdAt_ makes the worker's wait predicate true, and the worker resets holding_
    // itself once it wakes.
    holdAt_.clear();
    held_.notify_all();
  }
  void SetInstalledCopy(bool installed) {
    const std::lock_guard lock(mutex_);
    installedCopy_ = installed;
  }

  // --- What the test reads afterwards ---
  int ReleaseAsks() {
    const std::lock_guard lock(mutex_);
    return releaseAsks_;
  }
  int Fetches() {
    const std::lock_guard lock(mutex_);
    return fetches_;
  }
  int Discoveries() {
    const std::lock_guard lock(mutex_);
    return discoveries_;
  }
  std::vector<std::wstring> Recorded() {
    const std::lock_guard lock(mutex_);
    return recorded_;
  }
  std::vector<std::uint32_t> ClosedProcesses() {
    const std::lock_guard lock(mutex_);
    return closedProcesses_;
  }
  std::optional<std::string> PublishedNote() {
    const std::lock_guard lock(mutex_);
    return note_;
  }
  int SetUps() {
    const std::lock_guard lock(mutex_);
    return setUps_;
  }
  int WorkFoldersLeft() {
    const std::lock_guard lock(mutex_);
    // This counts made and removed folders, not which ones. Zero means as many removals were
    // reported as folders were handed out.
    return workFoldersMade_ - workFoldersRemoved_;
  }
  std::vector<std::wstring> Forgotten() {
    const std::lock_guard lock(mutex_);
    return forgotten_;
  }
  int ManagerDownloads() {
    const std::lock_guard lock(mutex_);
    return managerDownloads_;
  }
  std::vector<std::string> Calls() {
    const std::lock_guard lock(mutex_);
    return calls_;
  }

  // --- ManagerPlatform ---
  bool RunningIsInstalledCopy() override {
    const std::lock_guard lock(mutex_);
    return installedCopy_;
  }
  // Log takes the lock itself, so these overrides must not lock before calling it.
  void CleanOldTempFolders() override { Log("clean"); }
  std::vector<IllustratorInstall> FindIllustrators() override {
    const std::lock_guard lock(mutex_);
    std::vector<IllustratorInstall> installs;
    for (const DiscoveredIllustrator& found : illustrators_) installs.push_back(found.install);
    return installs;
  }
  void RecoverCutShortInstall(const IllustratorInstall& install) override { Log("recover " + install.productName); }
  std::vector<DiscoveredIllustrator> DiscoverIllustrators() override {
    const std::lock_guard lock(mutex_);
    ++discoveries_;
    // The illustrators are copied, so a test that later calls SetRunning or SetPluginVersion does
    // not change a list the model already holds. Process ids are filled in from running_ at the
    // time of this call.
    std::vector<DiscoveredIllustrator> found = illustrators_;
    for (DiscoveredIllustrator& one : found) one.processId = RunningLocked(one.install.exePath);
    calls_.push_back("discover");
    return found;
  }
  std::vector<std::uint32_t> RunningProcessIds(const std::vector<std::wstring>& exePaths) override {
    const std::lock_guard lock(mutex_);
    std::vector<std::uint32_t> ids;
    for (const std::wstring& path : exePaths) ids.push_back(RunningLocked(path));
    // The ids are collected first and pending restarts are applied after. This lets a test make an
    // Illustrator start again between a poll and the recheck that follows it.
    for (const auto& [path, processId] : startAfterLook_) running_[path] = processId;
    startAfterLook_.clear();
    return ids;
  }
  void CloseProcessWindows(std::uint32_t processId) override {
    const std::lock_guard lock(mutex_);
    // A zero id is not recorded, so ClosedProcesses lists only real close requests.
    if (processId != 0) closedProcesses_.push_back(processId);
  }
  void RememberExpected(const std::vector<std::string>&) override {}
  // An empty code falls back to "en".
  void ChooseLanguage(const std::string& code) override { SetCurrentLanguage(code.empty() ? "en" : code); }
  void PublishUpdateNote(const std::string&, const std::string& text) override {
    const std::lock_guard lock(mutex_);
    note_ = text;
  }
  bool WriteOpenRequest(const std::string&, const std::wstring& exePath, std::uint32_t processId) override {
    const std::lock_guard lock(mutex_);
    calls_.push_back("request " + std::to_string(processId));
    static_cast<void>(exePath);
    return !openRequestFails_;
  }
  bool StartOrRaiseIllustrator(const std::wstring&, std::uint32_t processId) override {
    const std::lock_guard lock(mutex_);
    // Logs "raise N" when a process id is given and "start 0" otherwise. Success depends only on
    // FailStart.
    calls_.push_back((processId != 0 ? "raise " : "start ") + std::to_string(processId));
    return !startFails_;
  }
  ManagerUpdateDownload DownloadManagerUpdate(const ManagerEnvironment&, const std::string& url,
                                              const std::string&) override {
    const std::lock_guard lock(mutex_);
    ++managerDownloads_;
    calls_.push_back("download manager " + url);
    return managerDownload_;
  }
  void StartManagerUpdate(const std::wstring&) override { Log("start manager update"); }
  void RemoveOldStarts() override { Log("remove old starts"); }
  void RemoveManager() override { Log("remove manager"); }
  bool ManagerRemoved() override {
    const std::lock_guard lock(mutex_);
    // The answer comes only from KeepManagerEntries, not from whether RemoveManager was called.
    return !keepManagerEntries_;
  }
  void ShowManagerFolder() override { Log("show manager folder"); }
  void ForgetInstall(const IllustratorInstall& install) override {
    const std::lock_guard lock(mutex_);
    forgotten_.push_back(install.exePath);
  }
  bool SetUpManager() override {
    const std::lock_guard lock(mutex_);
    ++setUps_;
    calls_.push_back("setup");
    return true;
  }
  std::int64_t Now() override {
    const std::lock_guard lock(mutex_);
    return now_;
  }
  ReleaseCheck AskForRelease(const ManagerEnvironment&) override {
    const std::lock_guard lock(mutex_);
    ++releaseAsks_;
    return releaseAnswer_;
  }
  std::wstring NewWorkFolder() override {
    const std::lock_guard lock(mutex_);
    // Callers see failure as an empty path.
    if (workFoldersFail_) return {};
    // Pre-increment numbers the folders from 1: the first is "C:\Temp\Tovalin-install-1".
    return L"C:\\Temp\\Tovalin-install-" + std::to_wstring(++workFoldersMade_);
  }
  DownloadResult FetchPluginFile(const ManagerEnvironment&, const ReleaseManifest& manifest,
                                 const IllustratorInstall& install, const std::wstring& workFolder) override {
    // A unique_lock is needed because WaitIfHeld waits on the condition variable with it.
    std::unique_lock lock(mutex_);
    ++fetches_;
    calls_.push_back("fetch " + install.productName);
    // The hold name uses the count after the increment, so "fetch 1" is the first fetch the fake
    // ever saw.
    WaitIfHeld("fetch " + std::to_string(fetches_), lock);
    // When the stop fires, the request is set on stop_ and a Stopped result with default fields
    // comes back. No version is recorded for this installation.
    if (stop_ != nullptr && fetches_ == stopDuringFetch_) {
      stop_->Request();
      DownloadResult stopped;
      stopped.kind = DownloadKind::Stopped;
      return stopped;
    }
    // The version is stored before the failure check, so a failed fetch still leaves one.
    // ApplyPlans reads it only for results that are still Ok.
    fetchedVersion_[install.exePath] = manifest.version;
    const auto failure = fetchFailures_.find(install.exePath);
    if (failure != fetchFailures_.end()) return failure->second;
    DownloadResult result;
    result.pluginFile = workFolder + L"\\unpacked\\Tovalin.aip";
    result.sha256 = std::string(64, 'a');
    return result;
  }
  void ApplyPlans(const std::vector<IllustratorInstall>& installs, const std::vector<std::wstring>& sources,
                  const std::vector<std::wstring>&, std::vector<DownloadResult>& results) override {
    // results runs parallel to installs and sources by index. The fake assumes all three are at
    // least installs.size() long.
    std::unique_lock lock(mutex_);
    calls_.push_back("plans");
    // Holding here lets a test act while the plans are pending. The mutex is released during the
    // wait, so setters still work meanwhile.
    WaitIfHeld("plans", lock);
    for (std::size_t index = 0; index < installs.size(); ++index) {
      DownloadResult& result = results[index];
      // Results already failed at the fetch are left as they are, so a plan failure never
      // overwrites a fetch failure.
      if (result.kind != DownloadKind::Ok) continue;
      const auto failure = planFailures_.find(installs[index].exePath);
      // Only kind and leftAsBefore are taken. For example, Failure(NotPutIn, {}, false) leaves
      // leftAsBefore false so the caller can word the backup case.
      if (failure != planFailures_.end()) {
        result.kind = failure->second.kind;
        result.leftAsBefore = failure->second.leftAsBefore;
        continue;
      }
      // An empty source marks a remove plan rather than an install.
      if (sources[index].empty()) {
        RemovePlanLocked(installs[index], result);
        continue;
      }
      // On success the plug-in is put in with the version this installation last fetched. After a
      // fetch from the 1.0.3 release, the next DiscoverIllustrators reports pluginVersion "1.0.3".
      result.ok = true;
      result.installedPath = installs[index].folder + L"\\Plug-ins\\Tovalin.aip";
      for (DiscoveredIllustrator& found : illustrators_) {
        if (found.install.exePath == installs[index].exePath) PutPlugin(found, fetchedVersion_[found.install.exePath]);
      }
    }
  }
  // Only the first plug-in file of each installation is matched. An unknown path gives an empty
  // version.
  std::string PluginFileVersion(const std::wstring& path) override {
    const std::lock_guard lock(mutex_);
    for (const DiscoveredIllustrator& found : illustrators_) {
      if (!found.pluginFiles.empty() && found.pluginFiles.front() == path) return found.pluginVersion;
    }
    return {};
  }
  void RecordInstall(const IllustratorInstall& install, const std::wstring&, const std::string&,
                     const std::string&) override {
    const std::lock_guard lock(mutex_);
    recorded_.push_back(install.exePath);
  }
  void RemoveWorkFolder(const std::wstring&) override {
    const std::lock_guard lock(mutex_);
    ++workFoldersRemoved_;
  }

 private:
  // Static and lock-free: the caller must already hold mutex_.
  static void PutPlugin(DiscoveredIllustrator& found, const std::string& version) {
    found.pluginFiles = {found.targetFolder + L"\\Tovalin.aip"};
    found.pluginOwn = true;
    found.pluginVersion = version;
  }
  // A remove plan: the plug-in goes into the backup, or nothing to remove.
  void RemovePlanLocked(const IllustratorInstall& install, DownloadResult& result) {
    for (DiscoveredIllustrator& found : illustrators_) {
      if (found.install.exePath != install.exePath) continue;
      if (found.pluginFiles.empty()) break;
      found.pluginFiles.clear();
      found.pluginOwn = false;
      found.pluginVersion.clear();
      result.ok = true;
      return;
    }
    result.kind = DownloadKind::NotPutIn;
  }
  // The caller must hold mutex_. An absent path gives 0, meaning not running.
  std::uint32_t RunningLocked(const std::wstring& exePath) const {
    const auto found = running_.find(exePath);
    return found == running_.end() ? 0 : found->second;
  }
  void Log(const std::string& call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(call);
  }

  // holding_ is set and broadcast so WaitUntilHeld returns. The wait then releases the mutex until
  // LetGo changes holdAt_. holding_ goes back to false only after the worker resumes, under the
  // lock.
  void WaitIfHeld(const std::string& call, std::unique_lock<std::mutex>& lock) {
    if (call != holdAt_) return;
    holding_ = true;
    held_.notify_all();
    held_.wait(lock, [this, &call] { return holdAt_ != call; });
    holding_ = false;
  }

  std::mutex mutex_;
  std::condition_variable held_;
  std::string holdAt_;
  bool holding_ = false;
  std::vector<DiscoveredIllustrator> illustrators_;
  std::map<std::wstring, std::uint32_t> running_;
  std::map<std::wstring, std::uint32_t> startAfterLook_;
  // The default answer means a fake that was never given an answer behaves as offline.
  ReleaseCheck releaseAnswer_ = NoAnswer();
  std::map<std::wstring, DownloadResult> fetchFailures_;
  std::map<std::wstring, DownloadResult> planFailures_;
  std::map<std::wstring, std::string> fetchedVersion_;
  bool workFoldersFail_ = false;
  bool installedCopy_ = true;
  std::int64_t now_ = 1'000'000;
  int releaseAsks_ = 0;
  int fetches_ = 0;
  int stopDuringFetch_ = 0;
  // Not owned here. The test must keep the StopRequest alive until the stopping fetch has run.
  StopRequest* stop_ = nullptr;
  int discoveries_ = 0;
  int setUps_ = 0;
  int workFoldersMade_ = 0;
  int workFoldersRemoved_ = 0;
  std::vector<std::wstring> recorded_;
  std::vector<std::wstring> forgotten_;
  ManagerUpdateDownload managerDownload_;
  int managerDownloads_ = 0;
  bool keepManagerEntries_ = false;
  bool openRequestFails_ = false;
  bool startFails_ = false;
  std::vector<std::uint32_t> closedProcesses_;
  std::optional<std::string> note_;
  std::vector<std::string> calls_;
};

}  // namespace corvane::testing
