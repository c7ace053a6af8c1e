// Install, update, reinstall and the set-up install through the model: the close
// prompt in front of them, the marks while they run, and the note on each card.
#include <gtest/gtest.h>

#include "i18n/Translate.h"
#include "tests/unit/controller/ControllerFixture.h"
#include "tests/unit/i18n/LanguageGuard.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

using namespace corvane::testing;

// Release 1.0.3 has archives for the 2025 and 2026 generations only. Any other year has no file in
// it.
const ReleaseManifest kRelease = MakeRelease("1.0.3", {"2025", "2026"});

// With no plug-in present, the card action starts an install. The marks are read before
// RunCompletion delivers the worker's result, then read again after it.
TEST_F(ControllerTest, InstallMarksTheCardAndWritesItsNote) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  Start(Accepted(kRelease));
  state->InvokeAction(kCardAction, Key(0));
  ManagerView view = View();
  EXPECT_TRUE(view.installations[0].busy);
  EXPECT_EQ(view.installations[0].state, CardState::Installing);
  EXPECT_EQ(view.infoNotice, "Do not start Illustrator until this finishes.");
  EXPECT_TRUE(view.updateAllBlocked);
  EXPECT_TRUE(state->IsBusy());
  RunCompletion();
  view = View();
  EXPECT_FALSE(state->IsBusy());
  EXPECT_FALSE(view.installations[0].busy);
  EXPECT_EQ(view.installations[0].notice.text, "Tovalin 1.0.3 is installed. Open Tovalin to start.");
  EXPECT_EQ(view.installations[0].notice.tone, NoticeTone::Success);
  // The status line now reads up to date because the fake put 1.0.3 into this Illustrator and the
  // rebuild saw it.
  EXPECT_EQ(view.installations[0].statusLines[0], "Tovalin 1.0.3 · up to date");
}

TEST_F(ControllerTest, CloseIsRefusedDuringAnInstallWithTheNoticeInTheCurrentLanguage) {
  // German stays selected for this test. Translate gives the expected wording, and the EXPECT_NE
  // below proves the notice really was translated rather than left in English.
  const LanguageGuard german("de");
  platform->SetIllustrators({FoundIllustrator("2026", "30.1.0"), FoundIllustrator("2025", "29.2.1", "1.0.2")});
  Start(Accepted(kRelease));
  // Key(0) is 2026 without a plug-in, so this is an install. Key(1) below has 1.0.2 against
  // release 1.0.3, so that one is an update with its own notice.
  state->Install(Key(0));
  EXPECT_FALSE(state->CanClose());
  EXPECT_EQ(View().warningNotice, Translate("Tovalin is being installed. Please wait."));
  EXPECT_NE(View().warningNotice, "Tovalin is being installed. Please wait.");
  RunCompletion();
  EXPECT_TRUE(state->CanClose());
  // After completion no refusal remains, so the warning notice is empty again.
  EXPECT_EQ(View().warningNotice, "");

  state->Install(Key(1));
  EXPECT_FALSE(state->CanClose());
  EXPECT_EQ(View().warningNotice, Translate("Tovalin is being updated. Please wait."));
  EXPECT_EQ(View().installations[1].state, CardState::Updating);
  RunCompletion();
  EXPECT_EQ(Note(1), Translate("Updated to {version}.", {{"version", "1.0.3"}}));
}

TEST_F(ControllerTest, ANoteGoesOnceTheCardsStatusChangesAgain) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.2")});
  Start(Accepted(kRelease));
  state->Install(Key(0));
  RunCompletion();
  ASSERT_EQ(Note(0), "Updated to 1.0.3.");
  // The rebuild still shows 1.0.3 up to date, so the note stays. Putting 1.0.4 into that
  // Illustrator changes the status, and the next Update drops the note.
  state->Update();
  EXPECT_EQ(Note(0), "Updated to 1.0.3.") << "the same status keeps its note";
  platform->SetPluginVersion(0, "1.0.4");
  state->Update();
  EXPECT_EQ(Note(0), "");
}

