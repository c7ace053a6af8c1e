// The model's start, openings, rebuilds, update checks, language switch and closing.
#include <gtest/gtest.h>

#include "i18n/Translate.h"
#include "tests/unit/controller/ControllerFixture.h"
#include "tests/unit/i18n/LanguageGuard.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

using namespace corvane::testing;

// Builds exist for 2025 and 2026 only, so a 2023 or 2024 card in these tests has nothing to
// install.
const ReleaseManifest kRelease = MakeRelease("1.0.3", {"2025", "2026"});

// The page is chosen when the model is made, from whether this is the installed copy.
TEST_F(ControllerTest, FirstPageIsSetUpUnlessThisIsTheInstalledCopy) {
  platform->SetInstalledCopy(false);
  Make();
  EXPECT_EQ(state->Page(), ManagerPage::Setup);
  platform->SetInstalledCopy(true);
  Make();
  EXPECT_EQ(state->Page(), ManagerPage::Main);
}

// The platform's calls fix the order. Clean-up comes first, then recovery of each found
// Illustrator in the order the platform lists them, then discovery of the cards, and then one
// release request.
TEST_F(ControllerTest, StartUpCleansRecoversRebuildsAndFetches) {
  platform->SetIllustrators({FoundIllustrator("2026", "30.1.0"), FoundIllustrator("2025", "29.2.1")});
  Start(Accepted(kRelease));
  const std::vector<std::string> calls = platform->Calls();
  // The size check guards the indexing below.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0], "clean");
  EXPECT_EQ(calls[1], "recover Adobe Illustrator 2026");
  EXPECT_EQ(calls[2], "recover Adobe Illustrator 2025");
  EXPECT_EQ(calls[3], "discover");
  EXPECT_EQ(platform->ReleaseAsks(), 1);
  // The 2025 card has no plug-in, and it can only offer Install once the fetched release is on the
  // cards.
  EXPECT_EQ(View().installations.at(1).buttonLabel, "Install") << "the release reached the cards";
}

// The card's own button has the short label; the card menu names the same action in
// full ("Open Tovalin"), and the card's name keeps the room beside the button.
TEST_F(ControllerTest, AnInstalledCardsButtonSaysOpen) {
  // With German set, the labels are compared through Translate, so the test checks which label was
  // chosen and not its English words.
  const LanguageGuard german("de");
  platform->SetIllustrators({FoundIllustrator("2026", "30.1.0", "1.0.3"), FoundIllustrator("2025", "29.2.1", "1.0.2"),
                             FoundIllustrator("2024", "28.7.1", "1.0.3")});
  Start(Accepted(kRelease));
  const ManagerView view = View();
  ASSERT_EQ(view.installations.size(), 3u);
  // The 2026 card has the offered 1.0.3 and the 2025 card the older 1.0.2. The 2024 card has a
  // plug-in but no build in the release.
  EXPECT_EQ(view.installations[0].buttonKind, CardButtonKind::Open);
  EXPECT_EQ(view.installations[0].buttonLabel, Translate("Open"));
  EXPECT_EQ(view.installations[1].buttonLabel, Translate("Update"));
  EXPECT_EQ(view.installations[2].buttonLabel, Translate("Open")) << "installed without a build for it";
  // The card button and the menu item must stay two different entries in the translation.
  EXPECT_NE(Translate("Open"), Translate("Open Tovalin"));
}

TEST_F(ControllerTest, UpdateOpeningOnTheSetUpPageSwitchesToMainAndChecks) {
  platform->SetInstalledCopy(false);
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3")});
  Start(Accepted(kRelease));
  ASSERT_EQ(state->Page(), ManagerPage::Setup);
  state->Opened(ManagerOpening::Update, "", false);
  EXPECT_EQ(state->Page(), ManagerPage::Main);
  // The check stays out until its completion runs, and that completion leaves the up-to-date note.
  EXPECT_TRUE(View().checking);
  RunCompletion();
  EXPECT_FALSE(View().checking);
  EXPECT_EQ(View().checkMessage, "Tovalin is up to date.");
  // One release request came from the start and the second from the update opening.
  EXPECT_EQ(platform->ReleaseAsks(), 2);
}

