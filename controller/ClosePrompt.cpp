/*
 * Tracks the request to close running Illustrators before a change and composes the texts for each
 * stage. Begin starts the prompt in Asking, or in AllClosed when none run. Continue moves Asking
 * to Waiting, Poll moves Waiting to AllClosed once the list is empty, and Recheck moves AllClosed
 * to Done or back to Waiting. A call made in the wrong state returns Nothing and changes nothing,
 * so the caller must follow this order, including Recheck after a Begin that found none running.
 */
#include "controller/ClosePrompt.h"

#include "i18n/Translate.h"

namespace corvane {
namespace {

std::string Names(const std::vector<RunningIllustrator>& running) {
  std::vector<std::string> names;
  names.reserve(running.size());
  for (const RunningIllustrator& illustrator : running) names.push_back(illustrator.displayName);
  // Every name in the running list is joined into one display text for the {illustrator}
  // placeholder.
  return JoinList(names);
}

std::string PromptText(ChangeKind kind, const std::string& names) {
  const TextParams params{{"illustrator", names}};
  switch (kind) {
    case ChangeKind::Install:
      return Translate("Close {illustrator} to install Tovalin. Save your files first.", params);
    case ChangeKind::Update:
      return Translate("Close {illustrator} to update Tovalin. Save your files first.", params);
    case ChangeKind::Reinstall:
      return Translate("Close {illustrator} to reinstall Tovalin. Save your files first.", params);
    case ChangeKind::Remove:
    case ChangeKind::RemoveEverything:
      break;
  }
  // Remove and RemoveEverything share the removal wording.
  return Translate("Close {illustrator} to remove Tovalin. Save your files first.", params);
}

}  // namespace

void ClosePrompt::TakeRunning(std::vector<RunningIllustrator> running) {
  // `firstRunning_` keeps the list as Begin or Recheck took it, while Poll replaces only
  // `stillRunning_`.
  firstRunning_ = running;
  stillRunning_ = std::move(running);
  polls_ = 0;
}

CloseStep ClosePrompt::Begin(std::vector<RunningIllustrator> running) {
  TakeRunning(std::move(running));
  if (stillRunning_.empty()) {
    state_ = CloseState::AllClosed;
    return CloseStep::Done;
  }
  state_ = CloseState::Asking;
  return CloseStep::Asking;
}

CloseStep ClosePrompt::Continue() {
  if (state_ != CloseState::Asking) return CloseStep::Nothing;
  state_ = CloseState::Waiting;
  // Each wait starts its poll count from zero, so the hint never carries over from an earlier
  // wait.
  polls_ = 0;
  return CloseStep::CloseThem;
}

CloseStep ClosePrompt::Cancel() {
  // A prompt that is already Cancelled answers Cancelled again rather than Nothing.
  if (state_ == CloseState::Idle || state_ == CloseState::Done) return CloseStep::Nothing;
  state_ = CloseState::Cancelled;
  return CloseStep::Cancelled;
}

CloseStep ClosePrompt::Poll(std::vector<RunningIllustrator> running, int count) {
  if (state_ != CloseState::Waiting) return CloseStep::Nothing;
  stillRunning_ = std::move(running);
  // The count comes from the caller and is not incremented here.
  polls_ = count;
  if (!stillRunning_.empty()) return CloseStep::StillWaiting;
  state_ = CloseState::AllClosed;
  return CloseStep::Done;
}

CloseStep ClosePrompt::Recheck(std::vector<RunningIllustrator> running) {
  if (state_ != CloseState::AllClosed) return CloseStep::Nothing;
  if (!running.empty()) {
    // Illustrators that started again restart the wait with a new first list and zero polls.
    TakeRunning(std::move(running));
    state_ = CloseState::Waiting;
    return CloseStep::StillWaiting;
  }
  state_ = CloseState::Done;
  return CloseStep::Done;
}

void ClosePrompt::Reset() {
  stillRunning_.clear();
  firstRunning_.clear();
  polls_ = 0;
  state_ = CloseState::Idle;
}

bool ClosePrompt::IsPending() const {
  // Done still counts as pending; only Idle and Cancelled release the operation.
  return state_ == CloseState::Asking || state_ == CloseState::Waiting || state_ == CloseState::AllClosed ||
         state_ == CloseState::Done;
}

ClosePromptTexts ClosePrompt::Texts() const {
  ClosePromptTexts texts;
  const std::string names = Names(stillRunning_);
  if (state_ == CloseState::Asking) {
    texts.prompt = PromptText(kind_, names);
    texts.confirmLabel = Translate("Close and continue");
    texts.cancelLabel = Translate("Cancel");
  } else if (state_ == CloseState::Waiting) {
    texts.wait = Translate(
        "Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.",
        {{"illustrator", names}});
    // With kHintAfterPolls at 59, the hint first appears at poll 60.
    if (polls_ > kHintAfterPolls) texts.hint = Translate("Illustrator is still open - finish in Illustrator, or Cancel.");
    texts.cancelLabel = Translate("Cancel");
  }
  return texts;
}

}  // namespace corvane
