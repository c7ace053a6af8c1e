// Removal: from one Illustrator (the card's Remove) and of everything (the step list
// worked through one step at a time, the Manager itself last).
#include "controller/BatchRemove.h"
#include "controller/InstallNotes.h"
#include "controller/ManagerState.h"
#include "i18n/Translate.h"
#include "support/NormalizePath.h"

namespace corvane {
namespace {

// RemovePlugins is given one installation, so only the first result counts. An empty list becomes
// a result of kind NotPutIn, so the completion still has something to record.
DownloadResult FirstOrMissing(const std::vector<DownloadResult>& results) {
  if (!results.empty()) return results.front();
  DownloadResult missing;
  missing.kind = DownloadKind::NotPutIn;
  return missing;
}

// The text of a successful removal when a copy outside the plug-in folder stays.
std::string RemainingCopyText(const IllustratorCard& card) {
  // The first copy outside the target folder names the folder. An empty return tells
  // CompleteRemoveNow to use its general success text.
  for (const PluginCopy& copy : card.otherCopies) {
    if (!copy.inTarget) {
      return Translate("Tovalin Manager's copy is removed. The copy in {folder} remains.", {{"folder", copy.folder}});
    }
  }
  return {};
}

}  // namespace

void ManagerState::Remove(const std::string& key) {
  // The removal itself runs only as the callback of RequireIllustratorClosed, so it waits until
  // that closing step lets it go.
  if (!Allowed(Action::Remove, key)) return;
  RequireIllustratorClosed(ChangeKind::Remove, {key}, [this, key] { RemoveNow(key); });
}

ManagerState::RemoveQuestion ManagerState::RemoveOneQuestion(const std::string& key) const {
  const IllustratorCard* found = FindCard(key);
  // An unknown key gives an empty question.
  if (found == nullptr) return {};
  const IllustratorCard& chosen = *found;
  // Other Illustrators loading the very same file lose it too.
  std::string others;
  for (const IllustratorCard& other : cards_) {
    // The chosen card itself is skipped, and a chosen card with no plug-in path shares nothing.
    // Example: when cards B and C load A's file, others becomes "B, C".
    if (other.key == chosen.key || chosen.pluginPath.empty() || !SamePath(other.pluginPath, chosen.pluginPath)) continue;
    others += (others.empty() ? "" : ", ") + other.displayName;
  }
  RemoveQuestion question;
  question.instruction = Translate("Remove Tovalin from {illustrator}?", {{"illustrator", chosen.displayName}});
  question.content = Translate("It is moved to the backup folder, not deleted. Install puts it back any time.");
  if (!others.empty()) {
    // The warning about the other Illustrators goes before the general text about the backup.
    question.content = JoinSentences(
        Translate("{others} loads the same copy, so it goes from there too.", {{"others", others}}), question.content);
  }
  return question;
}

std::vector<std::string> ManagerState::NamesWithPlugin() const {
  // Display names of cards with a plug-in path, in card order. The result is empty when none has
  // one.
  std::vector<std::string> names;
  for (const IllustratorCard& card : cards_) {
    if (!card.pluginPath.empty()) names.push_back(card.displayName);
  }
  return names;
}

void ManagerState::RemoveNow(const std::string& key) {
  const IllustratorCard* card = FindCard(key);
  if (card == nullptr) {
    // The card vanished while the prompt waited, so the view is only refreshed and no work starts.
    Changed();
    return;
  }
  // The text is taken from the card as it is now, because the refresh after completion may change
  // or drop the card.
  const std::string successText = RemainingCopyText(*card);
  StartWork(Work::Remove, {key});
  Changed();
  RunInBackground<std::vector<DownloadResult>>(
      callbacks_.startJob, callbacks_.post, liveness_.Watch(),
      [platform = platform_, install = card->install] { return RemovePlugins(*platform, {install}); },
      [this, key, successText](std::vector<DownloadResult> results) {
        CompleteRemoveNow(key, successText, FirstOrMissing(results));
      });
}

void ManagerState::CompleteRemoveNow(const std::string& key, const std::string& successText,
                                     const DownloadResult& result) {
  // The result is kept per key, whether the removal succeeded or failed.
  results_[key] = result;
  if (result.ok) {
    SetNote(key, successText.empty() ? Translate("Removed. The copy is kept in the backup; Install puts it back.")
                                     : successText,
            false);
  } else {
    // The last argument marks the note as an error, unlike the success note above.
    SetNote(key, RemoveFailureText(result), true);
  }
  // Work ends before the refresh, so the refreshed cards are not shown as busy.
  EndWork();
  RefreshIllustrators();
  Changed();
}

void ManagerState::RemoveAllStart(bool everything) {
  if (!Allowed(Action::RemoveEverything)) return;
  // The flow is built and stored before the closing prompt, so the steps exist while it waits.
  // removingAll_ turns true only once Illustrator is closed.
  auto flow = std::make_unique<RemoveAllFlow>();
  flow->everything = everything;
  std::vector<std::string> keys;
  for (const IllustratorCard& card : cards_) {
    if (card.pluginPath.empty()) continue;
    // Example: cards A (with plug-in), B (none) and C (with plug-in) and everything set give the
    // steps A, C, Manager, with the Manager last.
    flow->steps.push_back({RemoveStepKind::Illustrator, card.displayName, card.key, RemoveStepState::Pending, {}});
    keys.push_back(card.key);
  }
  if (everything) flow->steps.push_back({RemoveStepKind::Manager, {}, {}, RemoveStepState::Pending, {}});
  removeAll_ = std::move(flow);
  RequireIllustratorClosed(ChangeKind::RemoveEverything, keys, [this] {
    removingAll_ = true;
    RemoveNext();
  });
}

// RemoveNext runs the steps one after another. Each step ends by calling RemoveNext again,
// directly or from its background completion, until NextRemoveStep finds none.
void ManagerState::RemoveNext() {
  if (!removeAll_) return;
  Changed();
  const std::optional<std::size_t> next = NextRemoveStep(*removeAll_);
  if (!next) {
    // With no step left the run ends and the cards are refreshed, and the dialog shows its
    // summary.
    removingAll_ = false;
    RefreshIllustrators();
    Changed();
    return;
  }
  if (removeAll_->steps[*next].kind == RemoveStepKind::Illustrator) {
    RemoveIllustratorStep(*next);
  } else {
    RemoveManagerStep(*next);
  }
}

// The step's installation is found by its key: two installations may share a name.
void ManagerState::RemoveIllustratorStep(std::size_t step) {
  const std::string key = removeAll_->steps[step].key;
  const IllustratorCard* card = FindCard(key);
  if (card == nullptr) {
    // Nothing is started for a card that is gone, and the walk goes straight on.
    removeAll_->steps[step].state = RemoveStepState::Done;  // that Illustrator is gone, and its plug-in with it
    RemoveNext();
    return;
  }
  StartWork(Work::Remove, {key});
  Changed();
  RunInBackground<std::vector<DownloadResult>>(
      callbacks_.startJob, callbacks_.post, liveness_.Watch(),
      [platform = platform_, install = card->install] { return RemovePlugins(*platform, {install}); },
      [this, step](std::vector<DownloadResult> results) { CompleteRemoveStep(step, FirstOrMissing(results)); });
}

void ManagerState::CompleteRemoveStep(std::size_t step, const DownloadResult& result) {
  // Work ends before any early return, so the busy state is cleared even when the flow is gone.
  EndWork();
  // The flow was dismissed or replaced while the job ran, so the run stops instead of writing into
  // it.
  if (!removeAll_ || step >= removeAll_->steps.size()) {
    removingAll_ = false;
    RefreshIllustrators();
    Changed();
    return;
  }
  RemoveStep& done = removeAll_->steps[step];
  done.state = result.ok ? RemoveStepState::Done : RemoveStepState::Failed;
  // The reason is cleared on success, so a retried step that now succeeds drops its old failure
  // text.
  done.reason = result.ok ? std::string() : RemoveFailureText(result);
  // The refresh comes before the next step, so FindCard there sees the current cards.
  RefreshIllustrators();
  RemoveNext();
}

void ManagerState::RemoveManagerStep(std::size_t step) {
  // This step runs synchronously on the calling thread. Its success is judged by ManagerRemoved
  // afterwards, not by the two calls.
  platform_->RemoveOldStarts();
  platform_->RemoveManager();
  RemoveStep& manager = removeAll_->steps[step];
  if (platform_->ManagerRemoved()) {
    manager.state = RemoveStepState::Done;
  } else {
    manager.state = RemoveStepState::Failed;
    manager.reason = Translate("its line in Apps is still there");
  }
  RemoveNext();
}

void ManagerState::RemoveAllPrimary() {
  if (!Allowed(Action::RetryRemoveAll)) return;
  // The failed steps are prepared again, and the walk restarts at the first step NextRemoveStep
  // picks.
  RetryFailedSteps(*removeAll_);
  removingAll_ = true;
  RemoveNext();
}

void ManagerState::RemoveAllSecondary() {
  // Ignored while steps still run, and without a flow.
  if (!removeAll_ || removingAll_) return;
  const RemoveAllSummary summary = SummaryOf(*removeAll_);
  if (summary == RemoveAllSummary::AllDone) {
    if (callbacks_.closeWindow) callbacks_.closeWindow();
    return;
  }
  if (summary == RemoveAllSummary::ManagerFailed) {
    platform_->ShowManagerFolder();
    return;
  }
  // In any other outcome the dialog is dismissed by dropping the flow.
  removeAll_.reset();
  Changed();
}

void ManagerState::FillRemoveAll(ManagerView& view) const {
  // Nothing is filled while closePrompt_ is set, so the close prompt is not covered.
  if (!removeAll_ || closePrompt_) return;
  const RemoveAllTexts texts = RemoveAllDialogTexts(*removeAll_, removingAll_);
  view.notices.resultPrimaryEnabled = MayStart(Action::RetryRemoveAll);
  ShowRemoveAllTexts(texts, view.notices);
}

}  // namespace corvane
