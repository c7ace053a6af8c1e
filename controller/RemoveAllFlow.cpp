/*
 * Works through a remove-everything flow held as a list of steps. SummaryOf ranks the steps'
 * states into one summary. NextRemoveStep picks the step to run, and RetryFailedSteps puts failed
 * steps back in line. RemoveAllDialogTexts turns the summary and the names of finished
 * Illustrators into the dialog's translated words and button labels. ShowRemoveAllTexts copies
 * those words into the window's notices, so the caller runs a step, updates its state, then asks
 * again for texts and the next step.
 */
#include "controller/RemoveAllFlow.h"

#include <algorithm>
#include <string_view>

#include "i18n/Translate.h"

namespace corvane {
namespace {

// A reason is a whole sentence with its own full stop; inside the parentheses of the
// list, which ends with a stop of its own, it goes without it.
std::string WithoutFinalStop(std::string sentence) {
  // Checks the ASCII full stop and two full-width stops; for example "Access denied." becomes
  // "Access denied".
  for (const std::string_view stop : {std::string_view("."), std::string_view("\u3002"), std::string_view("\uFF0E")}) {
    if (sentence.size() >= stop.size() && sentence.compare(sentence.size() - stop.size(), stop.size(), stop) == 0) {
      sentence.resize(sentence.size() - stop.size());
      // Only one stop is removed, so an ending of "..." keeps two of its dots.
      break;
    }
  }
  return sentence;
}

bool IsIllustratorStep(const RemoveStep& step) { return step.kind == RemoveStepKind::Illustrator; }

bool AnyStep(const RemoveAllFlow& flow, RemoveStepKind kind, RemoveStepState state) {
  return std::any_of(flow.steps.begin(), flow.steps.end(),
                     [kind, state](const RemoveStep& step) { return step.kind == kind && step.state == state; });
}

std::vector<std::string> NamesOfDone(const RemoveAllFlow& flow) {
  std::vector<std::string> names;
  for (const RemoveStep& step : flow.steps) {
    if (IsIllustratorStep(step) && step.state == RemoveStepState::Done) names.push_back(step.name);
  }
  return names;
}

std::string FailedStepsText(const RemoveAllFlow& flow) {
  std::vector<std::string> items;
  for (const RemoveStep& step : flow.steps) {
    if (!IsIllustratorStep(step) || step.state != RemoveStepState::Failed) continue;
    items.push_back(Translate("{name} ({reason})", {{"name", step.name}, {"reason", WithoutFinalStop(step.reason)}}));
  }
  return Translate("Not removed: {list}.", {{"list", JoinList(items)}});
}

std::string ManagerFailureReason(const RemoveAllFlow& flow) {
  for (const RemoveStep& step : flow.steps) {
    if (step.kind == RemoveStepKind::Manager && step.state == RemoveStepState::Failed) return step.reason;
  }
  return {};
}

}  // namespace

// The order of the checks matters: a pending Illustrator step outranks a failed one, so the flow
// reads as running until every Illustrator step has been tried. An Illustrator failure outranks a
// Manager failure. An empty step list counts as all done.
RemoveAllSummary SummaryOf(const RemoveAllFlow& flow) {
  const bool allDone = std::all_of(flow.steps.begin(), flow.steps.end(),
                                   [](const RemoveStep& step) { return step.state == RemoveStepState::Done; });
  if (allDone) return RemoveAllSummary::AllDone;
  if (AnyStep(flow, RemoveStepKind::Illustrator, RemoveStepState::Pending)) return RemoveAllSummary::Running;
  if (AnyStep(flow, RemoveStepKind::Illustrator, RemoveStepState::Failed)) return RemoveAllSummary::IllustratorFailed;
  if (AnyStep(flow, RemoveStepKind::Manager, RemoveStepState::Failed)) return RemoveAllSummary::ManagerFailed;
  // Reached when every Illustrator step is done and the Manager step is still pending.
  return RemoveAllSummary::Running;
}

// For example, with steps [Illustrator Done, Illustrator Failed, Manager Pending] no Illustrator
// is pending and one has failed, so the result is none and the Manager step does not start.
std::optional<std::size_t> NextRemoveStep(const RemoveAllFlow& flow) {
  for (std::size_t index = 0; index < flow.steps.size(); ++index) {
    if (IsIllustratorStep(flow.steps[index]) && flow.steps[index].state == RemoveStepState::Pending) return index;
  }
  if (AnyStep(flow, RemoveStepKind::Illustrator, RemoveStepState::Failed)) return std::nullopt;
  for (std::size_t index = 0; index < flow.steps.size(); ++index) {
    const RemoveStep& step = flow.steps[index];
    // By this point no Illustrator step has failed, so a failed step here blocks every pending
    // step after it.
    if (step.state == RemoveStepState::Failed) return std::nullopt;
    if (!IsIllustratorStep(step) && step.state == RemoveStepState::Pending) return index;
  }
  return std::nullopt;
}

// Done steps are left alone, so a retry reruns only what failed.
void RetryFailedSteps(RemoveAllFlow& flow) {
  for (RemoveStep& step : flow.steps) {
    if (step.state != RemoveStepState::Failed) continue;
    step.state = RemoveStepState::Pending;
    step.reason.clear();
  }
}

RemoveAllTexts RemoveAllDialogTexts(const RemoveAllFlow& flow, bool running) {
  RemoveAllTexts texts;
  const std::vector<std::string> done = NamesOfDone(flow);
  // Empty when no Illustrator is done yet, so the dialog shows no list.
  const std::string doneText = done.empty() ? std::string() : Translate("Removed from {list}.", {{"list", JoinList(done)}});
  switch (SummaryOf(flow)) {
    case RemoveAllSummary::AllDone:
      texts.ok = true;
      // A partial removal names the Illustrators instead of claiming the whole product is gone.
      texts.text = flow.everything ? Translate("Tovalin is removed from this computer.") : doneText;
      texts.secondaryLabel = Translate("Close");
      return texts;
    case RemoveAllSummary::ManagerFailed:
      // This summary arises only when every Illustrator step is done, so the claim that everything
      // else is removed holds.
      texts.warning = Translate("Tovalin Manager could not be removed: {reason}. Everything else is removed.",
                                {{"reason", ManagerFailureReason(flow)}});
      texts.primaryLabel = Translate("Try again");
      texts.secondaryLabel = Translate("Show folder");
      return texts;
    case RemoveAllSummary::IllustratorFailed:
      if (!done.empty()) texts.text = Translate("Removed: {list}.", {{"list", JoinList(done)}});
      texts.warning = FailedStepsText(flow);
      texts.primaryLabel = Translate("Try again");
      texts.secondaryLabel = Translate("Close");
      return texts;
    case RemoveAllSummary::Running:
      break;
  }
  // Busy follows the caller's flag, not the steps, so a flow between two steps can show as idle.
  texts.busy = running;
  // For example, with both Illustrators done and the Manager step pending, the text lists the two
  // and says the Manager is being removed.
  const bool managerNext = !AnyStep(flow, RemoveStepKind::Illustrator, RemoveStepState::Pending) &&
                           AnyStep(flow, RemoveStepKind::Manager, RemoveStepState::Pending);
  texts.text = managerNext ? Translate("Removed from {list}. Removing Tovalin Manager...", {{"list", JoinList(done)}})
                           : doneText;
  return texts;
}

void ShowRemoveAllTexts(const RemoveAllTexts& texts, OperationNotices& notices) {
  // All six fields are overwritten, so an empty field in `texts` also clears what an earlier state
  // left in the notices.
  notices.resultText = texts.text;
  notices.resultBusy = texts.busy;
  notices.resultOk = texts.ok;
  notices.resultWarning = texts.warning;
  notices.resultPrimaryLabel = texts.primaryLabel;
  notices.resultSecondaryLabel = texts.secondaryLabel;
}

}  // namespace corvane