TEST_F(ControllerTest, BulkUpdateWithADamagedDownloadInTheMiddle) {
  // Three copies of 2025 all carry 1.0.2, so the bulk label reads "Update all". The damaged
  // download sits on the middle copy.
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.2", 1), FoundIllustrator("2025", "29.2.1", "1.0.2", 2),
                             FoundIllustrator("2025", "29.2.1", "1.0.2", 3)});
  platform->FailFetch(1, Failure(DownloadKind::Damaged));
  Start(Accepted(kRelease));
  ASSERT_EQ(View().updateAllLabel, "Update all");
  state->InvokeAction(kUpdateAll, {});
  // The last card is already busy before completion, which shows the whole batch is marked at
  // once.
  EXPECT_TRUE(View().installations[2].busy);
  RunCompletion();
  EXPECT_EQ(Notes(), (std::vector<std::string>{
                         "Updated to 1.0.3.",
                         "The download is damaged (its size or checksum does not match). Nothing was installed.",
                         "Updated to 1.0.3."}));
  EXPECT_EQ(View().installations[1].notice.tone, NoticeTone::Error);
  // The failed copy keeps its old plug-in, so its status still offers 1.0.3.
  EXPECT_EQ(View().installations[1].statusLines[0], "Tovalin 1.0.2 · 1.0.3 available");
}

TEST_F(ControllerTest, InstallInAllGivesEveryFailureItsNoteAndTheOthersGoOn) {
  std::vector<DiscoveredIllustrator> found;
  // Nine copies without a plug-in make the label "Install in all". Copies 1 to 5 fail at the
  // fetch, 6 to 8 fail at the plan, and only copy 0 succeeds.
  for (int copy = 0; copy < 9; ++copy) found.push_back(FoundIllustrator("2025", "29.2.1", "", copy));
  platform->SetIllustrators(found);
  platform->FailFetch(1, Failure(DownloadKind::IllustratorRunning, "Illustrator 2025"));
  platform->FailFetch(2, Failure(DownloadKind::NoFile));
  platform->FailFetch(3, Failure(DownloadKind::NotDownloaded, "The download did not come (it may have expired). Try again."));
  platform->FailFetch(4, Failure(DownloadKind::Damaged));
  platform->FailFetch(5, Failure(DownloadKind::NotUnpacked));
  platform->FailPlan(6, Failure(DownloadKind::RightsRefused));
  // The same NotPutIn kind gives two texts: leftAsBefore true says everything was put back, and
  // false points to the backup folder.
  platform->FailPlan(7, Failure(DownloadKind::NotPutIn, {}, true));
  platform->FailPlan(8, Failure(DownloadKind::NotPutIn, {}, false));
  Start(Accepted(kRelease));
  ASSERT_EQ(View().updateAllLabel, "Install in all");
  state->UpdateAll();
  RunCompletion();
  EXPECT_EQ(Notes(), (std::vector<std::string>{
                         "Tovalin 1.0.3 is installed. Open Tovalin to start.",
                         "Quit Illustrator 2025 first - Tovalin is put in while Illustrator is closed.",
                         "This release has no Tovalin for this Illustrator.",
                         "The download did not come (it may have expired). Try again.",
                         "The download is damaged (its size or checksum does not match). Nothing was installed.",
                         "The download could not be unpacked. Nothing was installed.",
                         "Nothing was changed.",
                         "Tovalin could not be put in. Everything was put back as it was.",
                         "Tovalin could not be put in, and the old copy could not be put back - it is in "
                         "%APPDATA%\\Tovalin\\Backup.",
                     }));
  // Only copy 0 is recorded. Every work folder made for the nine copies was removed again,
  // including the failed ones.
  EXPECT_EQ(platform->Recorded().size(), 1u);
  EXPECT_EQ(platform->WorkFoldersLeft(), 0);
  EXPECT_FALSE(state->IsBusy());
}

TEST_F(ControllerTest, ARunningIllustratorIsAskedToCloseFirstAndCancellingChangesNothing) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.2")});
  platform->SetRunning(0, 7);
  Start(Accepted(kRelease));
  state->Install(Key(0));
  ManagerView view = View();
  // A running Illustrator stops the update at a prompt. The prompt alone keeps the window open
  // without any warning notice.
  EXPECT_EQ(view.notices.promptText, "Close Illustrator 2025 to update Tovalin. Save your files first.");
  EXPECT_EQ(view.notices.confirmLabel, "Close and continue");
  EXPECT_TRUE(state->IsBusy());
  EXPECT_FALSE(state->CanClose()) << "a pending prompt keeps the window";
  EXPECT_EQ(View().warningNotice, "") << "without a notice";
  state->InvokeAction(kCancelClose, {});
  EXPECT_FALSE(state->IsBusy());
  EXPECT_EQ(View().notices.promptText, "");
  EXPECT_EQ(Note(0), "");
  EXPECT_EQ(platform->Fetches(), 0);
  EXPECT_TRUE(platform->ClosedProcesses().empty());
  // Cancelling fetched nothing, closed no process and left no call posted for the UI thread.
  EXPECT_EQ(ui->Pending(), 0u);
}