TEST_F(ControllerTest, CheckUpdateOpeningClosesOnlyAHiddenStartAfterItsFetch) {
  platform->SetReleaseAnswer(Accepted(kRelease));
  Make();
  state->StartUp(true);
  // A hidden start queues no work of its own. The check-update opening brings the fetch, and the
  // close waits for that fetch's completion.
  EXPECT_EQ(ui->Pending(), 0u);
  state->Opened(ManagerOpening::CheckUpdate, "Illustrator 2025", true);
  EXPECT_EQ(closes, 0) << "not before the fetch is done";
  RunCompletion();
  EXPECT_EQ(closes, 1);

  // The user opens the Manager while the hidden start still fetches: the window they
  // see stays open.
  Make();
  state->StartUp(true);
  state->Opened(ManagerOpening::CheckUpdate, "", true);
  // An ordinary opening followed by a rebuild marks the window as shown, so the fetch from the
  // hidden check-update opening no longer closes it.
  state->Opened(ManagerOpening::None, "", false);
  state->Update();  // the window is shown
  RunCompletion();
  EXPECT_EQ(closes, 1);

  // The close count is not reset by a new model, so 1 still means only the first close happened.
  Start(Accepted(kRelease));
  state->Opened(ManagerOpening::CheckUpdate, "Illustrator 2025", false);
  RunCompletion();
  EXPECT_EQ(closes, 1) << "a visible window stays open";
  EXPECT_EQ(View().openedFrom, -1) << "a check-update opening does not mark a card";
}

// Card indexes follow the order the platform lists the Illustrators, so the 2025 card is index 1.
// An opening with an empty name removes the mark.
TEST_F(ControllerTest, OpeningFromAnIllustratorHighlightsItsCard) {
  platform->SetIllustrators({FoundIllustrator("2026", "30.1.0"), FoundIllustrator("2025", "29.2.1")});
  Start(Accepted(kRelease));
  state->Opened(ManagerOpening::None, "Illustrator 2025", false);
  EXPECT_EQ(View().openedFrom, 1);
  EXPECT_EQ(View().openedFromNotice, "You opened Tovalin Manager from Illustrator 2025.");
  state->Opened(ManagerOpening::None, "", false);
  EXPECT_EQ(View().openedFrom, -1);
}

// The window's start hands its opening to the start itself: the cards are built once,
// and the opening still does what it does when it comes from another process.
TEST_F(ControllerTest, AStartWithItsOpeningRebuildsTheCardsOnce) {
  // One discovery builds the cards, even though both the start and the update opening would
  // rebuild them.
  platform->SetInstalledCopy(false);
  platform->SetIllustrators({FoundIllustrator("2026", "30.1.0"), FoundIllustrator("2025", "29.2.1", "1.0.3")});
  platform->SetReleaseAnswer(Accepted(kRelease));
  Make();
  state->StartUp(false, ManagerOpening::Update, "Illustrator 2025");
  EXPECT_EQ(platform->Discoveries(), 1);
  EXPECT_EQ(state->Page(), ManagerPage::Main) << "an update opening leaves the set-up page";
  EXPECT_TRUE(View().checking);
  EXPECT_EQ(View().openedFrom, 1);
}

// WatchIfDue is true only when a card's running state differs from what it last saw. A non-zero
// process number marks Illustrator as running, and zero marks it as closed.
TEST_F(ControllerTest, AStartedIllustratorIsSeenAtTheNextWatch) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3")});
  Start(Accepted(kRelease));
  EXPECT_FALSE(state->WatchIfDue());
  const int before = changes;
  platform->SetRunning(0, 42);
  EXPECT_TRUE(state->WatchIfDue());
  EXPECT_GT(changes, before);
  EXPECT_FALSE(state->WatchIfDue()) << "the card now knows it runs";
  platform->SetRunning(0, 0);
  EXPECT_TRUE(state->WatchIfDue());
}

