// The removal of everything as a list of steps worked through one at a time: the
// plug-in out of each Illustrator, then (when asked) the Manager itself, which runs
// only once every Illustrator step is done. Plain data and pure functions; the model
// owns the flow on the UI thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/ManagerView.h"

namespace corvane {

enum class RemoveStepKind : int { Illustrator = 0, Manager = 3 };
enum class RemoveStepState : int { Pending = 0, Done = 1, Failed = 2 };

struct RemoveStep {
  RemoveStepKind kind = RemoveStepKind::Illustrator;
  std::string name;  // the Illustrator's display name; empty for the Manager step
  std::string key;   // the Illustrator's installation key; empty for the Manager step
  RemoveStepState state = RemoveStepState::Pending;
  std::string reason;  // UTF-8, set when failed
};

struct RemoveAllFlow {
  bool everything = false;  // the Manager itself goes too
  std::vector<RemoveStep> steps;
};

// What the dialog's buttons follow.
enum class RemoveAllSummary : int { Running = 0, IllustratorFailed = 1, ManagerFailed = 3, AllDone = 4 };

[[nodiscard]] RemoveAllSummary SummaryOf(const RemoveAllFlow& flow);

// The index of the step to run next, or none: pending Illustrator steps first; after a
// failed Illustrator step nothing more; then the first other pending step unless a
// failed step comes before it.
[[nodiscard]] std::optional<std::size_t> NextRemoveStep(const RemoveAllFlow& flow);

// Every failed step becomes pending again, its reason cleared.
void RetryFailedSteps(RemoveAllFlow& flow);

// The dialog's words for the flow as it stands, translated.
struct RemoveAllTexts {
  std::string text;
  std::string warning;  // the failed part, when a step failed
  bool busy = false;
  bool ok = false;  // every step is done
  std::string primaryLabel;
  std::string secondaryLabel;
};

[[nodiscard]] RemoveAllTexts RemoveAllDialogTexts(const RemoveAllFlow& flow, bool running);

// Puts the dialog's words into the result block of the window's notices.
void ShowRemoveAllTexts(const RemoveAllTexts& texts, OperationNotices& notices);

}  // namespace corvane
