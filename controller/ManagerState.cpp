// The model's start, its reactions to openings and window events, the rules for
// closing, and the dispatch of the page's actions.
#include "controller/ManagerState.h"

#include <algorithm>

#include "controller/CardStatus.h"
#include "controller/RemoveAllFlow.h"
#include "i18n/Translate.h"
#include "service/Utf16.h"
#include "support/NormalizePath.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

// Converts UTF-8 to UTF-16 and copies each unit into one wchar_t, so the result compares with the
// program paths held as wide strings.
std::wstring WidePath(std::string_view utf8) {
  const std::u16string units = Utf8ToUtf16(utf8);
  return std::wstring(units.begin(), units.end());
}

}  // namespace

// A copy that is not the installed Manager starts on the set-up page and marks set-up as needed.
ManagerState::ManagerState(const ManagerEnvironment& environment, std::shared_ptr<ManagerPlatform> platform,
                           ManagerCallbacks callbacks)
    : environment_(environment), platform_(std::move(platform)), callbacks_(std::move(callbacks)) {
  setupNeeded_ = !platform_->RunningIsInstalledCopy();
  page_ = setupNeeded_ ? ManagerPage::Setup : ManagerPage::Main;
}

// Old work folders are removed and cut-short installs recovered before the first card rebuild, so
// the cards show plug-in files as recovery left them. A hidden start skips the release fetch, and
// `changed` fires once at the end.
void ManagerState::StartUp(bool hidden) {
  platform_->CleanOldTempFolders();
  for (const IllustratorInstall& install : platform_->FindIllustrators()) platform_->RecoverCutShortInstall(install);
  RefreshIllustrators();
  if (!hidden) FetchRelease({});
  Changed();
}

void ManagerState::StartUp(bool hidden, ManagerOpening opening, const std::string& illustrator) {
  // StartUp already rebuilt the cards, so it goes straight to the private Open rather than Opened,
  // which would rebuild them a second time.
  StartUp(hidden);
  Open(opening, illustrator, hidden);
}

void ManagerState::Opened(ManagerOpening opening, const std::string& illustrator, bool hidden) {
  RefreshIllustrators();
  Open(opening, illustrator, hidden);
}

void ManagerState::Open(ManagerOpening opening, const std::string& illustrator, bool hidden) {
  // A check-only opening keeps the Illustrator recorded by an earlier opening.
  if (opening != ManagerOpening::CheckUpdate) openedFrom_ = illustrator;
  if (opening == ManagerOpening::Update) {
    page_ = ManagerPage::Main;
    CheckForUpdates();
  } else if (opening == ManagerOpening::CheckUpdate) {
    // It returns before calling Changed here. Its completion closes the window only if no later
    // Update cleared neverShown_ and no other completion has already taken the pending flag.
    checkOnlyPending_ = true;
    neverShown_ = hidden;
    FetchRelease([this] {
      if (!checkOnlyPending_) return;
      checkOnlyPending_ = false;
      // Only a window nobody has seen closes itself; one the user opened meanwhile stays.
      if (neverShown_ && callbacks_.closeWindow) callbacks_.closeWindow();
    });
    return;
  }
  Changed();
}

void ManagerState::Update() {
  // From here on, a pending check-only completion no longer closes the window.
  neverShown_ = false;  // the window is shown
  RefreshIllustrators();
  Changed();
}

bool ManagerState::WatchIfDue() {
  std::vector<std::wstring> programs;
  programs.reserve(cards_.size());
  // The ids come back in card order. An answer shorter than the card list counts the missing cards
  // as not running.
  for (const IllustratorCard& card : cards_) programs.push_back(card.install.exePath);
  const std::vector<std::uint32_t> running = platform_->RunningProcessIds(programs);
  for (std::size_t index = 0; index < cards_.size(); ++index) {
    const bool runsNow = index < running.size() && running[index] != 0;
    // The first card whose running state differs triggers one rebuild and ends the scan. For
    // example, a card last seen not running whose id is now 4312 rebuilds the cards and returns
    // true.
    if (runsNow == cards_[index].running) continue;
    RefreshIllustrators();
    Changed();
    return true;
  }
  return false;
}

// Covers the removal of everything too, whose steps run while work_ may be None.
bool ManagerState::OperationRuns() const { return work_ != Work::None || removingAll_; }

// A close prompt still waiting for the user counts as busy even though no folder is being changed.
bool ManagerState::IsBusy() const { return OperationRuns() || (closePrompt_ && closePrompt_->IsPending()); }

