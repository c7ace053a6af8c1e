// The card rebuild and everything derived from the cards, and the view the page is
// laid out from.
#include <algorithm>

#include "BuildSettings.h"
#include "controller/ManagerState.h"
#include "controller/UpdateNote.h"
#include "i18n/Translate.h"
#include "service/Utf16.h"

namespace corvane {
namespace {

// On Windows, wchar_t holds UTF-16 code units, so each one is copied unchanged as a char16_t
// before conversion.
std::string Utf8Path(const std::wstring& path) {
  std::u16string units;
  units.reserve(path.size());
  for (const wchar_t unit : path) units.push_back(static_cast<char16_t>(unit));
  return Utf16ToUtf8(units);
}

}  // namespace

void ManagerState::RefreshIllustrators() {
  // Cards are rebuilt from discovery on every call, so pointers from FindCard must not be held
  // across this call.
  cards_.clear();
  const ReleaseManifest* release = CurrentRelease();
  for (const DiscoveredIllustrator& found : platform_->DiscoverIllustrators()) {
    cards_.push_back(BuildCard(found, release));
  }

  std::vector<Availability> availabilities;
  std::vector<std::string> names;
  for (const IllustratorCard& card : cards_) {
    availabilities.push_back(card.status.availability);
    names.push_back(card.displayName);
  }
  // The header status is built from the availabilities in card order, and UpdateAll later reads
  // its bulkCards as indices into that same order.
  headerStatus_ = ComposeHeaderStatus(availabilities);
  platform_->RememberExpected(names);
  anyUpdate_ = std::find(availabilities.begin(), availabilities.end(), Availability::UpdateOffered) !=
               availabilities.end();

  // The pruning of notes and the cleanup of the update note need the new cards and anyUpdate_, so
  // they run only after both are set.
  PruneCardNotes();
  ClearStaleUpdateNote();
  if (page_ == ManagerPage::Setup) RecomputeSelection();
  PublishUpdateNote();
}

// A note is stamped with its card's status line at the first refresh after it is set, and it is
// dropped once that line changes or the card disappears. For example, an install note stamped with
// the post-install status line survives later refreshes until the status line of that card
// changes.
void ManagerState::PruneCardNotes() {
  for (auto note = cardNotes_.begin(); note != cardNotes_.end();) {
    const IllustratorCard* card = FindCard(note->first);
    if (card == nullptr || (note->second.statusText && *note->second.statusText != card->status.statusLine)) {
      note = cardNotes_.erase(note);
      continue;
    }
    if (!note->second.statusText) note->second.statusText = card->status.statusLine;
    ++note;
  }
}

void ManagerState::ClearStaleUpdateNote() {
  // Only the two stock texts are cleared, and only when anyUpdate_ now contradicts them. A server
  // message stays.
  if (updateNote_.empty()) return;
  if ((updateNote_ == Translate("An update is ready.") && !anyUpdate_) ||
      (updateNote_ == Translate("Tovalin is up to date.") && anyUpdate_)) {
    updateNote_.clear();
  }
}

// Only installable cards can be selected. Until the user edits the selection, every installable
// card is selected; after an edit, only cards that are still installable and were already selected
// remain.
void ManagerState::RecomputeSelection() {
  std::set<std::string> selection;
  for (const IllustratorCard& card : cards_) {
    if (!IsInstallable(card)) continue;
    if (!selectionEdited_ || selected_.count(card.key) != 0) selection.insert(card.key);
  }
  selected_ = std::move(selection);
}

void ManagerState::PublishUpdateNote() {
  // The note is published only after some release answer has been reached and a data folder is
  // known.
  if (!releaseReached_ || environment_.dataFolder.empty()) return;
  std::vector<UpdateNoteEntry> entries;
  for (const IllustratorCard& card : cards_) {
    entries.push_back({Utf8Path(card.install.exePath), card.pluginVersion, card.status.newVersion,
                       card.status.availability == Availability::UpdateOffered});
  }
  platform_->PublishUpdateNote(environment_.dataFolder, UpdateNoteText(entries));
}

CardState ManagerState::CardStateOf(const IllustratorCard& card) const {
  // A card outside workingOn_ shows its installed state from its plug-in version. A card being
  // worked on shows Removing during removal, and otherwise Updating or Installing according to its
  // button.
  if (workingOn_.count(card.key) == 0) return card.pluginVersion.empty() ? CardState::NotInstalled : CardState::Installed;
  if (work_ == Work::Remove) return CardState::Removing;
  return card.status.buttonKind == CardButton::Update ? CardState::Updating : CardState::Installing;
}

CardView ManagerState::ViewOfCard(std::size_t index) const {
  const IllustratorCard& card = cards_[index];
  CardView view;
  view.key = card.key;
  view.name = card.displayName;
  view.iconPath = Utf8Path(card.install.exePath);
  view.state = CardStateOf(card);
  view.busy = workingOn_.count(card.key) != 0;
  view.statusLines = {card.status.statusLine};
  view.updateTone = card.status.tone == CardTone::UpdateOffered;
  // The cast requires CardButton and CardButtonKind to keep the same values in the same order.
  view.buttonKind = static_cast<CardButtonKind>(card.status.buttonKind);
  view.buttonLabel = CardButtonText(card.status);
  view.buttonEnabled = MayStart(card.status.buttonKind == CardButton::Open ? Action::Open : Action::Install, card.key);
  view.openEnabled = MayStart(Action::Open, card.key);
  view.reinstallEnabled = MayStart(Action::Reinstall, card.key);
  view.removeEnabled = MayStart(Action::Remove, card.key);
  view.pluginPath = Utf8Path(card.pluginPath);
  view.hasMore = !card.pluginPath.empty();
  view.canReinstall = card.status.canReinstall;
  const auto note = cardNotes_.find(card.key);
  // A note with empty text is not shown, even though it remains stored.
  if (note != cardNotes_.end() && !note->second.text.empty()) {
    view.notice = {note->second.text, note->second.tone, note->second.busy};
  }
  const std::vector<OtherCopyNotice> copies = OtherCopyNotices(card.otherCopies);
  if (!copies.empty()) {
    // Only the first notice about another copy is shown on the card.
    const OtherCopyNotice& copy = copies.front();
    view.otherCopy = {copy.message, copy.buttonLabel, copy.detail, copy.folder, copy.file};
  }
  view.selected = selected_.count(card.key) != 0;
  view.selectable = MayStart(Action::ToggleSelection, card.key);
  return view;
}

void ManagerState::FillOperationNotices(ManagerView& view) const {
  if (!closePrompt_) return;
  const ClosePromptTexts texts = closePrompt_->Texts();
  view.notices.promptText = texts.prompt;
  view.notices.waitText = texts.wait;
  view.notices.promptHint = texts.hint;
  view.notices.confirmLabel = texts.confirmLabel;
  view.notices.cancelLabel = texts.cancelLabel;
}

void ManagerState::FillInfoLines(ManagerView& view) const {
  // The release message shows only when no release is available. The flag marks whether the server
  // gave no answer.
  if (!releaseAvailable_ && !releaseMessage_.empty()) view.infoLines.push_back({releaseMessage_, releaseNoAnswer_});
  const bool anyInstalled = std::any_of(cards_.begin(), cards_.end(),
                                        [](const IllustratorCard& card) { return !card.pluginVersion.empty(); });
  if (anyInstalled) view.infoLines.push_back({Translate("In Illustrator, Tovalin is under Window › Tovalin › Tovalin."), false});
}

ManagerView ManagerState::View() const {
  ManagerView view;
  view.page = page_;
  view.managerVersion = build::kManagerVersion;
  for (std::size_t index = 0; index < cards_.size(); ++index) view.installations.push_back(ViewOfCard(index));

  std::vector<std::string> names;
  for (const IllustratorCard& card : cards_) names.push_back(card.displayName);
  const OpenedFrom opened = ComposeOpenedFrom(names, openedFrom_);
  view.openedFrom = opened.card;
  view.openedFromNotice = opened.notice;

  FillOperationNotices(view);
  FillRemoveAll(view);
  FillManagerBanner(view);
  if (OperationRuns()) {
    view.infoNotice = Translate("Do not start Illustrator until this finishes.");
    view.warningNotice = notice_;
  }
  // The busy line's "Cancel" stays, disabled, from the press until the batch ends.
  if (batchStop_) view.stopLabel = Translate("Cancel");
  view.stopEnabled = MayStart(Action::CancelBatch);
  // The bulk button is the main page's; the set-up page has only its own install.
  if (page_ == ManagerPage::Main) view.updateAllLabel = headerStatus_.bulkLabel;
  view.updateAllBlocked = !MayStart(Action::UpdateAll);
  view.removeEverythingEnabled = MayStart(Action::RemoveEverything);
  FillInfoLines(view);
  // Retry appears only after a fetch has finished without a release and while no check is running.
  view.retryVisible = releaseFetched_ && !releaseAvailable_ && !checking_;
  view.checking = checking_;
  view.checkMessage = updateNote_;
  view.emptyMessage = headerStatus_.emptyMessage;
  view.findAgainLabel = headerStatus_.findAgainLabel;
  view.chooseFolderLabel = headerStatus_.chooseFolderLabel;
  view.findError = findError_;

  // The version stays empty when no release is available.
  view.installVersion = releaseAvailable_ ? release_.version : std::string();
  view.installBusy = IsBusy();
  view.installReady = MayStart(Action::InstallSelected);
  return view;
}

}  // namespace corvane
