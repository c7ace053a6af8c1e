// The release fetch, the user's check for updates and the retry after a failed fetch.
#include "controller/ManagerState.h"
#include "i18n/Translate.h"

namespace corvane {

void ManagerState::FetchRelease(std::function<void()> then) {
  // The worker captures copies of platform_ and environment_, not this. The completion applies the
  // release, rebuilds the cards, and only then runs then.
  RunInBackground<ReleaseCheck>(
      callbacks_.startJob, callbacks_.post, liveness_.Watch(),
      [platform = platform_, environment = environment_] { return platform->AskForRelease(environment); },
      [this, then = std::move(then)](ReleaseCheck check) {
        ApplyRelease(std::move(check));
        if (then) then();
      });
}

void ManagerState::ApplyRelease(ReleaseCheck check) {
  AcceptRelease(std::move(check));
  RefreshIllustrators();
  Changed();
}

void ManagerState::AcceptRelease(ReleaseCheck check) {
  // This stays true once any release or any answer has been seen; a later failed fetch does not
  // reset it.
  releaseReached_ = releaseReached_ || check.available || !check.noAnswer;
  releaseFetched_ = true;
  releaseAvailable_ = check.available;
  release_ = std::move(check.manifest);
  releaseMessage_ = std::move(check.message);
  releaseNoAnswer_ = check.noAnswer;
  // releaseTime_ changes only for an available release and feeds the freshness test in
  // MakeInstallJob.
  if (releaseAvailable_) releaseTime_ = platform_->Now();
  ApplyManagerOffer();
}

void ManagerState::CheckForUpdates() {
  checkTime_ = platform_->Now();
  checking_ = true;
  // Each check gets a new round number, so the timer of an earlier check does not clear this
  // check's note.
  ++checkRound_;
  updateNote_.clear();
  Changed();
  FetchRelease([this] { FinishCheck(); });
}

void ManagerState::FinishCheck() {
  checking_ = false;
  // The first match wins: no answer, then the server's message, then an offered update, then up to
  // date. If none matches, no note is set and no timer starts.
  if (releaseNoAnswer_) {
    updateNote_ = Translate("The server did not answer. Try again when you are online.");
  } else if (!releaseMessage_.empty()) {
    updateNote_ = releaseMessage_;
  } else if (anyUpdate_) {
    updateNote_ = Translate("An update is ready.");
  } else if (releaseAvailable_) {
    updateNote_ = Translate("Tovalin is up to date.");
  }
  Changed();
  if (updateNote_.empty() || !callbacks_.postDelayed) return;
  // The note of this check goes; a later check's note, even with the same words, stays
  // its own full time.
  callbacks_.postDelayed(kCheckNoteMilliseconds, [this, alive = liveness_.Watch(), round = checkRound_] {
    if (alive.expired() || checkRound_ != round) return;
    updateNote_.clear();
    Changed();
  });
}

void ManagerState::RetryRelease() {
  // A retry shows no checking state and no note; it only refetches and repaints.
  checkTime_ = platform_->Now();
  FetchRelease([this] { Changed(); });
}

}  // namespace corvane
