// The Manager's own update through the model: the offer from the release, the
// banner's states, one update at a time, and the failure lines that stay until the
// offer is withdrawn. Also the card's Open.
#include <gtest/gtest.h>

#include "releases/ManagerUpdate.h"
#include "tests/unit/controller/ControllerFixture.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

using namespace corvane::testing;

constexpr char kService[] = "https://service.example";
constexpr char kHost[] = "downloads.example";
const std::string kDigest(64, 'b');

ReleaseManifest WithManager(const std::string& version, const std::string& url) {
  ReleaseManifest release = MakeRelease("1.0.3", {"2025"});
  release.manager = ManagerRelease{version, url, kDigest};
  return release;
}

TEST(ManagerOfferTest, OffersOnlyANewerManagerFromAnAllowedAddress) {
  struct Case {
    std::string version;
    std::string url;
    bool offered;
  };
  const std::vector<Case> cases{
      {"1.0.3", "https://downloads.example/TovalinManager.exe", false},
      {"1.0.4", "https://downloads.example/TovalinManager.exe", true},
      {"1.0.4-beta.1", "https://downloads.example/TovalinManager.exe", true},
      {"1.0.2", "https://downloads.example/TovalinManager.exe", false},
      {"1.0.4", "https://elsewhere.example/TovalinManager.exe", false},
      {"1.0.4", "https://service.example/v1/download/m", true},
      {"1.0", "https://downloads.example/TovalinManager.exe", false},
  };
  for (const Case& one : cases) {
    const ReleaseManifest release = WithManager(one.version, one.url);
    const ManagerOffer offer = ComputeManagerOffer(&release, "1.0.3", kService, kHost);
    EXPECT_EQ(offer.offered, one.offered) << one.version << " " << one.url;
    if (!one.offered) {
      EXPECT_TRUE(offer.url.empty());
      continue;
    }
    EXPECT_EQ(offer.message, "Tovalin Manager " + one.version + " is available.");
    EXPECT_EQ(offer.button, "Update");
    EXPECT_EQ(offer.sha256, kDigest);
  }
  EXPECT_FALSE(ComputeManagerOffer(nullptr, "1.0.3", kService, kHost).offered);
}

TEST(ManagerOfferTest, ADownloadRunsOnlyWithStatus200AndTheManifestsDigest) {
  const std::string abc = "abc";
  const std::string abcDigest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  EXPECT_EQ(CheckManagerDownload(200, abc, abcDigest), ManagerUpdateResult::Updated);
  EXPECT_EQ(CheckManagerDownload(200, abc + "d", abcDigest), ManagerUpdateResult::NotVerified);
  EXPECT_EQ(CheckManagerDownload(200, abc, std::string(64, '0')), ManagerUpdateResult::NotVerified);
  EXPECT_EQ(CheckManagerDownload(410, abc, abcDigest), ManagerUpdateResult::Failed);
  EXPECT_EQ(CheckManagerDownload(0, abc, abcDigest), ManagerUpdateResult::Failed);
}

class SelfUpdateTest : public ControllerTest {
 protected:
  SelfUpdateTest() {
    environment.serviceBaseAddress = kService;
    environment.downloadHost = kHost;
  }
  void StartOffered() {
    platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
    Start(Accepted(WithManager("1.0.4", "https://downloads.example/TovalinManager.exe")));
  }
};

TEST_F(SelfUpdateTest, AVerifiedUpdateIsStartedAndTheManagerCloses) {
  StartOffered();
  EXPECT_EQ(View().managerNotice, "Tovalin Manager 1.0.4 is available.");
  EXPECT_EQ(View().managerButtonLabel, "Update");
  platform->SetManagerDownload({ManagerUpdateResult::Updated, L"C:\\Temp\\TovalinManagerUpdate.exe"});
  state->InvokeAction(kUpdateManager, {});
  EXPECT_EQ(View().managerNotice, "Updating...");
  EXPECT_TRUE(View().managerBusy);
  EXPECT_EQ(View().managerButtonLabel, "");
  const int jobs = *jobsStarted;
  state->ManagerUpdate();  // a second "Update" while the first runs
  EXPECT_EQ(*jobsStarted, jobs) << "no second download starts";
  RunCompletion();
  EXPECT_EQ(platform->ManagerDownloads(), 1);
  EXPECT_EQ(platform->Calls().back(), "start manager update");
  EXPECT_EQ(closes, 1);
}