TEST_F(ControllerTest, CloseAndContinueWaitsUntilIllustratorHasClosedThenInstalls) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  platform->SetRunning(0, 7);
  Start(Accepted(kRelease));
  state->Install(Key(0));
  state->InvokeAction(kConfirmClose, {});
  // Confirming asks process 7 to close. The first poll still finds it running, so the wait text
  // shows and nothing is fetched.
  EXPECT_EQ(platform->ClosedProcesses(), (std::vector<std::uint32_t>{7}));
  state->PollClose();
  EXPECT_EQ(View().notices.waitText,
            "Waiting for Illustrator 2025 to close. If Illustrator asks about unsaved files, answer there.");
  EXPECT_EQ(platform->Fetches(), 0);
  platform->SetRunning(0, 0);
  // With the process gone, the next poll clears the wait and starts the install. The card is busy
  // until RunCompletion.
  state->PollClose();
  EXPECT_EQ(View().notices.waitText, "");
  EXPECT_TRUE(View().installations[0].busy);
  RunCompletion();
  EXPECT_EQ(Note(0), "Tovalin 1.0.3 is installed. Open Tovalin to start.");
}

TEST_F(ControllerTest, TheWaitHasNoTimeOutButShowsTheHintAfterAMinute) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  platform->SetRunning(0, 7);
  Start(Accepted(kRelease));
  state->Install(Key(0));
  state->CloseAndContinue();
  // Polls 1 to 59 give no hint and poll 60 shows it. 600 further polls still wait with nothing
  // fetched, so only CancelClose ends the wait.
  for (int poll = 1; poll <= 59; ++poll) state->PollClose();
  EXPECT_EQ(View().notices.promptHint, "");
  state->PollClose();
  EXPECT_EQ(View().notices.promptHint, "Illustrator is still open - finish in Illustrator, or Cancel.");
  for (int poll = 0; poll < 600; ++poll) state->PollClose();
  EXPECT_TRUE(state->IsBusy()) << "still waiting";
  EXPECT_EQ(platform->Fetches(), 0);
  state->CancelClose();
  EXPECT_FALSE(state->IsBusy());
}

TEST_F(ControllerTest, AnIllustratorStartedAgainBeforeTheRecheckKeepsThePromptWaiting) {
  platform->SetIllustrators({FoundIllustrator("2026", "30.1.0"), FoundIllustrator("2025", "29.2.1")});
  platform->SetRunning(0, 7);
  platform->SetRunning(1, 8);
  Start(Accepted(kRelease));
  state->UpdateAll();
  // With both running, the prompt names both generations in the order the fake lists them.
  EXPECT_EQ(View().notices.promptText,
            "Close Illustrator 2026 and Illustrator 2025 to install Tovalin. Save your files first.");
  state->CloseAndContinue();
  platform->SetRunning(0, 0);
  state->PollClose();
  EXPECT_EQ(View().notices.waitText,
            "Waiting for Illustrator 2025 to close. If Illustrator asks about unsaved files, answer there.");
  platform->SetRunning(1, 0);
  // 2025 has closed, but 2026 restarts as process 9 after the poll's look. The recheck sees it, so
  // the wait names 2026 again and no fetch starts.
  platform->StartAfterNextLook(0, 9);  // started again between the poll and the recheck
  state->PollClose();
  EXPECT_EQ(View().notices.waitText,
            "Waiting for Illustrator 2026 to close. If Illustrator asks about unsaved files, answer there.");
  EXPECT_FALSE(View().installations[0].busy) << "nothing is installed while it runs";
  EXPECT_EQ(platform->Fetches(), 0);
}

TEST_F(ControllerTest, ReinstallRefusalsAndSuccess) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3"), FoundIllustrator("2026", "30.1.0")});
  // With no release answer, a reinstall is refused with a note and nothing is posted.
  Start(NoAnswer());
  state->Reinstall(Key(0));
  EXPECT_EQ(Note(0), "Reinstalling needs the internet.");
  EXPECT_EQ(View().installations[0].notice.tone, NoticeTone::Error);
  EXPECT_FALSE(state->IsBusy());
  EXPECT_EQ(ui->Pending(), 0u);

  // A release with only a 2023 archive has nothing for these cards. The card without a plug-in is
  // refused without any text.
  platform->SetReleaseAnswer(Accepted(MakeRelease("1.0.3", {"2023"})));
  state->RetryRelease();
  RunCompletion();
  state->Reinstall(Key(0));
  EXPECT_EQ(Note(0), "No release to reinstall yet.");
  state->Reinstall(Key(1));
  EXPECT_EQ(Note(1), "") << "nothing installed there: refused without a text";
  EXPECT_FALSE(state->IsBusy());

  platform->SetReleaseAnswer(Accepted(kRelease));
  state->RetryRelease();
  RunCompletion();
  // Process 5 makes the reinstall prompt. The process is gone before Close and continue, so a
  // single poll lets it go on.
  platform->SetRunning(0, 5);
  state->InvokeAction(kReinstall, Key(0));
  EXPECT_EQ(View().notices.promptText, "Close Illustrator 2025 to reinstall Tovalin. Save your files first.");
  platform->SetRunning(0, 0);
  state->CloseAndContinue();
  state->PollClose();
  RunCompletion();
  EXPECT_EQ(Note(0), "Reinstalled in Illustrator 2025.");
}

