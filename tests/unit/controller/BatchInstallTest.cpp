// The worker side of an install: one Illustrator failing in any way does not stop the
// others, only successful installs are recorded, and no work folder is left behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "controller/BatchInstall.h"
#include "tests/unit/controller/FakePlatform.h"

namespace corvane {
namespace {

using namespace corvane::testing;

// Installs come from the fake's own FindIllustrators, so their order and exe paths match what the
// fake records later.
std::vector<IllustratorInstall> InstallsOf(FakePlatform& platform) { return platform.FindIllustrators(); }

// Nine copies of one Illustrator, indexed 0 to 8: copies 1 to 5 fail while fetching and copies 6
// and 7 fail in the plan step, so only copies 0 and 8 should succeed.
TEST(BatchInstallTest, EachFailureStaysWithItsIllustratorAndTheOthersGoOn) {
  auto platform = std::make_shared<FakePlatform>();
  std::vector<DiscoveredIllustrator> found;
  for (int copy = 0; copy < 9; ++copy) found.push_back(FoundIllustrator("2025", "29.2.1", "", copy));
  platform->SetIllustrators(found);
  platform->FailFetch(1, Failure(DownloadKind::IllustratorRunning, "Illustrator 2025"));
  platform->FailFetch(2, Failure(DownloadKind::NoFile));
  platform->FailFetch(3, Failure(DownloadKind::NotDownloaded, "no connection"));
  platform->FailFetch(4, Failure(DownloadKind::Damaged));
  platform->FailFetch(5, Failure(DownloadKind::NotUnpacked));
  platform->FailPlan(6, Failure(DownloadKind::RightsRefused));
  // Copy 7's failure is made with false, which the check below reads back as leftAsBefore being
  // false.
  platform->FailPlan(7, Failure(DownloadKind::NotPutIn, {}, false));

  const std::vector<IllustratorInstall> installs = InstallsOf(*platform);
  const std::vector<DownloadResult> results =
      InstallPlugins(*platform, ManagerEnvironment{}, MakeRelease("1.0.3", {"2025"}), installs);

  // One expected kind per index, in the order the installs were found; the results must line up
  // one for one with the installs.
  const DownloadKind expected[] = {DownloadKind::Ok,          DownloadKind::IllustratorRunning, DownloadKind::NoFile,
                                   DownloadKind::NotDownloaded, DownloadKind::Damaged,          DownloadKind::NotUnpacked,
                                   DownloadKind::RightsRefused, DownloadKind::NotPutIn,         DownloadKind::Ok};
  ASSERT_EQ(results.size(), installs.size());
  for (std::size_t index = 0; index < results.size(); ++index) {
    EXPECT_EQ(results[index].kind, expected[index]) << index;
    // ok must be true exactly when the kind is Ok, never for any failure kind.
    EXPECT_EQ(results[index].ok, expected[index] == DownloadKind::Ok) << index;
  }
  EXPECT_FALSE(results[7].leftAsBefore);
  // Only copies 0 and 8 are recorded, in batch order, and every work folder is removed, including
  // those of the failed copies.
  EXPECT_EQ(platform->Recorded(), (std::vector<std::wstring>{installs[0].exePath, installs[8].exePath}));
  EXPECT_EQ(platform->WorkFoldersLeft(), 0);
}

// When no work folder can be made, the batch ends before any fetch: the single Illustrator gets
// NotPutIn and nothing is recorded.
TEST(BatchInstallTest, NoWorkFolderMeansNothingIsPutInAndNothingRecorded) {
  auto platform = std::make_shared<FakePlatform>();
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  platform->FailWorkFolders();
  const std::vector<DownloadResult> results =
      InstallPlugins(*platform, ManagerEnvironment{}, MakeRelease("1.0.3", {"2025"}), InstallsOf(*platform));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].kind, DownloadKind::NotPutIn);
  EXPECT_FALSE(results[0].ok);
  EXPECT_EQ(platform->Fetches(), 0);
  EXPECT_TRUE(platform->Recorded().empty());
}