bool ManagerState::MayStart(Action action, const std::string& key) const {
  // Stopping is the one thing that needs a batch running, and it is asked only once.
  if (action == Action::CancelBatch) return batchStop_ && !batchStop_->Requested();
  // One operation at a time: nothing starts while a change runs, a close prompt holds
  // one up, or the Manager's own update is on its way to replacing this Manager.
  if (IsBusy() || managerUpdating_) return false;
  const IllustratorCard* card = FindCard(key);
  switch (action) {
    case Action::Install:
      // An install needs a fetched release and a card whose button offers Install or Update.
      return card != nullptr && releaseAvailable_ &&
             (card->status.buttonKind == CardButton::Install || card->status.buttonKind == CardButton::Update);
    case Action::Reinstall:
      return card != nullptr;  // why a reinstall cannot be done now is the card's note
    case Action::Open:
    case Action::Remove:
      return card != nullptr && !card->pluginPath.empty();
    case Action::ToggleSelection:
      // Selection exists only on the set-up page, and only for cards that can still be installed.
      return page_ == ManagerPage::Setup && card != nullptr && IsInstallable(*card);
    case Action::InstallSelected:
      return page_ == ManagerPage::Setup && releaseAvailable_ &&
             std::any_of(cards_.begin(), cards_.end(), [this](const IllustratorCard& one) {
               return selected_.count(one.key) != 0 && IsInstallable(one);
             });
    case Action::UpdateAll:
      // Only on the main page, with a release, and when the header offers a bulk action.
      return page_ == ManagerPage::Main && releaseAvailable_ && headerStatus_.bulkKind != BulkKind::None;
    case Action::RemoveEverything:
      return !removeAll_;
    case Action::RetryRemoveAll:
      // A retry is offered only after the removal of everything failed at an Illustrator or at the
      // Manager.
      return removeAll_ && (SummaryOf(*removeAll_) == RemoveAllSummary::IllustratorFailed ||
                            SummaryOf(*removeAll_) == RemoveAllSummary::ManagerFailed);
    case Action::ManagerUpdate:
      return managerOffer_.offered;
    case Action::CancelBatch:
      return false;  // answered above
  }
  return false;
}

// Only a refusal while an operation runs sets a notice; the removal of everything counts as a
// removal, which is PleaseWaitText kind 3. Other refusals are silent.
bool ManagerState::Allowed(Action action, const std::string& key) {
  if (MayStart(action, key)) return true;
  if (OperationRuns()) {
    notice_ = PleaseWaitText(static_cast<int>(removingAll_ ? Work::Remove : work_));
    Changed();
  }
  return false;
}

// The notes and results of the cards it works on are dropped, so ResultOf returns null for them
// until their completion.
void ManagerState::StartWork(Work work, std::set<std::string> keys) {
  work_ = work;
  workingOn_ = std::move(keys);
  for (const std::string& key : workingOn_) {
    cardNotes_.erase(key);
    results_.erase(key);
  }
}

void ManagerState::EndWork() {
  work_ = Work::None;
  workingOn_.clear();
  batchStop_.reset();
  // The notice stays while a removal-of-everything step still runs.
  if (!OperationRuns()) notice_.clear();
}

// A running operation gives a please-wait notice. A pending close prompt refuses silently through
// IsBusy.
bool ManagerState::CanClose() {
  if (OperationRuns()) {
    notice_ = PleaseWaitText(static_cast<int>(removingAll_ ? Work::Remove : work_));
    Changed();
    return false;
  }
  notice_.clear();
  return !IsBusy();
}

bool ManagerState::ShouldCloseForIllustrator(const std::string& imagePath) const {
  // The Manager stays while busy or checking for updates.
  if (IsBusy() || checking_) return false;
  const std::wstring wanted = NormalizePath(WidePath(imagePath));
  for (const IllustratorCard& card : cards_) {
    // The first card with the same normalized program path decides: it may step aside only when
    // that Illustrator has the plug-in file.
    if (NormalizePath(card.install.exePath) == wanted) return !card.pluginPath.empty();
  }
  return false;
}

// Notes hold text translated in the old language, so they are dropped and the cards and the
// release are fetched again.
void ManagerState::SetLanguage(const std::string& code) {
  platform_->ChooseLanguage(code);
  updateNote_.clear();
  cardNotes_.clear();
  RefreshIllustrators();
  FetchRelease({});
  Changed();
}

void ManagerState::ToggleSelected(const std::string& key) {
  if (!Allowed(Action::ToggleSelection, key)) return;
  // When erase removes nothing the key was not selected, so it is added; a second toggle removes
  // it again.
  if (selected_.erase(key) == 0) selected_.insert(key);
  selectionEdited_ = true;
  Changed();
}