TEST_F(ControllerTest, CancellingAReinstallForgetsIt) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3")});
  platform->SetRunning(0, 5);
  Start(Accepted(kRelease));
  state->Reinstall(Key(0));
  state->CancelClose();
  // After the cancel, the plug-in is lowered to 1.0.2. The later install must be worded as an
  // update, not as the cancelled reinstall.
  platform->SetPluginVersion(0, "1.0.2");
  platform->SetRunning(0, 0);
  state->Update();
  state->Install(Key(0));
  RunCompletion();
  EXPECT_EQ(Note(0), "Updated to 1.0.3.") << "the later update is not taken for the cancelled reinstall";
}

TEST_F(ControllerTest, AnInstallLongAfterTheLastFetchAsksTheServiceAgain) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1"), FoundIllustrator("2026", "30.1.0")});
  // The release is fetched at 10,000. At 10,600, a difference of exactly 600, the install does not
  // ask again. At 11,201 it asks, gets 1.0.4 and installs that.
  platform->SetNow(10'000);
  Start(Accepted(kRelease));
  platform->SetNow(10'600);
  state->Install(Key(0));
  RunCompletion();
  EXPECT_EQ(platform->ReleaseAsks(), 1) << "ten minutes have not passed";
  platform->SetReleaseAnswer(Accepted(MakeRelease("1.0.4", {"2025", "2026"})));
  platform->SetNow(11'201);
  state->Install(Key(1));
  RunCompletion();
  EXPECT_EQ(platform->ReleaseAsks(), 2);
  EXPECT_EQ(Note(1), "Tovalin 1.0.4 is installed. Open Tovalin to start.");
  // Card 0 still holds 1.0.3 but now shows 1.0.4 as available, because the fetched release
  // replaced the model's release for every card.
  EXPECT_EQ(View().installations[0].statusLines[0], "Tovalin 1.0.3 · 1.0.4 available") << "the model took it too";
}

TEST_F(ControllerTest, SetUpInstallSwitchesToTheInstalledPageWithoutNotes) {
  platform->SetInstalledCopy(false);
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1"), FoundIllustrator("2026", "30.1.0")});
  Start(Accepted(kRelease));
  state->InvokeAction(kInstallSelected, {});
  EXPECT_TRUE(View().installBusy);
  RunCompletion();
  EXPECT_EQ(state->Page(), ManagerPage::Installed);
  // On the set-up page a successful install leaves both cards without a note.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(platform->SetUps(), 1);
  const std::vector<std::string> calls = platform->Calls();
  const auto setUp = std::find(calls.begin(), calls.end(), "setup");
  const auto fetch = std::find(calls.begin(), calls.end(), "fetch Adobe Illustrator 2025");
  // Both iterators point into the same call log, so their order is the order of the calls.
  EXPECT_LT(setUp, fetch) << "the Manager is set up before the batch starts";
}

TEST_F(ControllerTest, AFailedSetUpInstallStaysOnTheSetUpPageWithItsNote) {
  platform->SetInstalledCopy(false);
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  // A plan refused at the rights check makes the set-up install fail, so the page stays and the
  // card shows the refusal's text.
  platform->FailPlan(0, Failure(DownloadKind::RightsRefused));
  Start(Accepted(kRelease));
  state->InstallSelected();
  RunCompletion();
  EXPECT_EQ(state->Page(), ManagerPage::Setup);
  EXPECT_EQ(Note(0), "Nothing was changed.");
}

TEST_F(ControllerTest, NothingStartsWithoutARelease) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1"), FoundIllustrator("2026", "30.1.0")});
  // With no release, each way to start is refused without work. The card's button is drawn
  // disabled.
  Start(NoAnswer());
  state->Install(Key(0));
  state->UpdateAll();
  state->InstallSelected();
  EXPECT_FALSE(state->IsBusy());
  EXPECT_EQ(ui->Pending(), 0u);
  EXPECT_FALSE(View().installations[0].buttonEnabled);
}

}  // namespace
}  // namespace corvane