// A stop ends the batch where every Illustrator is still as it was: the fetches after
// it are not started, and no plan runs even for the Illustrators already fetched.
TEST(BatchInstallTest, AStopBeforeThePlansLeavesEveryIllustratorAsItWas) {
  struct Case {
    // For 1 to 3, this is the number of the fetch during which the stop is requested; fetches is
    // the number of fetches expected to have started.
    int stopDuringFetch;  // 0: stopped before the batch starts
    int fetches;
  };
  // For N from 1 to 3 the stop arrives during fetch N, so exactly N fetches start and the ones
  // after it do not; with 0 the stop is requested before RunInstallJob, so no fetch starts.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
    auto platform = std::make_shared<FakePlatform>();
    std::vector<DiscoveredIllustrator> found;
    for (int copy = 0; copy < 3; ++copy) found.push_back(FoundIllustrator("2025", "29.2.1", "", copy));
    platform->SetIllustrators(found);
    InstallJob job;
    job.platform = platform;
    job.release = MakeRelease("1.0.3", {"2025"});
    job.installs = InstallsOf(*platform);
    if (c.stopDuringFetch == 0) job.stop->Request();
    platform->StopDuringFetch(c.stopDuringFetch, job.stop.get());

    const InstallOutcome outcome = RunInstallJob(job);
    EXPECT_TRUE(outcome.stopped) << c.stopDuringFetch;
    ASSERT_EQ(outcome.results.size(), 3u);
    // Copies that were already fetched also report Stopped with leftAsBefore, because no plan ran
    // for any copy.
    for (const DownloadResult& result : outcome.results) {
      EXPECT_EQ(result.kind, DownloadKind::Stopped) << c.stopDuringFetch;
      EXPECT_FALSE(result.ok);
      EXPECT_TRUE(result.leftAsBefore);
    }
    EXPECT_EQ(platform->Fetches(), c.fetches);
    const std::vector<std::string> calls = platform->Calls();
    // The fake logs platform calls by name, so the absence of a "plans" entry shows the plan step
    // was never reached.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "plans"), 0) << c.stopDuringFetch;
    EXPECT_TRUE(platform->Recorded().empty());
    EXPECT_EQ(platform->WorkFoldersLeft(), 0);
  }

  // Without a stop the same batch runs whole and says so.
  auto platform = std::make_shared<FakePlatform>();
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  InstallJob job;
  job.platform = platform;
  job.release = MakeRelease("1.0.3", {"2025"});
  job.installs = InstallsOf(*platform);
  const InstallOutcome outcome = RunInstallJob(job);
  EXPECT_FALSE(outcome.stopped);
  ASSERT_EQ(outcome.results.size(), 1u);
  EXPECT_TRUE(outcome.results[0].ok);
}

// A plan step that leaves a downloaded result untouched must not read as success.
class PlansThatDoNothing final : public ManagerPlatform {
 public:
  // Wraps a FakePlatform and forwards finding, work folders, fetching, recording and folder
  // removal to it, while the other overrides return fixed values, so only the plan step differs
  // from the fake.
  explicit PlansThatDoNothing(std::shared_ptr<FakePlatform> inner) : inner_(std::move(inner)) {}
  bool RunningIsInstalledCopy() override { return true; }
  void CleanOldTempFolders() override {}
  std::vector<IllustratorInstall> FindIllustrators() override { return inner_->FindIllustrators(); }
  void RecoverCutShortInstall(const IllustratorInstall&) override {}
  std::vector<DiscoveredIllustrator> DiscoverIllustrators() override { return {}; }
  std::vector<std::uint32_t> RunningProcessIds(const std::vector<std::wstring>& paths) override {
    return std::vector<std::uint32_t>(paths.size(), 0);
  }
  void CloseProcessWindows(std::uint32_t) override {}
  void RememberExpected(const std::vector<std::string>&) override {}
  void ChooseLanguage(const std::string&) override {}
  void PublishUpdateNote(const std::string&, const std::string&) override {}
  bool WriteOpenRequest(const std::string&, const std::wstring&, std::uint32_t) override { return true; }
  bool StartOrRaiseIllustrator(const std::wstring&, std::uint32_t) override { return true; }
  ManagerUpdateDownload DownloadManagerUpdate(const ManagerEnvironment&, const std::string&,
                                              const std::string&) override {
    return {};
  }
  void StartManagerUpdate(const std::wstring&) override {}
  bool SetUpManager() override { return true; }
  void RemoveOldStarts() override {}
  void RemoveManager() override {}
  bool ManagerRemoved() override { return true; }
  void ShowManagerFolder() override {}
  void ForgetInstall(const IllustratorInstall&) override {}
  std::int64_t Now() override { return 0; }
  ReleaseCheck AskForRelease(const ManagerEnvironment&) override { return {}; }
  std::wstring NewWorkFolder() override { return inner_->NewWorkFolder(); }
  DownloadResult FetchPluginFile(const ManagerEnvironment& environment, const ReleaseManifest& manifest,
                                 const IllustratorInstall& install, const std::wstring& folder) override {
    return inner_->FetchPluginFile(environment, manifest, install, folder);
  }
  // Does nothing, so every fetched result leaves the plan step exactly as the fetch left it.
  void ApplyPlans(const std::vector<IllustratorInstall>&, const std::vector<std::wstring>&,
                  const std::vector<std::wstring>&, std::vector<DownloadResult>&) override {}
  std::string PluginFileVersion(const std::wstring&) override { return {}; }
  void RecordInstall(const IllustratorInstall& install, const std::wstring& path, const std::string& version,
                     const std::string& sha256) override {
    inner_->RecordInstall(install, path, version, sha256);
  }
  void RemoveWorkFolder(const std::wstring& folder) override { inner_->RemoveWorkFolder(folder); }

