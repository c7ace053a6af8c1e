// What the model raises reaches the page the window draws, on whichever page it is
// shown: the close prompt on the set-up page, every outcome of the removal of
// everything, each operation's own status texts and tones, and a release that was
// withdrawn while the prompt waited.
#include <gtest/gtest.h>

#include "tests/unit/controller/ControllerFixture.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

using namespace corvane::testing;

const ReleaseManifest kRelease = MakeRelease("1.0.3", {"2025", "2026"});

class SetUpPageTest : public ControllerTest {
 protected:
  // The set-up page with Illustrator 2025 running.
  void StartWithIllustratorRunning() {
    platform->SetInstalledCopy(false);
    platform->SetIllustrators({FoundIllustrator("2025", "29.2.1"), FoundIllustrator("2026", "30.1.0")});
    platform->SetRunning(0, 7);
    Start(Accepted(kRelease));
    ASSERT_EQ(state->Page(), ManagerPage::Setup);
    state->InvokeAction(kInstallSelected, {});
  }
};

TEST_F(SetUpPageTest, TheInstallAsksToCloseIllustratorAndCancelLeavesEverythingAsItWas) {
  StartWithIllustratorRunning();
  Page page = Drawn();
  EXPECT_TRUE(NoticeOn(page, "Close Illustrator 2025 to install Tovalin. Save your files first.").shown);
  ASSERT_NE(Find(page, kConfirmClose), nullptr);
  ASSERT_NE(Find(page, kCancelClose), nullptr);
  EXPECT_EQ(Find(page, kConfirmClose)->text, "Close and continue");
  EXPECT_TRUE(Find(page, kCancelClose)->enabled);

  state->InvokeAction(kCancelClose, {});
  page = Drawn();
  EXPECT_EQ(Find(page, kConfirmClose), nullptr);
  EXPECT_EQ(Find(page, kCancelClose), nullptr);
  EXPECT_TRUE(Find(page, kInstallSelected)->enabled) << "the install can be asked for again";
  EXPECT_EQ(platform->SetUps(), 0);
  EXPECT_EQ(platform->Fetches(), 0);
  EXPECT_TRUE(state->CanClose()) << "the window can be closed";
}

TEST_F(SetUpPageTest, ContinueWaitsWithCancelAtHandThenInstallsAndShowsTheInstalledPage) {
  StartWithIllustratorRunning();
  state->InvokeAction(kConfirmClose, {});
  EXPECT_EQ(platform->ClosedProcesses(), (std::vector<std::uint32_t>{7}));
  for (int poll = 0; poll < 60; ++poll) state->PollClose();
  Page page = Drawn();
  EXPECT_TRUE(NoticeOn(page, "Waiting for Illustrator 2025 to close. If Illustrator asks about unsaved files, answer there.")
                  .busy);
  EXPECT_TRUE(NoticeOn(page, "Illustrator is still open - finish in Illustrator, or Cancel.").shown);
  ASSERT_NE(Find(page, kCancelClose), nullptr) << "the hint's Cancel is there";
  EXPECT_EQ(Find(page, kConfirmClose), nullptr);

  platform->SetRunning(0, 0);
  state->PollClose();
  RunCompletion();
  EXPECT_EQ(state->Page(), ManagerPage::Installed);
  EXPECT_EQ(platform->SetUps(), 1);
  EXPECT_NE(Find(Drawn(), kDone), nullptr);
}