void ManagerState::FindAgain() {
  findError_.clear();
  RefreshIllustrators();
  Changed();
}

void ManagerState::FolderChosen(ChosenFolder chosen) {
  // A chooser closed without a folder keeps any earlier message but still searches again.
  if (chosen == ChosenFolder::Added) findError_.clear();
  if (chosen == ChosenFolder::WithoutIllustrator) findError_ = Translate("That folder has no Adobe Illustrator in it.");
  RefreshIllustrators();
  Changed();
}

void ManagerState::InvokeAction(int action, const std::string& key) {
  switch (action) {
    case kRetryRelease:
      RetryRelease();
      return;
    case kUpdateAll:
      UpdateAll();
      return;
    case kCardAction:
      // The card's current button decides the action; other button kinds do nothing.
      if (const IllustratorCard* card = FindCard(key)) {
        const CardButton button = card->status.buttonKind;
        if (button == CardButton::Install || button == CardButton::Update) Install(key);
        if (button == CardButton::Open) Open(key);
      }
      return;
    case kCheckForUpdates:
      CheckForUpdates();
      return;
    case kToggleSelection:
      ToggleSelected(key);
      return;
    case kInstallSelected:
      InstallSelected();
      return;
    case kDone:
      if (callbacks_.closeWindow) callbacks_.closeWindow();
      return;
    case kConfirmClose:
      CloseAndContinue();
      return;
    case kCancelClose:
      CancelClose();
      return;
    case kReinstall:
      Reinstall(key);
      return;
    case kStopBatch:
      CancelBatch();
      return;
    case kRemoveOne:
      // The confirmation asks first; the removal asks the gate again once confirmed.
      if (MayStart(Action::Remove, key) && callbacks_.confirmRemove) callbacks_.confirmRemove(key);
      return;
    case kRemoveEverything:
      // The empty key asks the confirmation to cover everything.
      if (MayStart(Action::RemoveEverything) && callbacks_.confirmRemove) callbacks_.confirmRemove({});
      return;
    case kUpdateManager:
      ManagerUpdate();
      return;
    case kResultPrimary:
      RemoveAllPrimary();
      return;
    case kResultSecondary:
      RemoveAllSecondary();
      return;
    case kFindAgain:
      FindAgain();
      return;
    // Unknown action numbers are ignored; the window handles its own.
    default:
      return;
  }
}

// The pointer goes into cards_ and lasts only until the next card rebuild.
const IllustratorCard* ManagerState::FindCard(const std::string& key) const {
  const auto found =
      std::find_if(cards_.begin(), cards_.end(), [&key](const IllustratorCard& card) { return card.key == key; });
  return found == cards_.end() ? nullptr : &*found;
}

ManagerState::ReleaseState ManagerState::Release() const {
  ReleaseState state;
  state.fetched = releaseFetched_;
  state.available = releaseAvailable_;
  state.noAnswer = releaseNoAnswer_;
  state.message = releaseMessage_;
  // The version is filled in only when a release is available.
  if (releaseAvailable_) state.version = release_.version;
  return state;
}

// The pointer goes into results_ and lasts until the entry is erased, as StartWork does.
const DownloadResult* ManagerState::ResultOf(const std::string& key) const {
  const auto found = results_.find(key);
  return found == results_.end() ? nullptr : &found->second;
}

// With no prompt object the state is Idle.
CloseState ManagerState::CloseStateNow() const { return closePrompt_ ? closePrompt_->State() : CloseState::Idle; }

const ReleaseManifest* ManagerState::CurrentRelease() const { return releaseAvailable_ ? &release_ : nullptr; }

// Each call replaces the whole note: busy is cleared and the status line it was written for is
// forgotten.
void ManagerState::SetNote(const std::string& key, std::string text, bool error) {
  CardNote& note = cardNotes_[key];
  note.text = std::move(text);
  note.error = error;
  note.tone = error ? NoticeTone::Error : NoticeTone::Success;
  note.busy = false;
  note.statusText.reset();
}

// Builds on SetNote, then swaps its success tone for the info tone and sets busy.
void ManagerState::SetInfoNote(const std::string& key, std::string text, bool busy) {
  SetNote(key, std::move(text), false);
  CardNote& note = cardNotes_[key];
  note.tone = NoticeTone::Info;
  note.busy = busy;
}

// Without a `changed` callback, nothing is told.
void ManagerState::Changed() const {
  if (callbacks_.changed) callbacks_.changed();
}

}  // namespace corvane
