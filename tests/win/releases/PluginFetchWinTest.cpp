// Fetching the plug-in file from the real service into a real work folder, unpacked by
// the prefix's tar.exe: every scenario of a broken or hostile download server.
#include <gtest/gtest.h>

#include "illustrator/IllustratorInstall.h"
#include "installer/FileTreeWin.h"
#include "installer/InstallTempFolderWin.h"
#include "releases/PluginFetchWin.h"
#include "releases/ReleaseServiceWin.h"
#include "tests/win/installer/TestFolders.h"
#include "tests/win/releases/ReleaseServiceFixture.h"

namespace corvane::testing {
namespace {

// Each fetch gets a new install temp folder kept in workFolder_, and TearDown removes it before
// the service fixture's own teardown.
class PluginFetchWin : public ReleaseServiceTest {
 protected:
  // An Illustrator 2025 that is not running (its program does not exist).
  IllustratorInstall Install() const {
    IllustratorInstall install;
    install.productName = "Adobe Illustrator 2025";
    install.version = "29.2.1";
    install.folder = dataFolder_ / L"Adobe Illustrator 2025";
    install.exePath = IllustratorProgramPath(install.folder);
    return install;
  }

  // The release as the scenario's service offers it, then the fetch in a new work folder.
  DownloadResult FetchIn(const std::string& scenario) {
    UseScenario(scenario);
    const ReleaseCheck check = AskForRelease(Environment());
    EXPECT_TRUE(check.available) << scenario << ": " << check.message;
    // A later FetchIn overwrites workFolder_, so only the last folder reaches TearDown; the
    // broken-archive test removes each folder itself.
    workFolder_ = NewInstallTempFolder();
    EXPECT_FALSE(workFolder_.empty());
    // The checks above are EXPECTs, so the fetch still runs and its result shows what went wrong.
    return FetchPluginFile(Environment(), check.manifest, Install(), workFolder_);
  }

  void TearDown() override {
    // Removal errors are ignored so teardown always reaches the base fixture.
    if (!workFolder_.empty()) static_cast<void>(RemoveTree(workFolder_));
    ReleaseServiceTest::TearDown();
  }

  std::wstring workFolder_;
};

TEST_F(PluginFetchWin, TheReleaseArchiveIsCheckedWrittenAndUnpacked) {
  const DownloadResult result = FetchIn("normal");
  ASSERT_EQ(result.kind, DownloadKind::Ok) << result.text;
  // A successful fetch names unpacked\Tovalin.aip in the work folder, and the digest is 64 hex
  // characters.
  EXPECT_EQ(result.pluginFile, workFolder_ + L"\\unpacked\\Tovalin.aip");
  EXPECT_TRUE(PathExists(result.pluginFile));
  EXPECT_EQ(result.sha256.size(), 64u);
}

TEST_F(PluginFetchWin, AnExpiredLinkIsRenewedOnceForTheSameBuildOnly) {
  DownloadResult result = FetchIn("expire-once-same");
  EXPECT_EQ(result.kind, DownloadKind::Ok) << result.text;

  const std::string expired = "The download did not come (it may have expired). Try again.";
  // A renewal that offers a different build, or a link that keeps expiring, ends as NotDownloaded
  // with the expiry message.
  for (const char* scenario : {"expire-once-other", "expire-always"}) {
    result = FetchIn(scenario);
    EXPECT_EQ(result.kind, DownloadKind::NotDownloaded) << scenario;
    EXPECT_EQ(result.text, expired) << scenario;
  }
}

TEST_F(PluginFetchWin, BrokenArchivesNeverReachThePluginFolder) {
  const std::vector<std::pair<const char*, DownloadKind>> cases = {
      {"short-archive", DownloadKind::Damaged},
      {"long-archive", DownloadKind::Damaged},
      {"damaged-digest", DownloadKind::Damaged},
      {"two-plugins", DownloadKind::NotUnpacked},
      {"plugin-in-subfolder", DownloadKind::NotUnpacked},
  };
  for (const auto& [scenario, kind] : cases) {
    const DownloadResult result = FetchIn(scenario);
    EXPECT_EQ(result.kind, kind) << scenario;
    EXPECT_TRUE(result.pluginFile.empty()) << scenario;
    // Damaged archives fail their checks before any byte is written, so the work folder must be
    // empty; NotUnpacked cases got past that stage and are only checked for an empty plugin path.
    if (kind == DownloadKind::Damaged) {
      // Nothing was written: the work folder is as it was made.
      bool listed = false;
      EXPECT_TRUE(ListFolder(workFolder_, &listed).empty()) << scenario;
    }
    // Removed per case, since the next FetchIn replaces workFolder_.
    static_cast<void>(RemoveTree(workFolder_));
  }
}

TEST_F(PluginFetchWin, NoServiceMeansNoDownload) {
  ReleaseCheck check = AskForRelease(Environment());
  ASSERT_TRUE(check.available);
  // Port 1 refuses connections; both the file URLs and the service address point there, so no
  // renewal can succeed either.
  for (ReleaseFile& file : check.manifest.files) file.url = "https://localhost:1/v1/download/" + file.name;
  ManagerEnvironment environment = Environment();
  environment.serviceBaseAddress = "https://localhost:1";
  workFolder_ = NewInstallTempFolder();
  const DownloadResult result = FetchPluginFile(environment, check.manifest, Install(), workFolder_);
  EXPECT_EQ(result.kind, DownloadKind::NotDownloaded);
  // This message differs from the expired-link one, so the test tells an unreachable service from
  // an expired link.
  EXPECT_EQ(result.text, "The download did not come. Check the internet connection and try again.");
}

}  // namespace
}  // namespace corvane::testing
