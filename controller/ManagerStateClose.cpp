// The close-Illustrator step in front of every change of a plug-in folder: nothing to
// do when none of the Illustrators concerned runs; otherwise the page asks, the
// Manager asks those Illustrators to close and polls every second until none runs,
// and only then the change goes on. Illustrator is never ended by force.
#include <algorithm>

#include "controller/ManagerState.h"

namespace corvane {

void ManagerState::RequireIllustratorClosed(ChangeKind kind, std::vector<std::string> keys,
                                            std::function<void()> then) {
  closeKeys_ = std::move(keys);
  closeThen_ = std::move(then);
  closePrompt_ = std::make_unique<ClosePrompt>(kind);
  Step(closePrompt_->Begin(RunningConcerned()));
}

std::vector<RunningIllustrator> ManagerState::RunningConcerned() {
  std::vector<const IllustratorCard*> concerned;
  std::vector<std::wstring> programs;
  for (const std::string& key : closeKeys_) {
    const IllustratorCard* card = FindCard(key);
    if (card == nullptr) continue;
    concerned.push_back(card);
    programs.push_back(card->install.exePath);
  }
  const std::vector<std::uint32_t> processIds = platform_->RunningProcessIds(programs);
  std::vector<RunningIllustrator> running;
  for (std::size_t index = 0; index < concerned.size(); ++index) {
    if (index < processIds.size() && processIds[index] != 0) {
      running.push_back({concerned[index]->displayName, concerned[index]->key});
    }
  }
  return running;
}

void ManagerState::Step(CloseStep step) {
  if (!closePrompt_) return;
  switch (step) {
    case CloseStep::CloseThem: {
      std::vector<std::wstring> programs;
      for (const std::string& key : closeKeys_) {
        if (const IllustratorCard* card = FindCard(key)) programs.push_back(card->install.exePath);
      }
      for (const std::uint32_t processId : platform_->RunningProcessIds(programs)) {
        platform_->CloseProcessWindows(processId);
      }
      Changed();
      return;
    }
    case CloseStep::Done: {
      if (closePrompt_->State() == CloseState::AllClosed &&
          closePrompt_->Recheck(RunningConcerned()) == CloseStep::StillWaiting) {
        Step(CloseStep::StillWaiting);
        return;
      }
      std::function<void()> then = std::move(closeThen_);
      closeThen_ = nullptr;
      closePrompt_->Reset();
      closePrompt_.reset();
      if (then) then();
      return;
    }
    case CloseStep::Cancelled:
      closePrompt_.reset();
      closeThen_ = nullptr;
      reinstallKeys_.clear();
      // A removal of everything the user called off before any step ran never started.
      if (removeAll_ && !removingAll_ &&
          std::all_of(removeAll_->steps.begin(), removeAll_->steps.end(),
                      [](const RemoveStep& one) { return one.state == RemoveStepState::Pending; })) {
        removeAll_.reset();
      }
      Changed();
      return;
    case CloseStep::Asking:
    case CloseStep::StillWaiting:
    case CloseStep::Nothing:
      Changed();
      return;
  }
}

void ManagerState::CloseAndContinue() {
  if (closePrompt_) Step(closePrompt_->Continue());
}

void ManagerState::CancelClose() {
  if (closePrompt_) Step(closePrompt_->Cancel());
}

void ManagerState::PollClose() {
  if (!closePrompt_ || closePrompt_->State() != CloseState::Waiting) return;
  Step(closePrompt_->Poll(RunningConcerned(), closePrompt_->Polls() + 1));
}

}  // namespace corvane
