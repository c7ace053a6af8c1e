/*
 * Points the tests at the local release service. The service's folder comes from a build setting,
 * and a word written to its "scenario" file picks how it answers. Environment builds the Manager's
 * surroundings from the build constants, the trusted release keys and the test's own data folder.
 * SetUp and TearDown both put the scenario back to "normal", so a test that switches it leaves
 * nothing behind for the next test.
 */
#include "tests/win/releases/ReleaseServiceFixture.h"

#include "BuildSettings.h"
#include "installer/WholeFilesWin.h"
#include "releases/ReleaseServiceWin.h"
#include "support/TextConversionWin.h"

namespace corvane::testing {

std::wstring ReleaseServiceFolder() { return Utf8ToWide(CORVANE_RELEASE_SERVICE_DIR); }

void UseScenario(const std::string& scenario) {
  // The word is written with a trailing newline. A failing ASSERT in a void helper like this
  // returns only from the helper, not from the calling test, which then runs on.
  ASSERT_TRUE(WriteFileAtomically(ReleaseServiceFolder() + L"\\scenario", scenario + "\n"));
}

// Gives "<missing>" when the read fails, so a caller can compare bytes with one EXPECT_EQ without
// checking for failure first.
std::string PublishedFile(const std::string& name) {
  std::string bytes;
  // Archives are larger than the whole-file limit only in the benchmark.
  if (!ReadWholeFile(ReleaseServiceFolder() + L"\\release\\" + Utf8ToWide(name), bytes)) return "<missing>";
  return bytes;
}

void ReleaseServiceTest::SetUp() { UseScenario("normal"); }

// Resetting here as well as in SetUp covers a test that fails midway after switching scenarios.
void ReleaseServiceTest::TearDown() { UseScenario("normal"); }

ManagerEnvironment ReleaseServiceTest::Environment() const {
  ManagerEnvironment environment;
  environment.dataFolder = WideToUtf8(dataFolder_.Path());
  environment.serviceBaseAddress = build::kServiceBaseAddress;
  environment.downloadHost = build::kDownloadHost;
  environment.releaseKeys = ReleaseTrustedKeys();
  return environment;
}

std::wstring ReleaseServiceTest::SeenReleasesFile() const { return dataFolder_ / kSeenReleasesFileName; }

}  // namespace corvane::testing
