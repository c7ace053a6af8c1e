// Install, update and reinstall: the checks and marks on the UI thread, the close-
// Illustrator step, the worker run, and the completions that write each card's note.
#include <algorithm>

#include "controller/InstallNotes.h"
#include "controller/ManagerState.h"
#include "i18n/Translate.h"
#include "releases/ReleaseFileChoice.h"

namespace corvane {
namespace {

// The platform name passed to ChooseReleaseFile, which must find a file for the card's major
// version before a reinstall is allowed.
constexpr char kWindowsPlatform[] = "win";

// Used wherever the worker's outcome holds no result for a key, so that key still gets a result
// stored in results_ and a note of kind NotPutIn.
DownloadResult MissingResult() {
  DownloadResult result;
  result.kind = DownloadKind::NotPutIn;
  return result;
}

}  // namespace

void ManagerState::Install(const std::string& key) {
  // Allowed is trusted to pass only keys that have a card, because the card found here is
  // dereferenced without a null check.
  if (!Allowed(Action::Install, key)) return;
  const IllustratorCard* card = FindCard(key);
  StartInstall(key, card->status.availability == Availability::UpdateOffered ? ChangeKind::Update
                                                                              : ChangeKind::Install);
}

// The close prompt first; once that Illustrator is closed, the one card's install, as
// long as there is still a release to install from.
void ManagerState::StartInstall(const std::string& key, ChangeKind kind) {
  // This continuation runs only once the close step reaches Done. The release is checked again
  // because it may have been withdrawn while the prompt waited.
  RequireIllustratorClosed(kind, {key}, [this, key, kind] {
    if (ReleaseWithdrawn({key})) return;
    InstallOne(key, kind == ChangeKind::Update);
  });
}

// The release can go while the close prompt waits (a check or a retry came back
// without one): then nothing is installed and the cards say why, in the release
// service's own words.
bool ManagerState::ReleaseWithdrawn(const std::vector<std::string>& keys) {
  if (releaseAvailable_) return false;
  // The release service's own message is preferred; the translated fallback is used only when that
  // message is empty.
  const std::string why = releaseMessage_.empty() ? Translate("No release to install yet.") : releaseMessage_;
  for (const std::string& key : keys) {
    if (FindCard(key) != nullptr) SetNote(key, why, true);
  }
  // No install will run, so a pending reinstall mark is dropped here; otherwise a later plain
  // install of that card would be reported as a reinstall.
  reinstallKeys_.clear();
  Changed();
  return true;
}

std::string ManagerState::ReinstallRefusal(const IllustratorCard& card, bool& refused) const {
  // Set before the first return so that every early return counts as a refusal. A card with no
  // plug-in version is refused with empty text. A missing answer is reported before a missing
  // release or a missing file for this major version.
  refused = true;
  if (card.pluginVersion.empty()) return {};
  if (releaseNoAnswer_) return Translate("Reinstalling needs the internet.");
  if (!releaseAvailable_ || !ChooseReleaseFile(release_, MajorVersion(card.install), kWindowsPlatform)) {
    return Translate("No release to reinstall yet.");
  }
  refused = false;
  return {};
}

void ManagerState::Reinstall(const std::string& key) {
  if (!Allowed(Action::Reinstall, key)) return;
  bool refused = false;
  std::string refusal = ReinstallRefusal(*FindCard(key), refused);
  if (refused) {
    SetNote(key, std::move(refusal), true);
    Changed();
    return;
  }
  // CompleteInstallOne reads this mark to report "Reinstalled". It is erased there, or when the
  // card has vanished, and cleared when the prompt is cancelled or the release is withdrawn.
  reinstallKeys_.insert(key);
  StartInstall(key, ChangeKind::Reinstall);
}

void ManagerState::InstallSelected() {
  if (!Allowed(Action::InstallSelected)) return;
  std::vector<std::string> keys;
  // Keys are collected in card order, not in the order the user selected them.
  for (const IllustratorCard& card : cards_) {
    if (selected_.count(card.key) != 0) keys.push_back(card.key);
  }
  RequireIllustratorClosed(ChangeKind::Install, keys, [this, keys] {
    if (!ReleaseWithdrawn(keys)) InstallBatch(keys, false, true);
  });
}

void ManagerState::UpdateAll() {
  if (!Allowed(Action::UpdateAll)) return;
  std::vector<std::string> keys;
  // bulkCards holds indices into cards_ taken from the header status. Indices outside the current
  // card list are skipped, and if none remain nothing is asked.
  for (const int index : headerStatus_.bulkCards) {
    if (index >= 0 && index < static_cast<int>(cards_.size())) keys.push_back(cards_[static_cast<std::size_t>(index)].key);
  }
  if (keys.empty()) return;
  const bool update = headerStatus_.bulkKind == BulkKind::UpdateAll;
  RequireIllustratorClosed(update ? ChangeKind::Update : ChangeKind::Install, keys, [this, keys, update] {
    if (!ReleaseWithdrawn(keys)) InstallBatch(keys, update, false);
  });
}

// A batch the user stopped changed nothing: that is said, not reported as a failure.
void ManagerState::SetFailureNote(const std::string& key, const DownloadResult& result) {
  // A Stopped result becomes an informational note without the error flag; every other failure is
  // marked as an error.
  if (result.kind == DownloadKind::Stopped) {
    SetInfoNote(key, InstallFailureText(result), false);
  } else {
    SetNote(key, InstallFailureText(result), true);
  }
}

void ManagerState::CancelBatch() {
  if (!MayStart(Action::CancelBatch)) return;
  // This only requests a stop on the running job's stop object. The batch still ends through its
  // completion, which writes the notes and calls EndWork.
  batchStop_->Request();
  Changed();
}

InstallJob ManagerState::MakeInstallJob(const std::vector<IllustratorInstall>& installs, bool setUpFirst) const {
  InstallJob job;
  job.setUpFirst = setUpFirst;
  job.platform = platform_;
  job.environment = environment_;
  job.release = release_;
  // The worker fetches the release again first when the last available release is older than
  // kReleaseFreshSeconds. releaseTime_ changes only when a release was available.
  job.fetchFirst = platform_->Now() - releaseTime_ > kReleaseFreshSeconds;
  job.installs = installs;
  return job;
}

void ManagerState::InstallOne(const std::string& key, bool update) {
  const IllustratorCard* card = FindCard(key);
  // The card can vanish between the prompt and the run (a refresh rebuilds cards_). Nothing is
  // started then, and the reinstall mark is dropped.
  if (card == nullptr) {
    reinstallKeys_.erase(key);
    Changed();
    return;
  }
  StartWork(update ? Work::Update : Work::Install, {key});
  const InstallJob job = MakeInstallJob({card->install});
  // Keeping the job's stop object lets CancelBatch reach the worker. Its presence also makes View
  // show the busy line's Cancel label.
  batchStop_ = job.stop;
  Changed();
  RunInBackground<InstallOutcome>(
      callbacks_.startJob, callbacks_.post, liveness_.Watch(), [job] { return RunInstallJob(job); },
      [this, key, update](InstallOutcome outcome) { CompleteInstallOne(key, update, std::move(outcome)); });
}

// A worker that fetched first may bring a newer manifest. It is accepted as available so the state
// matches the release that was installed from.
void ManagerState::ApplyWorkerRelease(const InstallOutcome& outcome) {
  if (!outcome.newRelease) return;
  ReleaseCheck check;
  check.available = true;
  check.manifest = *outcome.newRelease;
  AcceptRelease(std::move(check));
}

void ManagerState::CompleteInstallOne(const std::string& key, bool update, InstallOutcome outcome) {
  ApplyWorkerRelease(outcome);
  // erase returns how many entries it removed, so the reinstall mark is read and cleared in one
  // step.
  const bool reinstall = reinstallKeys_.erase(key) != 0;
  const DownloadResult result = outcome.results.empty() ? MissingResult() : outcome.results.front();
  results_[key] = result;
  if (result.ok) {
    const IllustratorCard* card = FindCard(key);
    const InstallSuccess kind =
        reinstall ? InstallSuccess::Reinstalled : (update ? InstallSuccess::Updated : InstallSuccess::Installed);
    SetNote(key, InstallSuccessText(kind, outcome.version, card != nullptr ? card->displayName : std::string()),
            false);
  } else {
    SetFailureNote(key, result);
  }
  // RefreshIllustrators rebuilds the cards after EndWork, so the new plug-in version shows and the
  // note just written gets stamped with the fresh status line.
  EndWork();
  RefreshIllustrators();
  Changed();
}

void ManagerState::InstallBatch(const std::vector<std::string>& keys, bool update, bool setup) {
  // worked keeps only the keys that still have a card, in the same order as installs. The
  // completion relies on this to match results to keys by position.
  std::vector<std::string> worked;
  std::vector<IllustratorInstall> installs;
  for (const std::string& key : keys) {
    const IllustratorCard* card = FindCard(key);
    if (card == nullptr) continue;
    worked.push_back(key);
    installs.push_back(card->install);
  }
  if (installs.empty()) {
    Changed();
    return;
  }
  StartWork(update ? Work::Update : Work::Install, {worked.begin(), worked.end()});
  // The worker is asked to set up first only for a set-up-page install while setupNeeded_ holds.
  const InstallJob job = MakeInstallJob(installs, setup && setupNeeded_);
  batchStop_ = job.stop;
  Changed();
  RunInBackground<InstallOutcome>(
      callbacks_.startJob, callbacks_.post, liveness_.Watch(), [job] { return RunInstallJob(job); },
      [this, worked, update, setup](InstallOutcome outcome) {
        CompleteInstallBatch(worked, update, setup, std::move(outcome));
      });
}

void ManagerState::CompleteInstallBatch(const std::vector<std::string>& keys, bool update, bool setup,
                                        InstallOutcome outcome) {
  ApplyWorkerRelease(outcome);
  bool anySucceeded = false;
  for (std::size_t index = 0; index < keys.size(); ++index) {
    // Results are matched to keys by position; a key beyond the end of the results gets
    // MissingResult.
    const DownloadResult result = index < outcome.results.size() ? outcome.results[index] : MissingResult();
    results_[keys[index]] = result;
    if (!result.ok) {
      SetFailureNote(keys[index], result);
      continue;
    }
    anySucceeded = true;
    // A set-up batch writes no success notes; instead the page turns to Installed. For example,
    // with two keys of which one succeeds, the page still switches.
    if (setup) continue;
    const InstallSuccess kind = update ? InstallSuccess::Updated : InstallSuccess::Installed;
    SetNote(keys[index], InstallSuccessText(kind, outcome.version, std::string()), false);
  }
  EndWork();
  RefreshIllustrators();
  if (setup && anySucceeded) page_ = ManagerPage::Installed;
  Changed();
}

}  // namespace corvane