TEST_F(ControllerTest, UpdateCheckNoteGoesAfterEightSecondsUnlessANewCheckRuns) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3")});
  Start(Accepted(kRelease));
  state->CheckForUpdates();
  RunCompletion();
  EXPECT_EQ(View().checkMessage, "Tovalin is up to date.");
  // FireDelayed returns the delays it fired, here the single 8000 ms timer of the note.
  EXPECT_EQ(ui->FireDelayed(), (std::vector<unsigned>{8000}));
  EXPECT_EQ(View().checkMessage, "");

  // A second check ends with the same words before the first note's time is up: the
  // first note's timer must not take the second note away early.
  state->CheckForUpdates();
  RunCompletion();
  state->CheckForUpdates();
  EXPECT_TRUE(View().checking);
  RunCompletion();
  // The first timer to fire belongs to the first note and must leave the second note in place.
  // Only the second timer clears it.
  ASSERT_TRUE(ui->FireFirstDelayed());
  EXPECT_EQ(View().checkMessage, "Tovalin is up to date.");
  ASSERT_TRUE(ui->FireFirstDelayed());
  EXPECT_EQ(View().checkMessage, "");
}

// The service-message row is built by hand with only a message set, and that message itself
// becomes the note.
TEST_F(ControllerTest, UpdateCheckNoteByOutcome) {
  const struct {
    const char* name;
    ReleaseCheck answer;
    const char* plugin;
    const char* note;
  } cases[] = {
      {"no answer", NoAnswer(), "1.0.3", "The server did not answer. Try again when you are online."},
      {"service message", [] {
         ReleaseCheck check;
         check.message = "Updates will be available here soon";
         return check;
       }(),
       "1.0.3", "Updates will be available here soon"},
      {"an update", Accepted(kRelease), "1.0.2", "An update is ready."},
      {"up to date", Accepted(kRelease), "1.0.3", "Tovalin is up to date."},
  };
  // Each row starts a fresh model with its own plug-in version, so a note from an earlier row
  // cannot carry over.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", c.plugin)});
    Start(c.answer);
    state->CheckForUpdates();
    RunCompletion();
    EXPECT_EQ(View().checkMessage, c.note);
  }
}

// The plug-in changes without the model knowing. The rebuild then finds no update left and drops
// the note.
TEST_F(ControllerTest, AnUpdateNoteThatNoLongerFitsTheCardsGoesAtTheNextRebuild) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.2")});
  Start(Accepted(kRelease));
  state->CheckForUpdates();
  RunCompletion();
  ASSERT_EQ(View().checkMessage, "An update is ready.");
  platform->SetPluginVersion(0, "1.0.3");
  state->Update();
  EXPECT_EQ(View().checkMessage, "");
}

// A start without an answer publishes nothing. After the retry reaches the service, the note takes
// the UpdateNoteText form for the one card. Once the plug-in matches the release, the rebuild
// publishes an empty note.
TEST_F(ControllerTest, UpdateNoteForThePlugInIsPublishedOnceTheServiceWasReached) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.2")});
  platform->SetReleaseAnswer(NoAnswer());
  Make();
  state->StartUp(false);
  RunCompletion();
  EXPECT_FALSE(platform->PublishedNote()) << "no check has reached the service yet";
  platform->SetReleaseAnswer(Accepted(kRelease));
  state->RetryRelease();
  RunCompletion();
  const std::string exe = "C:\\Program Files\\Adobe\\Adobe Illustrator 2025\\Support Files\\Contents\\Windows\\Illustrator.exe";
  EXPECT_EQ(platform->PublishedNote(), "app=" + exe + "\ninstalled=1.0.2\nversion=1.0.3\n");
  platform->SetPluginVersion(0, "1.0.3");
  state->Update();
  EXPECT_EQ(platform->PublishedNote(), "") << "nothing waits any more: the note is removed";
}

// A missing answer shows one danger line and the retry button, and the retry action clears both
// once an answer comes.
TEST_F(ControllerTest, FailedFetchOffersTryAgainAndShowsTheMessage) {
  Start(NoAnswer());
  ManagerView view = View();
  EXPECT_TRUE(view.retryVisible);
  ASSERT_EQ(view.infoLines.size(), 1u);
  EXPECT_EQ(view.infoLines[0].text, "No connection to the Tovalin server. Check the internet connection.");
  EXPECT_TRUE(view.infoLines[0].danger);
  platform->SetReleaseAnswer(Accepted(kRelease));
  state->InvokeAction(kRetryRelease, {});
  RunCompletion();
  view = View();
  EXPECT_FALSE(view.retryVisible);
  EXPECT_TRUE(view.infoLines.empty());
}

