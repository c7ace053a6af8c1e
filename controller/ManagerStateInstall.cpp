// Install, update and reinstall: the checks and marks on the UI thread, the close-
// Illustrator step, the worker run, and the completions that write each card's note.
#include <algorithm>

#include "controller/InstallNotes.h"
#include "controller/ManagerState.h"
#include "i18n/Translate.h"
#include "releases/ReleaseFileChoice.h"

namespace corvane {
namespace {

constexpr char kWindowsPlatform[] = "win";

DownloadResult MissingResult() {
  DownloadResult result;
  result.kind = DownloadKind::NotPutIn;
  return result;
}

}  // namespace

void ManagerState::Install(int card) {
  if (card < 0 || card >= static_cast<int>(cards_.size()) || !releaseAvailable_ || IsBusy()) return;
  const IllustratorCard& chosen = cards_[static_cast<std::size_t>(card)];
  const std::string key = chosen.key;
  ChangeKind kind = ChangeKind::Install;
  if (reinstallKeys_.count(key) != 0) {
    kind = ChangeKind::Reinstall;
  } else if (chosen.status.availability == Availability::UpdateOffered) {
    kind = ChangeKind::Update;
  }
  RequireIllustratorClosed(kind, {key}, [this, key, kind] {
    const bool update = kind == ChangeKind::Update;
    operationKind_ = update ? 2 : 1;
    InstallNext({key}, update);
  });
}

std::string ManagerState::ReinstallRefusal(const IllustratorCard& card, bool& refused) const {
  refused = true;
  if (card.pluginVersion.empty()) return {};
  if (releaseNoAnswer_) return Translate("Reinstalling needs the internet.");
  if (!releaseAvailable_ || !ChooseReleaseFile(release_, MajorVersion(card.install), kWindowsPlatform)) {
    return Translate("No release to reinstall yet.");
  }
  refused = false;
  return {};
}

void ManagerState::Reinstall(int card) {
  if (card < 0 || card >= static_cast<int>(cards_.size()) || IsBusy()) return;
  const IllustratorCard& chosen = cards_[static_cast<std::size_t>(card)];
  bool refused = false;
  std::string refusal = ReinstallRefusal(chosen, refused);
  if (refused) {
    SetNote(chosen.key, std::move(refusal), true);
    Changed();
    return;
  }
  reinstallKeys_.insert(chosen.key);
  Install(card);
}

void ManagerState::InstallSelected() {
  if (!releaseAvailable_ || IsBusy() || selected_.empty()) return;
  std::vector<std::string> keys;
  for (const IllustratorCard& card : cards_) {
    if (selected_.count(card.key) != 0) keys.push_back(card.key);
  }
  RequireIllustratorClosed(ChangeKind::Install, keys, [this, keys] { InstallBatch(keys, false, true); });
}

void ManagerState::UpdateAll() {
  if (!releaseAvailable_ || IsBusy()) return;
  std::vector<std::string> keys;
  for (const int index : headerStatus_.bulkCards) {
    if (index >= 0 && index < static_cast<int>(cards_.size())) keys.push_back(cards_[static_cast<std::size_t>(index)].key);
  }
  if (keys.empty()) return;
  const bool update = headerStatus_.bulkKind == BulkKind::UpdateAll;
  RequireIllustratorClosed(update ? ChangeKind::Update : ChangeKind::Install, keys,
                           [this, keys, update] { InstallBatch(keys, update, false); });
}

InstallJob ManagerState::MakeInstallJob(const std::vector<IllustratorInstall>& installs, bool setUpFirst) const {
  InstallJob job;
  job.setUpFirst = setUpFirst;
  job.platform = platform_;
  job.environment = environment_;
  job.release = release_;
  job.fetchFirst = platform_->Now() - releaseTime_ > kReleaseFreshSeconds;
  job.installs = installs;
  return job;
}

void ManagerState::InstallNext(std::vector<std::string> keys, bool update) {
  while (!keys.empty()) {
    const std::string key = keys.front();
    keys.erase(keys.begin());
    const IllustratorCard* card = FindCard(key);
    if (card == nullptr) continue;
    currentCard_ = key;
    cardNotes_.erase(key);
    const InstallJob job = MakeInstallJob({card->install});
    Changed();
    RunInBackground<InstallOutcome>(
        callbacks_.post, liveness_.Watch(), [job] { return RunInstallJob(job); },
        [this, key, rest = std::move(keys), update](InstallOutcome outcome) {
          CompleteInstallNext(key, rest, update, std::move(outcome));
        });
    return;
  }
  currentCard_.clear();
  RefreshIllustrators();
  Changed();
}

void ManagerState::ApplyWorkerRelease(const InstallOutcome& outcome) {
  if (!outcome.newRelease) return;
  ReleaseCheck check;
  check.available = true;
  check.manifest = *outcome.newRelease;
  AcceptRelease(std::move(check));
}

void ManagerState::CompleteInstallNext(const std::string& key, std::vector<std::string> rest, bool update,
                                       InstallOutcome outcome) {
  ApplyWorkerRelease(outcome);
  const bool reinstall = reinstallKeys_.erase(key) != 0;
  const DownloadResult result = outcome.results.empty() ? MissingResult() : outcome.results.front();
  if (result.ok) {
    const IllustratorCard* card = FindCard(key);
    const InstallSuccess kind =
        reinstall ? InstallSuccess::Reinstalled : (update ? InstallSuccess::Updated : InstallSuccess::Installed);
    SetNote(key, InstallSuccessText(kind, outcome.version, card != nullptr ? card->displayName : std::string()),
            false);
  } else {
    SetNote(key, InstallFailureText(result), true);
  }
  InstallNext(std::move(rest), update);
}

void ManagerState::InstallBatch(const std::vector<std::string>& keys, bool update, bool setup) {
  if (keys.empty() || IsBusy()) return;
  operationKind_ = update ? 2 : 1;
  std::vector<std::string> worked;
  std::vector<IllustratorInstall> installs;
  for (const std::string& key : keys) {
    const IllustratorCard* card = FindCard(key);
    if (card == nullptr) continue;
    worked.push_back(key);
    installs.push_back(card->install);
    installing_.insert(key);
    cardNotes_.erase(key);
  }
  Changed();
  if (installs.empty()) return;
  RunInBackground<InstallOutcome>(
      callbacks_.post, liveness_.Watch(), [job = MakeInstallJob(installs, setup && setupNeeded_)] {
        return RunInstallJob(job);
      },
      [this, worked, update, setup](InstallOutcome outcome) {
        CompleteInstallBatch(worked, update, setup, std::move(outcome));
      });
}

void ManagerState::CompleteInstallBatch(const std::vector<std::string>& keys, bool update, bool setup,
                                        InstallOutcome outcome) {
  ApplyWorkerRelease(outcome);
  bool anySucceeded = false;
  for (std::size_t index = 0; index < keys.size(); ++index) {
    const DownloadResult result = index < outcome.results.size() ? outcome.results[index] : MissingResult();
    if (!result.ok) {
      SetNote(keys[index], InstallFailureText(result), true);
      continue;
    }
    anySucceeded = true;
    if (setup) continue;
    const InstallSuccess kind = update ? InstallSuccess::Updated : InstallSuccess::Installed;
    SetNote(keys[index], InstallSuccessText(kind, outcome.version, std::string()), false);
  }
  installing_.clear();
  RefreshIllustrators();
  if (setup && anySucceeded) page_ = ManagerPage::Installed;
  Changed();
}

}  // namespace corvane
