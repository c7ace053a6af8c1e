// The whole release check against the real service: every kind of answer gives its
// message, and only an accepted release is written to the data folder.
#include <gtest/gtest.h>

#include "installer/WholeFilesWin.h"
#include "releases/ReleaseServiceWin.h"
#include "tests/win/releases/ReleaseServiceFixture.h"

namespace corvane::testing {
namespace {

using ReleaseCheckWin = ReleaseServiceTest;

std::string StoredText(const std::wstring& path) {
  std::string text;
  return ReadWholeFile(path, text) ? text : "<missing>";
}

TEST_F(ReleaseCheckWin, ServiceAnswersWithoutAcceptableReleaseGiveTheirMessages) {
  const std::string soon = "Updates will be available here soon";
  const std::string paused = "Updates are not available right now. Try again later.";
  const std::string unchecked = "The update could not be checked (";
  struct Case {
    const char* scenario;
    std::string message;
  };
  const Case cases[] = {
      {"404-no-release", soon},
      {"404-empty", soon},
      {"empty-release", soon},
      {"no-release-member", soon},
      {"404-other", "This channel was closed."},
      {"500-message", "The release service is down for maintenance."},
      {"500-garbage", "The update server could not be asked (500)."},
      {"release-unavailable", paused},
      {"not-configured", paused},
      {"answer-262145", "No connection to the Tovalin server. Check the internet connection."},
      {"bad-signature", unchecked + "reject: bad signature) and is not offered."},
      {"other-type", unchecked + "reject: wrong type) and is not offered."},
      {"unknown-kid", unchecked + "reject: unknown key id) and is not offered."},
  };
  for (const Case& c : cases) {
    UseScenario(c.scenario);
    const ReleaseCheck check = AskForRelease(Environment());
    EXPECT_FALSE(check.available) << c.scenario;
    EXPECT_EQ(check.message, c.message) << c.scenario;
    EXPECT_EQ(check.noAnswer, std::string(c.scenario) == "answer-262145") << c.scenario;
  }
  EXPECT_EQ(StoredText(SeenReleasesFile()), "<missing>");
}

TEST_F(ReleaseCheckWin, AcceptedReleasesAreRememberedAndOlderOnesRefused) {
  UseScenario("trailing-newline");
  ReleaseCheck check = AskForRelease(Environment());
  ASSERT_TRUE(check.available) << check.message;
  EXPECT_FALSE(check.manifest.files.empty());
  const std::string stored = StoredText(SeenReleasesFile());
  EXPECT_NE(stored.find(check.manifest.version), std::string::npos) << stored;

  const std::vector<std::pair<const char*, const char*>> older = {
      {"older-version", "reject: older version than seen"},
      {"older-iat", "reject: older than seen"},
  };
  for (const auto& [scenario, why] : older) {
    UseScenario(scenario);
    check = AskForRelease(Environment());
    EXPECT_FALSE(check.available) << scenario;
    EXPECT_NE(check.message.find(why), std::string::npos) << check.message;
  }
  EXPECT_EQ(StoredText(SeenReleasesFile()), stored);

  UseScenario("normal");
  EXPECT_TRUE(AskForRelease(Environment()).available);
}

TEST_F(ReleaseCheckWin, ADamagedListOfSeenReleasesIsReplacedByTheNextAcceptedOne) {
  ASSERT_TRUE(WriteFileAtomically(SeenReleasesFile(), "{\"format\":\"tovalin.seen-rel"));
  const ReleaseCheck check = AskForRelease(Environment());
  ASSERT_TRUE(check.available) << check.message;
  EXPECT_NE(StoredText(SeenReleasesFile()).find("\"releases\":[{"), std::string::npos);
}

}  // namespace
}  // namespace corvane::testing