TEST_F(SelfUpdateTest, FailureLinesStayUntilTheOfferIsWithdrawn) {
  struct Case {
    ManagerUpdateResult result;
    std::string message;
    std::string code;
  };
  const std::vector<Case> cases{
      {ManagerUpdateResult::NotVerified, "Could not verify the update. The version you have keeps working.",
       "Error code: TL-UPDATE-SIG"},
      {ManagerUpdateResult::Failed, "The download did not come. Check the internet connection and try again.",
       "Error code: TL-UPDATE-DOWNLOAD"},
      // A file of an earlier update that is in use is no internet problem.
      {ManagerUpdateResult::NotWritten,
       "The update could not be saved because a file from an earlier update is still in use. Restart the computer "
       "and try again.",
       "Error code: TL-UPDATE-DOWNLOAD"},
  };
  for (const Case& one : cases) {
    StartOffered();
    platform->SetManagerDownload({one.result, {}});
    state->ManagerUpdate();
    RunCompletion();
    EXPECT_NE(platform->Calls().back(), "start manager update") << "an unverified file never runs";
    EXPECT_EQ(closes, 0);
    ManagerView view = View();
    EXPECT_EQ(view.managerNotice, one.message);
    EXPECT_EQ(view.managerError, one.code);
    EXPECT_EQ(view.managerButtonLabel, "") << "no button under a failure";
    EXPECT_FALSE(view.managerBusy);

    state->CheckForUpdates();  // the same offer again
    RunCompletion();
    EXPECT_EQ(View().managerNotice, one.message);
    EXPECT_EQ(View().managerError, one.code);

    platform->SetReleaseAnswer(Accepted(MakeRelease("1.0.3", {"2025"})));
    state->CheckForUpdates();
    RunCompletion();
    view = View();
    EXPECT_EQ(view.managerNotice, "");
    EXPECT_EQ(view.managerError, "");
    EXPECT_FALSE(state->Offer().offered);
  }
}

TEST_F(ControllerTest, TheUpdateNoteListsEveryWaitingInstallationUntilAllAreUpdated) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.0"), FoundIllustrator("2026", "30.1.0", "1.0.0")});
  Start(Accepted(MakeRelease("1.1.0", {"2025", "2026"})));
  std::string expected;
  for (const IllustratorInstall& install : platform->FindIllustrators()) {
    expected += "app=" + std::string(install.exePath.begin(), install.exePath.end()) + "\ninstalled=1.0.0\nversion=1.1.0\n";
  }
  EXPECT_EQ(platform->PublishedNote(), expected);
  state->UpdateAll();
  RunCompletion();
  EXPECT_EQ(platform->PublishedNote(), "") << "nothing waits any more: the note is removed";
}

TEST_F(ControllerTest, OpenWritesTheRequestAndTellsWhatItDid) {
  struct Case {
    std::uint32_t running;
    bool requestFails;
    bool startFails;
    std::string note;
    bool error;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases{
      {0, false, false, "Starting Illustrator 2025 with Tovalin...", false, {"request 0", "start 0"}},
      {42, false, false, "Opening the Tovalin panel...", false, {"request 42", "raise 42"}},
      {0, true, false,
       "Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", true,
       {"request 0"}},
      {0, false, true, "Illustrator did not start. Try opening it from the Start menu.", true,
       {"request 0", "start 0"}},
  };
  for (const Case& one : cases) {
    platform = std::make_shared<FakePlatform>();
    platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3")});
    if (one.running != 0) platform->SetRunning(0, one.running);
    if (one.requestFails) platform->FailOpenRequest();
    if (one.startFails) platform->FailStart();
    Start(Accepted(MakeRelease("1.0.3", {"2025"})));
    state->Open(Key(0));
    std::vector<std::string> calls;
    for (const std::string& call : platform->Calls()) {
      if (call.rfind("request", 0) == 0 || call.rfind("start", 0) == 0 || call.rfind("raise", 0) == 0) {
        calls.push_back(call);
      }
    }
    EXPECT_EQ(calls, one.calls) << one.note;
    EXPECT_EQ(Note(0), one.note);
    EXPECT_EQ(View().installations[0].notice.tone == NoticeTone::Error, one.error);
    ui->FireDelayed();
    EXPECT_EQ(Note(0), one.error ? one.note : "") << "only a plain note goes after a while";
  }
}

TEST_F(ControllerTest, AnotherProductsPluginGetsNoRequestAndAStayingNote) {
  DiscoveredIllustrator found = FoundIllustrator("2025", "29.2.1", "1.0.3");
  found.pluginOwn = false;
  platform->SetIllustrators({found});
  Start(Accepted(MakeRelease("1.0.3", {"2025"})));
  state->Open(Key(0));
  for (const std::string& call : platform->Calls()) EXPECT_NE(call.rfind("request", 0), 0u) << call;
  EXPECT_EQ(Note(0), "Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.");
  ui->FireDelayed();
  EXPECT_NE(Note(0), "");
}

}  // namespace
}  // namespace corvane
