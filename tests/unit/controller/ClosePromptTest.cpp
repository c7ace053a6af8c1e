// The close-Illustrator prompt's transitions and texts.
#include <gtest/gtest.h>

#include "controller/ClosePrompt.h"

namespace corvane {
namespace {

// Two running Illustrators with different names, so each text shows which of them it still names.
const RunningIllustrator kA{"Illustrator 2024", "a"};
const RunningIllustrator kB{"Illustrator 2025", "b"};

// With nothing running, Begin skips asking and waiting and goes straight to AllClosed. Only the
// Recheck that follows moves the state to Done.
TEST(ClosePromptTest, NothingRunningIsDoneAtOnce) {
  ClosePrompt prompt(ChangeKind::Install);
  EXPECT_EQ(prompt.Begin({}), CloseStep::Done);
  EXPECT_EQ(prompt.State(), CloseState::AllClosed);
  EXPECT_EQ(prompt.Recheck({}), CloseStep::Done);
  EXPECT_EQ(prompt.State(), CloseState::Done);
}

// Every kind shares the same button labels, and the removal of everything is worded like a single
// Remove. While the prompt is still asking there is no waiting text.
TEST(ClosePromptTest, AsksWithTheWordingOfTheChange) {
  const struct {
    ChangeKind kind;
    const char* text;
  } cases[] = {
      {ChangeKind::Install, "Close Illustrator 2024 and Illustrator 2025 to install Tovalin. Save your files first."},
      {ChangeKind::Update, "Close Illustrator 2024 and Illustrator 2025 to update Tovalin. Save your files first."},
      {ChangeKind::Reinstall,
       "Close Illustrator 2024 and Illustrator 2025 to reinstall Tovalin. Save your files first."},
      {ChangeKind::Remove, "Close Illustrator 2024 and Illustrator 2025 to remove Tovalin. Save your files first."},
      {ChangeKind::RemoveEverything,
       "Close Illustrator 2024 and Illustrator 2025 to remove Tovalin. Save your files first."},
  };
  for (const auto& c : cases) {
    ClosePrompt prompt(c.kind);
    EXPECT_EQ(prompt.Begin({kA, kB}), CloseStep::Asking);
    const ClosePromptTexts texts = prompt.Texts();
    EXPECT_EQ(texts.prompt, c.text);
    EXPECT_EQ(texts.confirmLabel, "Close and continue");
    EXPECT_EQ(texts.cancelLabel, "Cancel");
    EXPECT_EQ(texts.wait, "");
  }
}

// Continue works only from Asking; afterwards it returns Nothing. Poll's second argument is the
// time spent waiting: the hint is absent at 59 and shown at 60. Once a poll finds nothing running
// the state is AllClosed, not Done.
TEST(ClosePromptTest, WaitNamesOnlyThoseStillRunningAndAddsTheHintAfterAMinute) {
  ClosePrompt prompt(ChangeKind::Update);
  prompt.Begin({kA, kB});
  EXPECT_EQ(prompt.Continue(), CloseStep::CloseThem);
  EXPECT_EQ(prompt.Continue(), CloseStep::Nothing) << "only while asking";
  EXPECT_EQ(prompt.Poll({kB}, 1), CloseStep::StillWaiting);
  ClosePromptTexts texts = prompt.Texts();
  EXPECT_EQ(texts.wait,
            "Waiting for Illustrator 2025 to close. If Illustrator asks about unsaved files, answer there.");
  EXPECT_EQ(texts.prompt, "");
  EXPECT_EQ(texts.hint, "");
  EXPECT_EQ(prompt.Poll({kB}, 59), CloseStep::StillWaiting);
  EXPECT_EQ(prompt.Texts().hint, "");
  EXPECT_EQ(prompt.Poll({kB}, 60), CloseStep::StillWaiting);
  EXPECT_EQ(prompt.Texts().hint, "Illustrator is still open - finish in Illustrator, or Cancel.");
  EXPECT_EQ(prompt.Poll({}, 61), CloseStep::Done);
  EXPECT_EQ(prompt.State(), CloseState::AllClosed);
}

// An Illustrator started after everything closed sends the Recheck back to Waiting, and only the
// newcomer kB is named, not the kA that was closed.
TEST(ClosePromptTest, ARestartBeforeTheRecheckGoesBackToWaitingForIt) {
  ClosePrompt prompt(ChangeKind::Install);
  prompt.Begin({kA});
  prompt.Continue();
  EXPECT_EQ(prompt.Poll({}, 3), CloseStep::Done);
  EXPECT_EQ(prompt.Recheck({kB}), CloseStep::StillWaiting);
  EXPECT_EQ(prompt.State(), CloseState::Waiting);
  EXPECT_EQ(prompt.StillRunning(), (std::vector<RunningIllustrator>{kB}));
  EXPECT_EQ(prompt.FirstRunning(), (std::vector<RunningIllustrator>{kB}));
}

TEST(ClosePromptTest, CancelFromAskingWaitingOrAllClosedButNotWhenIdleOrDone) {
  // reached 0, 1 and 2 stop the prompt at Asking, Waiting and AllClosed.
  for (int reached = 0; reached < 3; ++reached) {
    ClosePrompt prompt(ChangeKind::Install);
    prompt.Begin({kA});
    if (reached >= 1) prompt.Continue();
    if (reached >= 2) prompt.Poll({}, 1);
    EXPECT_EQ(prompt.Cancel(), CloseStep::Cancelled) << reached;
    EXPECT_EQ(prompt.State(), CloseState::Cancelled);
    EXPECT_FALSE(prompt.IsPending());
    // After a cancel both the prompt text and the waiting text are empty.
    EXPECT_EQ(prompt.Texts().prompt + prompt.Texts().wait, "");
  }
  // Cancelling a prompt that never began, or one already Done after its Recheck, has no effect.
  ClosePrompt idle(ChangeKind::Install);
  EXPECT_EQ(idle.Cancel(), CloseStep::Nothing);
  ClosePrompt done(ChangeKind::Install);
  done.Begin({});
  done.Recheck({});
  EXPECT_EQ(done.Cancel(), CloseStep::Nothing);
}

}  // namespace
}  // namespace corvane