 private:
  std::shared_ptr<FakePlatform> inner_;
};

// A fetch that succeeded but had no plan completed must come back as NotPutIn with leftAsBefore
// set, with nothing recorded and the work folder removed.
TEST(BatchInstallTest, AResultNoPlanCompletedIsAFailureThatChangedNothing) {
  auto inner = std::make_shared<FakePlatform>();
  inner->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  PlansThatDoNothing platform(inner);
  const std::vector<DownloadResult> results =
      InstallPlugins(platform, ManagerEnvironment{}, MakeRelease("1.0.3", {"2025"}), platform.FindIllustrators());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].ok);
  EXPECT_EQ(results[0].kind, DownloadKind::NotPutIn);
  EXPECT_TRUE(results[0].leftAsBefore);
  EXPECT_TRUE(inner->Recorded().empty());
  EXPECT_EQ(inner->WorkFoldersLeft(), 0);
}

TEST(BatchInstallTest, AStaleReleaseIsAskedForAgainAndTheNewOneIsUsed) {
  auto platform = std::make_shared<FakePlatform>();
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  // The platform's release answer is 1.0.4, while the job carries 1.0.3.
  platform->SetReleaseAnswer(Accepted(MakeRelease("1.0.4", {"2025"})));
  InstallJob job;
  job.platform = platform;
  job.release = MakeRelease("1.0.3", {"2025"});
  job.installs = platform->FindIllustrators();

  // With fetchFirst unset, the job's own release is used as it is and the platform is never asked.
  const InstallOutcome fresh = RunInstallJob(job);
  EXPECT_EQ(platform->ReleaseAsks(), 0);
  EXPECT_FALSE(fresh.newRelease);
  EXPECT_EQ(fresh.version, "1.0.3");

  // fetchFirst makes the job ask for the release again; the newer answer is used, and discovery
  // afterwards shows 1.0.4 installed.
  job.fetchFirst = true;
  const InstallOutcome stale = RunInstallJob(job);
  EXPECT_EQ(platform->ReleaseAsks(), 1);
  ASSERT_TRUE(stale.newRelease);
  EXPECT_EQ(stale.version, "1.0.4");
  EXPECT_EQ(platform->DiscoverIllustrators()[0].pluginVersion, "1.0.4");

  // No answer this time: newRelease must stay false even though fetchFirst is still set.
  platform->SetReleaseAnswer(NoAnswer());
  const InstallOutcome offline = RunInstallJob(job);
  EXPECT_FALSE(offline.newRelease);
  EXPECT_EQ(offline.version, "1.0.3") << "without an answer the copy of the release is used";
}

}  // namespace
}  // namespace corvane