// With no release, the reinstall leaves a card note. The language switch then clears that note and
// the check note, asks for the release again and renders the cards in German.
TEST_F(ControllerTest, LanguageSwitchClearsNotesAndFetchesAgain) {
  const LanguageGuard english("en");
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3")});
  Start(NoAnswer());
  state->Reinstall(Key(0));
  state->CheckForUpdates();
  RunCompletion();
  ASSERT_EQ(Note(0), "Reinstalling needs the internet.");
  ASSERT_NE(View().checkMessage, "");
  const int asks = platform->ReleaseAsks();
  state->SetLanguage("de");
  EXPECT_EQ(Note(0), "");
  EXPECT_EQ(View().checkMessage, "");
  RunCompletion();
  EXPECT_EQ(platform->ReleaseAsks(), asks + 1);
  EXPECT_EQ(View().installations[0].statusLines[0], Translate("Installed: Tovalin {version}", {{"version", "1.0.3"}}));
  EXPECT_NE(View().installations[0].statusLines[0], "Installed: Tovalin 1.0.3") << "the cards speak German now";
}

// The path match ignores case and slash direction, so the lower-case path with forward slashes
// still finds the 2025 card, which has the plug-in. The 2026 card has no plug-in, and an unknown
// path matches no card.
TEST_F(ControllerTest, ShouldCloseOnlyForAnIdleManagerAndAnIllustratorWithThePlugIn) {
  platform->SetIllustrators({FoundIllustrator("2026", "30.1.0"), FoundIllustrator("2025", "29.2.1", "1.0.3")});
  Start(Accepted(kRelease));
  const std::string with = "c:/program files/adobe/adobe illustrator 2025/support files/contents/windows/illustrator.exe";
  const std::string without = "C:\\Program Files\\Adobe\\Adobe Illustrator 2026\\Support Files\\Contents\\Windows\\Illustrator.exe";
  EXPECT_TRUE(state->ShouldCloseForIllustrator(with));
  EXPECT_FALSE(state->ShouldCloseForIllustrator(without));
  EXPECT_FALSE(state->ShouldCloseForIllustrator("C:\\Other\\Illustrator.exe"));
  // A running check or a running install each keeps the Manager open.
  state->CheckForUpdates();
  EXPECT_FALSE(state->ShouldCloseForIllustrator(with)) << "an update check runs";
  RunCompletion();
  state->Install(Key(0));
  EXPECT_FALSE(state->ShouldCloseForIllustrator(with)) << "an install runs";
  RunCompletion();
}

// Cards with a build start selected, and the 2023 card cannot be selected at all. Once the user
// toggles a card, rebuilds keep the edited selection. With nothing selected, the install is not
// ready.
TEST_F(ControllerTest, SetUpSelectionFollowsTheCardsUntilTheUserEditsIt) {
  platform->SetInstalledCopy(false);
  platform->SetIllustrators({FoundIllustrator("2026", "30.1.0"), FoundIllustrator("2025", "29.2.1"),
                             FoundIllustrator("2023", "27.0.0")});
  Start(Accepted(kRelease));
  ManagerView view = View();
  EXPECT_TRUE(view.installations[0].selected);
  EXPECT_TRUE(view.installations[1].selected);
  EXPECT_FALSE(view.installations[2].selected) << "no build for it";
  EXPECT_FALSE(view.installations[2].selectable);
  EXPECT_TRUE(view.installReady);
  EXPECT_EQ(view.installVersion, "1.0.3");
  state->ToggleSelected(Key(2));
  EXPECT_FALSE(View().installations[2].selected) << "a card that cannot be installed is never selected";
  state->ToggleSelected(Key(0));
  state->Update();
  EXPECT_FALSE(View().installations[0].selected) << "an edited selection stays edited";
  EXPECT_TRUE(View().installations[1].selected);
  state->ToggleSelected(Key(1));
  EXPECT_FALSE(View().installReady);
}

}  // namespace
}  // namespace corvane