// Every outcome of the removal of everything is drawn with the buttons that go on
// from it, also when no step was done at all.
TEST_F(ControllerTest, EveryOutcomeOfRemovingEverythingIsDrawn) {
  const struct {
    const char* what;
    bool failIllustrators;
    bool keepManager;
    const char* text;
    const char* primary;
    const char* secondary;
  } cases[] = {
      {"every Illustrator step fails", true, false,
       "Not removed: Illustrator 2025 (Nothing was changed) and Illustrator 2026 (Nothing was changed).", "Try again",
       "Close"},
      {"the Manager step fails", false, true,
       "Tovalin Manager could not be removed: its line in Apps is still there. Everything else is removed.",
       "Try again", "Show folder"},
      {"everything is removed", false, false, "Tovalin is removed from this computer.", nullptr, "Close"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform = std::make_shared<FakePlatform>();
    platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3"), FoundIllustrator("2026", "30.1.0", "1.0.3")});
    if (c.failIllustrators) {
      platform->FailPlan(0, Failure(DownloadKind::RightsRefused));
      platform->FailPlan(1, Failure(DownloadKind::RightsRefused));
    }
    platform->KeepManagerEntries(c.keepManager);
    Start(Accepted(kRelease));
    state->RemoveAllStart(true);
    RunCompletion();
    RunCompletion();
    const Page page = Drawn();
    EXPECT_TRUE(NoticeOn(page, c.text).shown);
    const Widget* primary = Find(page, kResultPrimary);
    EXPECT_EQ(primary != nullptr, c.primary != nullptr);
    if (primary != nullptr) {
      EXPECT_EQ(primary->text, c.primary);
    }
    ASSERT_NE(Find(page, kResultSecondary), nullptr);
    EXPECT_EQ(Find(page, kResultSecondary)->text, c.secondary);
  }
}

// Each operation speaks in its own words: a card being removed says so, the panel on
// its way shows a spinner in the info tone, the request that could not be made stays
// without one, a removal's failure is worded as a removal, and the refusal to close
// during a retried removal names the removal.
TEST_F(ControllerTest, EachOperationHasItsOwnTextsAndTones) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3"), FoundIllustrator("2026", "30.1.0")});
  platform->SetRunning(0, 42);
  Start(Accepted(kRelease));
  state->Open(Key(0));
  const DrawnNotice opening = NoticeOn(Drawn(), "Opening the Tovalin panel...");
  EXPECT_TRUE(opening.shown);
  EXPECT_EQ(opening.tone, NoticeTone::Info);
  EXPECT_TRUE(opening.busy);
  platform->SetRunning(0, 0);

  platform->FailPlan(0, Failure(DownloadKind::NotPutIn));
  state->Remove(Key(0));
  EXPECT_TRUE(NoticeOn(Drawn(), "Removing...").busy);
  EXPECT_EQ(NoticeOn(Drawn(), "Installing...").shown, false);
  RunCompletion();
  const DrawnNotice failed = NoticeOn(Drawn(), "Tovalin could not be taken out. Everything was left as it was.");
  EXPECT_TRUE(failed.shown);
  EXPECT_EQ(failed.tone, NoticeTone::Error);

  state->RemoveAllStart(false);
  RunCompletion();
  state->Install(Key(1));  // an install between: the retry's refusal must not speak of it
  RunCompletion();
  platform->ClearPlanFailure(0);
  state->RemoveAllPrimary();
  EXPECT_FALSE(state->CanClose());
  EXPECT_TRUE(NoticeOn(Drawn(), "Tovalin is being removed. Please wait.").shown);
  RunCompletion();
}

TEST_F(ControllerTest, ARequestTheOtherProductsPlugInCannotTakeIsAPlainNoteWithoutSpinner) {
  DiscoveredIllustrator found = FoundIllustrator("2025", "29.2.1", "1.0.3");
  found.pluginOwn = false;
  platform->SetIllustrators({found});
  Start(Accepted(kRelease));
  state->Open(Key(0));
  const DrawnNotice note =
      NoticeOn(Drawn(), "Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.");
  EXPECT_TRUE(note.shown);
  EXPECT_EQ(note.tone, NoticeTone::Info);
  EXPECT_FALSE(note.busy);
}

TEST_F(ControllerTest, TheSetUpPageHasOnlyItsOwnInstall) {
  platform->SetInstalledCopy(false);
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1"), FoundIllustrator("2026", "30.1.0")});
  Start(Accepted(kRelease));
  EXPECT_EQ(Find(Drawn(), kUpdateAll), nullptr) << "no \"Install in all\"";
  state->UpdateAll();
  EXPECT_EQ(*jobsStarted, 1) << "only the release fetch ran";
  EXPECT_NE(Find(Drawn(), kInstallSelected), nullptr);
}

// The release goes while the close prompt waits (an update check came back without
// one): the install does not run, and the card says what the release service said.
TEST_F(ControllerTest, AReleaseWithdrawnWhileThePromptWaitsStopsTheInstallWithItsMessage) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  platform->SetRunning(0, 7);
  Start(Accepted(kRelease));
  state->Install(Key(0));
  state->CloseAndContinue();
  ReleaseCheck withdrawn;
  withdrawn.message = "Updates will be available here soon";
  platform->SetReleaseAnswer(withdrawn);
  state->CheckForUpdates();
  RunCompletion();
  platform->SetRunning(0, 0);
  const int jobs = *jobsStarted;
  state->PollClose();
  EXPECT_EQ(*jobsStarted, jobs) << "nothing is installed without a release";
  EXPECT_EQ(Note(0), "Updates will be available here soon");
  const DrawnNotice note = NoticeOn(Drawn(), "Updates will be available here soon");
  EXPECT_TRUE(note.shown);
  EXPECT_EQ(note.tone, NoticeTone::Error);
  EXPECT_FALSE(state->IsBusy());
}

}  // namespace
}  // namespace corvane
