// A command-line operation ("--install", "--update all", "--remove", "--status") run
// through the model exactly as the page's buttons run it: one card at a time through
// ManagerState's own actions, so the same gate, release checks, close prompt, plans and
// records apply. Answers the close prompt for nobody (leaves a running Illustrator
// alone unless asked to close it), follows each operation to its completion and
// reports what happened with the exit code. UI thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "controller/BackgroundJob.h"
#include "controller/CommandRequest.h"
#include "controller/ManagerState.h"
#include "controller/QuietOutcome.h"
#include "controller/QuietReport.h"

namespace corvane {

struct QuietRunHost {
  // Runs `call` once on the UI thread after `milliseconds`.
  std::function<void(unsigned milliseconds, std::function<void()> call)> later;
  // The operation has ended; called once, with the report (its exit code included).
  std::function<void(const QuietReport& report)> finished;
};

class QuietRun {
 public:
  static constexpr unsigned kTickMilliseconds = 250;
  // How often a wait for Illustrator to close looks again, in ticks (one second).
  static constexpr int kTicksPerPoll = 4;
  // How long a quiet run waits for an Illustrator it asked to close, in polls.
  static constexpr int kCloseWaitPolls = 120;

  // `state` must outlive the run; its StartUp has run or runs before the first tick.
  QuietRun(ManagerState& state, CommandRequest request, std::string managerVersion, QuietRunHost host);
  QuietRun(const QuietRun&) = delete;
  QuietRun& operator=(const QuietRun&) = delete;

  // Starts looking at the model every tick.
  void Start();
  [[nodiscard]] bool Finished() const { return phase_ == Phase::Finished; }
  // The window is going away before the end: the Illustrators not done yet are reported
  // as not done, and the report of what is known is returned.
  [[nodiscard]] QuietReport Abandon();

 private:
  enum class Phase { WaitingForRelease, Working, Finished };
  struct Settled {
    IllustratorOutcome outcome = IllustratorOutcome::Untouched;
    std::string reason;
  };

  void Schedule();
  void Tick();
  [[nodiscard]] bool NeedsRelease() const;
  void ChooseTargets();
  void StartNext();
  void Follow();
  [[nodiscard]] bool AnswerClosePrompt();
  void Settle(IllustratorOutcome outcome, std::string reason);
  void Finish(QuietExit exit, std::string message);
  [[nodiscard]] QuietReport MakeReport(QuietExit exit, std::string message) const;

  ManagerState& state_;
  CommandRequest request_;
  std::string managerVersion_;
  QuietRunHost host_;
  LivenessToken liveness_;

  Phase phase_ = Phase::WaitingForRelease;
  std::vector<std::string> queue_;  // installation keys, in card order
  std::map<std::string, bool> updates_;  // key: its install is an update
  std::size_t next_ = 0;
  bool following_ = false;  // queue_[next_] has been started
  int closeTicks_ = 0;
  std::map<std::string, Settled> settled_;
};

}  // namespace corvane
