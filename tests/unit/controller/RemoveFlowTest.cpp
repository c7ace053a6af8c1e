// Removal from one Illustrator and the removal of everything through the model, and
// the flow's step order and dialog words on their own.
#include <gtest/gtest.h>

#include "controller/RemoveAllFlow.h"
#include "tests/unit/controller/ControllerFixture.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

using namespace corvane::testing;

const ReleaseManifest kRelease = MakeRelease("1.0.3", {"2025", "2026"});

TEST_F(ControllerTest, RemovingFromOneIllustratorMovesItToTheBackupAndForgetsIt) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3")});
  Start(Accepted(kRelease));
  state->Remove(Key(0));
  EXPECT_TRUE(state->IsBusy());
  EXPECT_FALSE(state->CanClose());
  EXPECT_EQ(View().warningNotice, "Tovalin is being removed. Please wait.");
  RunCompletion();
  EXPECT_FALSE(state->IsBusy());
  EXPECT_EQ(Note(0), "Removed. The copy is kept in the backup; Install puts it back.");
  EXPECT_EQ(platform->Forgotten(), (std::vector<std::wstring>{platform->FindIllustrators()[0].exePath}));
}

TEST_F(ControllerTest, ARemovalThatCannotMoveTheCopyLeavesItAndSaysSo) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3")});
  platform->FailPlan(0, Failure(DownloadKind::RightsRefused));
  Start(Accepted(kRelease));
  state->Remove(Key(0));
  RunCompletion();
  EXPECT_EQ(Note(0), "Nothing was changed.");
  EXPECT_EQ(View().installations[0].notice.tone, NoticeTone::Error);
  EXPECT_TRUE(platform->Forgotten().empty());
  EXPECT_EQ(View().installations[0].state, CardState::Installed) << "the plug-in stays where it was";
}

TEST_F(ControllerTest, TheRemoveQuestionNamesEveryOtherIllustratorLoadingTheSameFile) {
  DiscoveredIllustrator first = FoundIllustrator("2025", "29.2.1", "1.0.3");
  DiscoveredIllustrator second = FoundIllustrator("2026", "30.1.0", "1.0.3");
  DiscoveredIllustrator third = FoundIllustrator("2027", "31.0.0", "1.0.3");
  // The first two load one shared file (its path spelt differently), the third its own.
  second.pluginFiles = {L"c:/program files/adobe/adobe illustrator 2025/plug-ins/TOVALIN.aip"};
  platform->SetIllustrators({first, second, third, FoundIllustrator("2028", "32.0.0")});
  Start(Accepted(kRelease));
  const std::string backup = "It is moved to the backup folder, not deleted. Install puts it back any time.";
  ManagerState::RemoveQuestion question = state->RemoveOneQuestion(Key(0));
  EXPECT_EQ(question.instruction, "Remove Tovalin from Illustrator 2025?");
  EXPECT_EQ(question.content, "Illustrator 2026 loads the same copy, so it goes from there too. " + backup);
  EXPECT_EQ(state->RemoveOneQuestion(Key(2)).content, backup);
  EXPECT_EQ(state->RemoveOneQuestion(Key(9)).instruction, "");
  EXPECT_EQ(state->NamesWithPlugin(),
            (std::vector<std::string>{"Illustrator 2025", "Illustrator 2026", "Illustrator 2027"}));
}

TEST_F(ControllerTest, ThePagesRemoveItemsAskForTheirConfirmationAndRemoveNothingYet) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3")});
  Start(Accepted(kRelease));
  state->InvokeAction(kRemoveOne, Key(0));
  state->InvokeAction(kRemoveOne, Key(5));  // no such card
  state->InvokeAction(kRemoveEverything, {});
  EXPECT_EQ(removeConfirmations, (std::vector<std::string>{Key(0), ""}));
  EXPECT_FALSE(state->IsBusy());
  EXPECT_EQ(state->RemoveAll(), nullptr);
}

class RemoveEverythingTest : public ControllerTest {
 protected:
  void StartWithTwo() {
    platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3"), FoundIllustrator("2026", "30.1.0", "1.0.3"),
                               FoundIllustrator("2027", "31.0.0")});
    Start(Accepted(kRelease));
  }
  std::vector<RemoveStepState> States() const {
    std::vector<RemoveStepState> states;
    for (const RemoveStep& step : state->RemoveAll()->steps) states.push_back(step.state);
    return states;
  }
  std::vector<std::string> ManagerCalls() {
    std::vector<std::string> calls;
    for (const std::string& call : platform->Calls()) {
      if (call == "remove manager" || call == "remove old starts") calls.push_back(call);
    }
    return calls;
  }
};

