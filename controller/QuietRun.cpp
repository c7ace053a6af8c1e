/*
 * Drives one command-line install, update, removal or status query through ManagerState by
 * polling. Start arms a timer through host_.later, and each Tick first waits for the release to be
 * fetched. Tick then queues the target cards, starts them one at a time and follows each until
 * ManagerState holds its result, answering the close-Illustrator prompt itself. Outcomes gather in
 * settled_ by installation key. Finish hands host_.finished a report from MakeReport, and Abandon
 * builds one when the run is cut short.
 */
#include "controller/QuietRun.h"

#include "controller/InstallNotes.h"

namespace corvane {
namespace {

bool Matches(const IllustratorCard& card, const std::string& target) {
  // kEveryIllustrator matches every card. Any other target matches a card by its displayed name or
  // by its key.
  return target == kEveryIllustrator || card.displayName == target || card.key == target;
}

// What the release offers this card, in the report's words.
std::string OfferedWord(const IllustratorCard& card, bool releaseAvailable) {
  switch (card.status.availability) {
    case Availability::Installable: return "install";
    case Availability::UpdateOffered: return "update";
    case Availability::UpToDate: return "up-to-date";
    case Availability::Unknown: break;
  }
  // A card with Unknown availability is "not-served" when a release exists and "unknown" when none
  // does.
  return releaseAvailable ? "not-served" : "unknown";
}

std::string ReleaseReason(const ManagerState::ReleaseState& release) {
  // The release's own message wins, and after it whether the service answered at all.
  if (!release.message.empty()) return release.message;
  if (release.noAnswer) return "The release service did not answer.";
  return "The release service offers no release.";
}

}  // namespace

QuietRun::QuietRun(ManagerState& state, CommandRequest request, std::string managerVersion, QuietRunHost host)
    : state_(state),
      request_(std::move(request)),
      managerVersion_(std::move(managerVersion)),
      host_(std::move(host)) {}

void QuietRun::Start() { Schedule(); }

void QuietRun::Schedule() {
  // Without a later hook no tick ever runs, so the run never finishes by itself.
  if (!host_.later) return;
  host_.later(kTickMilliseconds, [this, alive = liveness_.Watch()] {
    // The watched liveness token has expired once this QuietRun is gone, and the stale timer then
    // does nothing.
    if (alive.expired()) return;
    Tick();
  });
}

void QuietRun::Tick() {
  if (phase_ == Phase::WaitingForRelease && state_.Release().fetched) {
    phase_ = Phase::Working;
    // Status changes nothing, so it ends as soon as the release is known, with exit Done.
    if (request_.kind == CommandKind::Status) {
      Finish(QuietExit::Done, {});
    } else if (NeedsRelease() && !state_.Release().available) {
      Finish(QuietExit::ReleaseRefused, ReleaseReason(state_.Release()));
    } else {
      ChooseTargets();
      StartNext();
    }
  } else if (phase_ == Phase::Working) {
    Follow();
  }
  // Ticks keep coming until Finish or Abandon sets Finished, which is the only way polling stops.
  if (phase_ != Phase::Finished) Schedule();
}

bool QuietRun::NeedsRelease() const {
  return request_.kind == CommandKind::Install || request_.kind == CommandKind::Update;
}

// The cards the operation concerns, in card order. With "all", a card that the
// operation does not fit is simply not concerned; a card named on its own that does
// not fit is reported as such.
void QuietRun::ChooseTargets() {
  const bool named = request_.target != kEveryIllustrator;
  for (const IllustratorCard& card : state_.Cards()) {
    if (!Matches(card, request_.target)) continue;
    const Availability availability = card.status.availability;
    if (request_.kind == CommandKind::Remove) {
      // A card without a plug-in is queued for nothing. It is reported NothingToRemove only when
      // named by itself.
      if (!card.pluginPath.empty()) {
        queue_.push_back(card.key);
      } else if (named) {
        settled_[card.key] = {IllustratorOutcome::NothingToRemove, {}};
      }
      continue;
    }
    // Install uses IsInstallable, while update requires an actual UpdateOffered.
    const bool wanted = request_.kind == CommandKind::Install ? IsInstallable(card)
                                                              : availability == Availability::UpdateOffered;
    if (wanted) {
      queue_.push_back(card.key);
      // Whether this was an update is kept so that Follow can report Updated rather than
      // Installed.
      updates_[card.key] = availability == Availability::UpdateOffered;
    } else if (availability == Availability::UpToDate) {
      settled_[card.key] = {IllustratorOutcome::UpToDate, {}};
    } else if (named && request_.kind == CommandKind::Install) {
      DownloadResult noFile;
      noFile.kind = DownloadKind::NoFile;
      settled_[card.key] = {IllustratorOutcome::NotServed, InstallFailureText(noFile)};
    }
  }
}

void QuietRun::StartNext() {
  // next_ survives across calls, since Settle advances it and calls back in here, so each queued
  // key is started at most once.
  for (; next_ < queue_.size(); ++next_) {
    const std::string& key = queue_[next_];
    if (!state_.MayStart(request_.kind == CommandKind::Remove ? ManagerState::Action::Remove
                                                              : ManagerState::Action::Install,
                         key)) {
      // A refused start is recorded and the loop moves on, so one blocked card does not stop the
      // rest.
      settled_[key] = {IllustratorOutcome::Failed, "The Manager could not start the change here."};
      continue;
    }
    following_ = true;
    closeTicks_ = 0;
    if (request_.kind == CommandKind::Remove) {
      state_.Remove(key);
    } else {
      state_.Install(key);
    }
    // Follow runs at once in case the change already finished or a prompt is already up. Later
    // ticks continue it.
    Follow();
    return;
  }
  std::vector<IllustratorOutcome> outcomes;
  for (const auto& [key, settled] : settled_) outcomes.push_back(settled.outcome);
  std::string message;
  // Example: target "X" matching no card leaves settled_ empty, so the exit is NothingToDo with a
  // message. A matching card that fits nothing gets no message.
  if (outcomes.empty() && request_.target != kEveryIllustrator) {
    bool found = false;
    for (const IllustratorCard& card : state_.Cards()) found = found || Matches(card, request_.target);
    if (!found) message = "No Illustrator on this computer has that name or key.";
  }
  // The release was checked in Tick before any target was chosen, so the refused flag is false
  // here.
  Finish(ExitCodeFor(outcomes, false), std::move(message));
}

// The started card: the close prompt answered, then its completion awaited.
void QuietRun::Follow() {
  if (!following_ || AnswerClosePrompt()) return;
  // Work still runs, and the next tick looks again.
  if (state_.IsBusy()) return;
  const std::string& key = queue_[next_];
  if (const DownloadResult* result = state_.ResultOf(key)) {
    const bool update = updates_[key];
    const IllustratorOutcome outcome = OutcomeOfResult(*result, request_.kind, update, request_.noElevation);
    std::string reason;
    if (!result->ok) {
      reason = request_.kind == CommandKind::Remove ? RemoveFailureText(*result) : InstallFailureText(*result);
    }
    // The reason for a skipped elevation replaces the generic failure text.
    if (outcome == IllustratorOutcome::ElevationSkipped) reason = "Its plug-in folder needs administrator rights.";
    Settle(outcome, std::move(reason));
  } else if (NeedsRelease() && !state_.Release().available) {
    // The release went while the close prompt waited.
    Settle(IllustratorOutcome::Failed, ReleaseReason(state_.Release()));
  } else {
    // Nothing ran: the close prompt was called off.
    Settle(IllustratorOutcome::Running, "Illustrator was not closed, so it was left alone.");
  }
}

// True while the prompt holds the card up. A quiet run answers it: it asks Illustrator
// to close only when told to, waits a limited time, and otherwise calls the change off.
bool QuietRun::AnswerClosePrompt() {
  const CloseState close = state_.CloseStateNow();
  // No prompt holds the card in these states, so Follow goes on to look for the result.
  if (close == CloseState::Idle || close == CloseState::Done || close == CloseState::Cancelled) return false;
  if (close == CloseState::Asking) {
    if (request_.closeIllustrator) {
      state_.CloseAndContinue();
      // CloseAndContinue may finish at once. The card stays held unless the close state went back
      // to Idle.
      return state_.CloseStateNow() != CloseState::Idle;
    }
    if (!request_.quiet) return true;  // the window shows the prompt to its user
    state_.CancelClose();
    Settle(IllustratorOutcome::Running, "Illustrator runs and was left alone; --close-illustrator asks it to close.");
    // Settle has already moved on to the next card, and true keeps Follow from reading this card's
    // result.
    return true;
  }
  if (!request_.quiet) return true;  // the window polls, and its user may call the wait off
  ++closeTicks_;
  // With N ticks per poll, PollClose runs on ticks N, 2N and so on. After kCloseWaitPolls polls
  // the wait is called off unless it already ended.
  if (closeTicks_ % kTicksPerPoll == 0) state_.PollClose();
  if (closeTicks_ >= kCloseWaitPolls * kTicksPerPoll && state_.CloseStateNow() != CloseState::Idle) {
    state_.CancelClose();
    Settle(IllustratorOutcome::Running, "Illustrator did not close in time, so it was left alone.");
  }
  return true;
}

void QuietRun::Settle(IllustratorOutcome outcome, std::string reason) {
  // This must run only while next_ indexes a queued key. It settles that key, then starts the next
  // one, which may end the run.
  settled_[queue_[next_]] = {outcome, std::move(reason)};
  following_ = false;
  ++next_;
  StartNext();
}

void QuietRun::Finish(QuietExit exit, std::string message) {
  // Finished stops Tick from scheduling again, and following_ false keeps any late Follow from
  // touching the queue.
  phase_ = Phase::Finished;
  following_ = false;
  if (host_.finished) host_.finished(MakeReport(exit, std::move(message)));
}

QuietReport QuietRun::Abandon() {
  // The card being followed sits at next_ and so is counted as left undone and marked Failed with
  // the rest.
  const bool leftUndone = phase_ == Phase::WaitingForRelease || next_ < queue_.size();
  for (std::size_t index = next_; index < queue_.size(); ++index) {
    settled_[queue_[index]] = {IllustratorOutcome::Failed, "The Manager was closed before this Illustrator's turn."};
  }
  std::vector<IllustratorOutcome> outcomes;
  for (const auto& [key, settled] : settled_) outcomes.push_back(settled.outcome);
  phase_ = Phase::Finished;
  following_ = false;
  // Nothing was pending, so the recorded outcomes decide the exit as in a normal run.
  if (!leftUndone) return MakeReport(ExitCodeFor(outcomes, false), {});
  // Closed before the end is no success, even before anything was chosen.
  return MakeReport(QuietExit::PartlyFailed, "The Manager was closed before the operation ended.");
}

QuietReport QuietRun::MakeReport(QuietExit exit, std::string message) const {
  const ManagerState::ReleaseState release = state_.Release();
  QuietReport report;
  report.managerVersion = managerVersion_;
  report.operation = request_.kind;
  report.target = request_.target;
  report.exit = exit;
  report.message = std::move(message);
  report.releaseOffered = release.available;
  report.releaseVersion = release.version;
  // A reason is given only once the release has been fetched and found missing. Before the fetch,
  // release members stay empty.
  if (!release.available && release.fetched) report.releaseReason = ReleaseReason(release);
  // Every card found is reported, not only the targets. A card absent from settled_ keeps
  // Untouched and an empty reason.
  for (const IllustratorCard& card : state_.Cards()) {
    ReportedIllustrator one;
    one.name = card.displayName;
    one.key = card.key;
    one.illustratorVersion = card.install.version;
    one.pluginVersion = card.pluginVersion;
    one.running = card.running;
    one.offered = OfferedWord(card, release.available);
    if (const auto found = settled_.find(card.key); found != settled_.end()) {
      one.outcome = found->second.outcome;
      one.reason = found->second.reason;
    }
    report.illustrators.push_back(std::move(one));
  }
  return report;
}

}  // namespace corvane
