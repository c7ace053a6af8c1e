// The request to close Illustrator before a change of its plug-in folder: which
// Illustrators still run, whether the user has been asked or the Manager now waits for
// them, and the texts the page shows meanwhile. A state machine without side effects;
// the model acts on the step codes its transitions answer. UI thread.
#pragma once

#include <string>
#include <vector>

namespace corvane {

// What the change will do; it picks the prompt's wording.
enum class ChangeKind : int { Install = 0, Update = 1, Reinstall = 2, Remove = 3, RemoveEverything = 4 };

enum class CloseState : int { Idle = 0, Asking = 1, Waiting = 2, AllClosed = 3, Done = 4, Cancelled = 5 };

enum class CloseStep : int { Nothing, Asking, CloseThem, StillWaiting, Done, Cancelled };

struct RunningIllustrator {
  std::string displayName;
  std::string key;  // InstallKey

  friend bool operator==(const RunningIllustrator&, const RunningIllustrator&) = default;
};

struct ClosePromptTexts {
  std::string prompt;        // while asking
  std::string wait;          // while waiting
  std::string hint;          // while waiting long
  std::string confirmLabel;  // while asking
  std::string cancelLabel;   // while asking or waiting
};

class ClosePrompt {
 public:
  // Polls after which the page adds the hint that Illustrator is still open.
  static constexpr int kHintAfterPolls = 59;

  explicit ClosePrompt(ChangeKind kind) : kind_(kind) {}

  // The Illustrators concerned that run now: Asking, or Done (all closed) with none.
  CloseStep Begin(std::vector<RunningIllustrator> running);
  // "Close and continue": only while asking.
  CloseStep Continue();
  // "Cancel": while asking, waiting or all closed.
  CloseStep Cancel();
  // One poll while waiting: StillWaiting with some still running, Done with none.
  CloseStep Poll(std::vector<RunningIllustrator> running, int count);
  // The look just before the change goes on: with some running again, the wait goes
  // on for them (StillWaiting); otherwise Done, and the prompt is finished.
  CloseStep Recheck(std::vector<RunningIllustrator> running);
  void Reset();

  [[nodiscard]] CloseState State() const { return state_; }
  [[nodiscard]] ChangeKind Kind() const { return kind_; }
  [[nodiscard]] const std::vector<RunningIllustrator>& StillRunning() const { return stillRunning_; }
  [[nodiscard]] const std::vector<RunningIllustrator>& FirstRunning() const { return firstRunning_; }
  // Polls of the current wait.
  [[nodiscard]] int Polls() const { return polls_; }
  // True while the prompt holds up an operation (asking to all closed).
  [[nodiscard]] bool IsPending() const;
  // The texts for the page in the current language; all empty outside asking and waiting.
  [[nodiscard]] ClosePromptTexts Texts() const;

 private:
  void TakeRunning(std::vector<RunningIllustrator> running);

  ChangeKind kind_;
  CloseState state_ = CloseState::Idle;
  std::vector<RunningIllustrator> stillRunning_;
  std::vector<RunningIllustrator> firstRunning_;
  int polls_ = 0;
};

}  // namespace corvane
