// One operation at a time, through every entry point, and installations named by key:
// what the page offers while an install runs, what a request that outlived its page
// may still start, and two installations that share a name.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/controller/ControllerFixture.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

using namespace corvane::testing;

const ReleaseManifest kRelease = MakeRelease("1.0.3", {"2025", "2026", "2027"});

class BusyGateTest : public ControllerTest {
 protected:
  // Three Illustrators: 2025 and 2026 with an update waiting, 2027 without the plug-in.
  // An install of 2027 is running (its worker has not come back).
  void StartWhileAnInstallRuns() {
    platform = std::make_shared<FakePlatform>();
    platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.2"), FoundIllustrator("2026", "30.1.0", "1.0.2"),
                               FoundIllustrator("2027", "31.0.0")});
    Start(Accepted(kRelease));
    state->Install(Key(2));
    ASSERT_TRUE(View().installations[2].busy);
  }
  // What was done to Illustrator processes: requests, starts and raises.
  std::vector<std::string> IllustratorCalls() const {
    std::vector<std::string> calls;
    for (const std::string& call : platform->Calls()) {
      if (call.rfind("request", 0) == 0 || call.rfind("start", 0) == 0 || call.rfind("raise", 0) == 0) {
        calls.push_back(call);
      }
    }
    return calls;
  }
  // The cards something runs on now.
  std::vector<bool> Busy() const {
    std::vector<bool> busy;
    for (const CardView& card : View().installations) busy.push_back(card.busy);
    return busy;
  }
};

