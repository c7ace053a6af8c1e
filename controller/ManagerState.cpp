#include "controller/ManagerState.h"

#include "BuildSettings.h"

namespace corvane {

ManagerState::ManagerState(const ManagerEnvironment& environment, ManagerCallbacks callbacks)
    : environment_(environment), callbacks_(std::move(callbacks)) {}

void ManagerState::StartUp(bool /*hidden*/) {}

void ManagerState::Opened(ManagerOpening opening, const std::string& illustrator, bool hidden) {
  if (opening != ManagerOpening::CheckUpdate) openedFrom_ = illustrator;
  if (opening == ManagerOpening::CheckUpdate && hidden && callbacks_.closeWindow) {
    // Nothing to check yet: a hidden check closes as soon as its (empty) work is done.
    callbacks_.closeWindow();
  }
  if (callbacks_.changed) callbacks_.changed();
}

void ManagerState::Update() { RefreshIllustrators(); }

void ManagerState::RefreshIllustrators() {}

bool ManagerState::ShouldCloseForIllustrator(const std::string& /*imagePath*/) const {
  // Without cards no Illustrator is known to have the plug-in: the window stays.
  return false;
}

void ManagerState::WatchIfDue() {}

void ManagerState::PollClose() {}

bool ManagerState::IsBusy() const { return operationKind_ != 0; }

bool ManagerState::CanClose() { return !IsBusy(); }

ManagerView ManagerState::View() const {
  ManagerView view;
  view.page = page_;
  view.managerVersion = build::kManagerVersion;
  return view;
}

void ManagerState::InvokeAction(int /*action*/, int /*param*/) {}

}  // namespace corvane