TEST_F(RemoveEverythingTest, OneFailingIllustratorHoldsBackTheManagerUntilTryAgain) {
  StartWithTwo();
  platform->FailPlan(1, Failure(DownloadKind::RightsRefused));
  state->RemoveAllStart(true);
  ASSERT_NE(state->RemoveAll(), nullptr);
  ASSERT_EQ(state->RemoveAll()->steps.size(), 3u) << "the Illustrator without the plug-in has no step";
  EXPECT_TRUE(state->IsBusy());
  RunCompletion();
  RunCompletion();
  EXPECT_EQ(States(), (std::vector<RemoveStepState>{RemoveStepState::Done, RemoveStepState::Failed,
                                                    RemoveStepState::Pending}));
  EXPECT_TRUE(ManagerCalls().empty()) << "the Manager stays while an Illustrator still has the plug-in";
  EXPECT_FALSE(state->IsBusy());
  ManagerView view = View();
  EXPECT_EQ(view.notices.resultText, "Removed: Illustrator 2025.");
  EXPECT_EQ(view.notices.resultWarning, "Not removed: Illustrator 2026 (Nothing was changed).");
  EXPECT_EQ(view.notices.resultPrimaryLabel, "Try again");

  platform->ClearPlanFailure(1);  // the retry goes through
  state->InvokeAction(kResultPrimary, {});
  RunCompletion();
  EXPECT_EQ(States(), (std::vector<RemoveStepState>{RemoveStepState::Done, RemoveStepState::Done,
                                                    RemoveStepState::Done}));
  EXPECT_EQ(ManagerCalls(), (std::vector<std::string>{"remove old starts", "remove manager"}));
  EXPECT_EQ(platform->Forgotten().size(), 2u) << "the first Illustrator was not removed twice";
  view = View();
  EXPECT_EQ(view.notices.resultText, "Tovalin is removed from this computer.");
  EXPECT_TRUE(view.notices.resultOk);
  state->InvokeAction(kResultSecondary, {});
  EXPECT_EQ(closes, 1);
}

TEST_F(RemoveEverythingTest, AManagerWhoseEntriesStayFailsWithItsReasonAndShowsTheFolder) {
  StartWithTwo();
  platform->KeepManagerEntries(true);
  state->RemoveAllStart(true);
  RunCompletion();
  RunCompletion();
  EXPECT_EQ(States().back(), RemoveStepState::Failed);
  EXPECT_EQ(View().notices.resultWarning,
            "Tovalin Manager could not be removed: its line in Apps is still there. Everything else is removed.");
  state->RemoveAllSecondary();
  EXPECT_EQ(platform->Calls().back(), "show manager folder");
  EXPECT_EQ(closes, 0);
}

TEST_F(RemoveEverythingTest, CancellingTheClosePromptLeavesTheFlowUnstarted) {
  StartWithTwo();
  platform->SetRunning(1, 77);
  state->RemoveAllStart(false);
  ASSERT_FALSE(View().notices.promptText.empty());
  state->CancelClose();
  EXPECT_EQ(state->RemoveAll(), nullptr);
  EXPECT_TRUE(platform->Forgotten().empty());
  EXPECT_FALSE(state->IsBusy());
}

TEST(RemoveAllFlowTest, NextStepOrder) {
  using S = RemoveStepState;
  const auto flow = [](std::vector<S> illustrators, S manager) {
    RemoveAllFlow made;
    made.everything = true;
    for (const S one : illustrators) made.steps.push_back({RemoveStepKind::Illustrator, "A", "a", one, {}});
    made.steps.push_back({RemoveStepKind::Manager, {}, {}, manager, {}});
    return made;
  };
  struct Case {
    RemoveAllFlow flow;
    std::optional<std::size_t> next;
    RemoveAllSummary summary;
  };
  const std::vector<Case> cases{
      {flow({S::Pending, S::Pending}, S::Pending), 0, RemoveAllSummary::Running},
      {flow({S::Done, S::Pending}, S::Pending), 1, RemoveAllSummary::Running},
      {flow({S::Failed, S::Pending}, S::Pending), 1, RemoveAllSummary::Running},
      {flow({S::Failed, S::Done}, S::Pending), std::nullopt, RemoveAllSummary::IllustratorFailed},
      {flow({S::Done, S::Done}, S::Pending), 2, RemoveAllSummary::Running},
      {flow({S::Done, S::Done}, S::Failed), std::nullopt, RemoveAllSummary::ManagerFailed},
      {flow({S::Done, S::Done}, S::Done), std::nullopt, RemoveAllSummary::AllDone},
  };
  for (std::size_t index = 0; index < cases.size(); ++index) {
    EXPECT_EQ(NextRemoveStep(cases[index].flow), cases[index].next) << "case " << index;
    EXPECT_EQ(SummaryOf(cases[index].flow), cases[index].summary) << "case " << index;
  }
}

// A failed step's reason is a sentence of its own; in the list's parentheses it loses
// its full stop, whichever script's stop it ends with, so the list ends with one stop.
TEST(RemoveAllFlowTest, ReasonsInTheFailedListLoseTheirOwnFullStop) {
  const struct {
    const char* reason;
    const char* listed;
  } cases[] = {
      {"Nothing was changed.", "Not removed: A (Nothing was changed)."},
      {"\u5909\u66f4\u306f\u3042\u308a\u307e\u305b\u3093\u3002", "Not removed: A (\u5909\u66f4\u306f\u3042\u308a\u307e\u305b\u3093)."},
      {"Version 1.2.", "Not removed: A (Version 1.2)."},
      {"no stop", "Not removed: A (no stop)."},
  };
  for (const auto& c : cases) {
    RemoveAllFlow flow;
    flow.steps.push_back({RemoveStepKind::Illustrator, "A", "a", RemoveStepState::Failed, c.reason});
    EXPECT_EQ(RemoveAllDialogTexts(flow, false).warning, c.listed) << c.reason;
  }
}

}  // namespace
}  // namespace corvane