// Each way of starting a change while another one runs: nothing starts (no card is
// marked, no job is made, no flow is made), and a request the page no longer offered
// tells the user why.
TEST_F(BusyGateTest, NothingStartsWhileAnInstallRuns) {
  const struct {
    const char* what;
    std::function<void(ManagerState&, const std::string& other)> request;
  } cases[] = {
      {"Install on another card", [](ManagerState& model, const std::string& other) { model.Install(other); }},
      {"Reinstall", [](ManagerState& model, const std::string& other) { model.Reinstall(other); }},
      {"Update all", [](ManagerState& model, const std::string&) { model.UpdateAll(); }},
      {"a confirmed Remove", [](ManagerState& model, const std::string& other) { model.Remove(other); }},
      {"a confirmed removal of everything", [](ManagerState& model, const std::string&) { model.RemoveAllStart(true); }},
      {"Open Tovalin", [](ManagerState& model, const std::string& other) { model.Open(other); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartWhileAnInstallRuns();
    const int jobs = *jobsStarted;
    c.request(*state, Key(0));
    EXPECT_EQ(Busy(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(*jobsStarted, jobs);
    EXPECT_EQ(state->RemoveAll(), nullptr);
    EXPECT_EQ(View().notices.promptText, "");
    EXPECT_EQ(View().warningNotice, "Tovalin is being installed. Please wait.") << "refused, and the page says why";
    EXPECT_TRUE(IllustratorCalls().empty()) << "Illustrator was neither asked, started nor raised";
    RunCompletion();
  }
}

// The page the window draws while an install runs: every entry that would start a
// change is disabled, so neither a click, nor a key, nor a screen reader reaches it.
TEST_F(BusyGateTest, ThePageDisablesWhatMayNotStart) {
  StartWhileAnInstallRuns();
  const Page page = Drawn();
  const std::string other = Key(0);
  const struct {
    const char* what;
    const Widget* widget;
  } entries[] = {
      {"the other card's Update", Find(page, kCardAction, other)},
      {"Update all", Find(page, kUpdateAll)},
      {"Remove Tovalin from this computer", Find(page, kRemoveEverything)},
  };
  for (const auto& entry : entries) {
    ASSERT_NE(entry.widget, nullptr) << entry.what;
    EXPECT_FALSE(entry.widget->enabled) << entry.what;
  }
  const CardView card = View().installations[0];
  EXPECT_FALSE(card.openEnabled);
  EXPECT_FALSE(card.removeEnabled);
  EXPECT_FALSE(card.reinstallEnabled);

  state->InvokeAction(kRemoveEverything, {});
  state->InvokeAction(kRemoveOne, other);
  EXPECT_TRUE(removeConfirmations.empty()) << "no confirmation for what may not start";
  RunCompletion();
  EXPECT_TRUE(Find(Drawn(), kRemoveEverything)->enabled);
}

// "Try again" after a failed removal of everything waits for a running install: two
// operations never write the install records at once.
TEST_F(BusyGateTest, TryAgainAfterAFailedRemovalWaitsForARunningInstall) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3"), FoundIllustrator("2026", "30.1.0")});
  Start(Accepted(kRelease));
  platform->FailPlan(0, Failure(DownloadKind::RightsRefused));
  state->RemoveAllStart(false);
  RunCompletion();
  ASSERT_EQ(View().notices.resultPrimaryLabel, "Try again");
  EXPECT_TRUE(Find(Drawn(), kResultPrimary)->enabled);

  state->Install(Key(1));
  ASSERT_TRUE(View().installations[1].busy);
  EXPECT_FALSE(Find(Drawn(), kResultPrimary)->enabled);
  const int jobs = *jobsStarted;
  state->RemoveAllPrimary();
  EXPECT_EQ(*jobsStarted, jobs);
  EXPECT_EQ(state->RemoveAll()->steps[0].state, RemoveStepState::Failed);
  RunCompletion();
  EXPECT_TRUE(Find(Drawn(), kResultPrimary)->enabled);
}

// The Manager's own update and an install exclude each other: a finished update
// closes the window, which a running install would refuse, leaving "Updating..." for
// ever.
TEST_F(BusyGateTest, TheManagersUpdateAndAnInstallExcludeEachOther) {
  environment.serviceBaseAddress = "https://service.example";
  environment.downloadHost = "downloads.example";
  ReleaseManifest release = kRelease;
  release.manager = ManagerRelease{"9.0.0", "https://downloads.example/TovalinManager.exe", std::string(64, 'b')};
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1"), FoundIllustrator("2026", "30.1.0")});
  Start(Accepted(release));
  platform->SetManagerDownload({ManagerUpdateResult::Updated, L"C:\\Temp\\TovalinManagerUpdate.exe"});

  state->Install(Key(0));
  EXPECT_FALSE(Find(Drawn(), kUpdateManager)->enabled);
  int jobs = *jobsStarted;
  state->ManagerUpdate();
  EXPECT_EQ(*jobsStarted, jobs);
  EXPECT_FALSE(View().managerBusy);
  RunCompletion();

  state->ManagerUpdate();
  EXPECT_TRUE(View().managerBusy);
  EXPECT_FALSE(Find(Drawn(), kCardAction, Key(1))->enabled);
  jobs = *jobsStarted;
  state->Install(Key(1));
  EXPECT_EQ(*jobsStarted, jobs);
  EXPECT_FALSE(View().installations[1].busy);
  RunCompletion();
  EXPECT_EQ(closes, 1) << "the updated Manager takes over";
  EXPECT_TRUE(state->CanClose());
}

// Two installations of the same generation share a display name. The removal of
// everything takes the plug-in out of both, and only then removes the Manager; with
// the first of them failing, the Manager stays.
TEST_F(BusyGateTest, RemovingEverythingFindsEachInstallationByKeyNotByName) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3"), FoundIllustrator("2025", "29.2.1", "1.0.3", 1)});
  Start(Accepted(kRelease));
  ASSERT_EQ(View().installations[0].name, View().installations[1].name);
  ASSERT_NE(Key(0), Key(1));

  platform->FailPlan(0, Failure(DownloadKind::RightsRefused));
  state->RemoveAllStart(true);
  RunCompletion();
  RunCompletion();
  const auto managerRemoved = [this] {
    const std::vector<std::string> calls = platform->Calls();
    return std::find(calls.begin(), calls.end(), "remove manager") != calls.end();
  };
  EXPECT_FALSE(managerRemoved()) << "an Illustrator still has the plug-in";
  EXPECT_EQ(platform->Forgotten().size(), 1u);
  EXPECT_EQ(View().installations[0].pluginPath.empty(), false);
  EXPECT_EQ(View().installations[1].pluginPath.empty(), true);

  platform->ClearPlanFailure(0);
  state->InvokeAction(kResultPrimary, {});
  RunCompletion();
  EXPECT_EQ(platform->Forgotten().size(), 2u);
  EXPECT_TRUE(View().installations[0].pluginPath.empty());
  EXPECT_TRUE(managerRemoved());
  EXPECT_EQ(View().notices.resultText, "Tovalin is removed from this computer.");
}

// A confirmation names its installation by key: when the list changes while it waits
// (an Illustrator is found that comes first), the removal still reaches the one the
// user confirmed.
TEST_F(BusyGateTest, AConfirmedRemovalReachesItsInstallationAfterTheListChanged) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3"), FoundIllustrator("2026", "30.1.0", "1.0.3")});
  Start(Accepted(kRelease));
  state->InvokeAction(kRemoveOne, Key(1));
  ASSERT_EQ(removeConfirmations.size(), 1u);
  const std::string confirmed = removeConfirmations.front();
  EXPECT_EQ(state->RemoveOneQuestion(confirmed).instruction, "Remove Tovalin from Illustrator 2026?");

  platform->SetIllustrators({FoundIllustrator("2027", "31.0.0", "1.0.3"), FoundIllustrator("2025", "29.2.1", "1.0.3"),
                             FoundIllustrator("2026", "30.1.0", "1.0.3")});
  state->Update();
  state->Remove(confirmed);
  RunCompletion();
  const ManagerView view = View();
  EXPECT_TRUE(view.installations[2].pluginPath.empty()) << "Illustrator 2026 lost the plug-in";
  EXPECT_FALSE(view.installations[1].pluginPath.empty());
  EXPECT_FALSE(view.installations[0].pluginPath.empty());
}

}  // namespace
}  // namespace corvane
