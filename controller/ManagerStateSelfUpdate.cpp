// The Manager's own update: the offer from every accepted release, the banner, and
// the download that must be verified before the new Manager is started.
#include "BuildSettings.h"
#include "controller/ManagerState.h"
#include "i18n/Translate.h"
#include "support/ErrorCodes.h"

namespace corvane {

void ManagerState::ApplyManagerOffer() {
  managerOffer_ = ComputeManagerOffer(CurrentRelease(), build::kManagerVersion, environment_.serviceBaseAddress,
                                      environment_.downloadHost);
  if (managerOffer_.offered) return;
  managerUpdating_ = false;
  managerUpdateMessage_.clear();
  managerUpdateCode_.clear();
}

void ManagerState::ManagerUpdate() {
  if (!Allowed(Action::ManagerUpdate)) return;
  managerUpdating_ = true;
  managerUpdateMessage_.clear();
  managerUpdateCode_.clear();
  Changed();
  RunInBackground<ManagerUpdateDownload>(
      callbacks_.startJob, callbacks_.post, liveness_.Watch(),
      [platform = platform_, environment = environment_, url = managerOffer_.url, sha256 = managerOffer_.sha256] {
        return platform->DownloadManagerUpdate(environment, url, sha256);
      },
      [this](ManagerUpdateDownload download) { CompleteManagerUpdate(download); });
}

void ManagerState::CompleteManagerUpdate(const ManagerUpdateDownload& download) {
  if (download.result == ManagerUpdateResult::Updated && !download.path.empty()) {
    // Only a file that was verified and written whole gets here; the running Manager
    // steps aside for it and stays marked as updating until it has closed.
    platform_->StartManagerUpdate(download.path);
    if (callbacks_.closeWindow) callbacks_.closeWindow();
    return;
  }
  managerUpdating_ = false;
  if (download.result == ManagerUpdateResult::NotVerified) {
    managerUpdateMessage_ =
        Translate("Could not verify the update.") + " " + Translate("The version you have keeps working.");
    managerUpdateCode_ = ErrorCodeLine(ErrorCode::UpdateSig);
  } else if (download.result == ManagerUpdateResult::NotWritten) {
    managerUpdateMessage_ =
        Translate("The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.");
    managerUpdateCode_ = ErrorCodeLine(ErrorCode::UpdateDownload);
  } else {
    managerUpdateMessage_ = Translate("The download did not come. Check the internet connection and try again.");
    managerUpdateCode_ = ErrorCodeLine(ErrorCode::UpdateDownload);
  }
  Changed();
}

void ManagerState::FillManagerBanner(ManagerView& view) const {
  if (!managerOffer_.offered) return;
  if (managerUpdating_) {
    view.managerNotice = Translate("Updating...");
    view.managerBusy = true;
  } else if (!managerUpdateMessage_.empty()) {
    view.managerNotice = managerUpdateMessage_;
    view.managerError = managerUpdateCode_;
  } else {
    view.managerNotice = managerOffer_.message;
    view.managerButtonLabel = managerOffer_.button;
    view.managerButtonEnabled = MayStart(Action::ManagerUpdate);
  }
}

}  // namespace corvane
