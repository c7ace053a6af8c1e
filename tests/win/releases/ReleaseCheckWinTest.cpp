// The whole release check against the real service: every kind of answer gives its
// message, and only an accepted release is written to the data folder.
#include <gtest/gtest.h>

#include "installer/WholeFilesWin.h"
#include "releases/ReleaseServiceWin.h"
#include "tests/win/releases/ReleaseServiceFixture.h"

namespace corvane::testing {
namespace {

using ReleaseCheckWin = ReleaseServiceTest;

// Gives "<missing>" for an absent or unreadable file, so one EXPECT_EQ checks both absence and
// content. A file whose text is literally "<missing>" would look absent.
std::string StoredText(const std::wstring& path) {
  std::string text;
  return ReadWholeFile(path, text) ? text : "<missing>";
}

TEST_F(ReleaseCheckWin, ServiceAnswersWithoutAcceptableReleaseGiveTheirMessages) {
  const std::string soon = "Updates will be available here soon";
  const std::string paused = "Updates are not available right now. Try again later.";
  // This is only a prefix: each rejecting case appends its reason in parentheses and the shared
  // tail.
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
  // The scenario takes effect from the next request on. Each expectation streams the scenario
  // name, so a mismatch names its case.
  for (const Case& c : cases) {
    UseScenario(c.scenario);
    const ReleaseCheck check = AskForRelease(Environment());
    EXPECT_FALSE(check.available) << c.scenario;
    EXPECT_EQ(check.message, c.message) << c.scenario;
    // Exactly one of the thirteen cases, "answer-262145", expects noAnswer true; the other twelve
    // expect false.
    EXPECT_EQ(check.noAnswer, std::string(c.scenario) == "answer-262145") << c.scenario;
  }
  // None of the refusals may create the list of seen releases.
  EXPECT_EQ(StoredText(SeenReleasesFile()), "<missing>");
}

TEST_F(ReleaseCheckWin, AcceptedReleasesAreRememberedAndOlderOnesRefused) {
  UseScenario("trailing-newline");
  ReleaseCheck check = AskForRelease(Environment());
  // ASSERT rather than EXPECT, because the lines below read the manifest, which means nothing for
  // a refused check.
  ASSERT_TRUE(check.available) << check.message;
  EXPECT_FALSE(check.manifest.files.empty());
  // Kept so the refusals below can be shown to leave the file byte for byte unchanged.
  const std::string stored = StoredText(SeenReleasesFile());
  EXPECT_NE(stored.find(check.manifest.version), std::string::npos) << stored;

  // Each pair is a scenario and a substring that its refusal message must contain.
  const std::vector<std::pair<const char*, const char*>> older = {
      {"older-version", "reject: older version than seen"},
      {"older-iat", "reject: older than seen"},
      {"older-other-channel", "reject: other channel"},
      {"older-no-platform", "reject: other platform"},
  };
  for (const auto& [scenario, why] : older) {
    UseScenario(scenario);
    check = AskForRelease(Environment());
    EXPECT_FALSE(check.available) << scenario;
    EXPECT_NE(check.message.find(why), std::string::npos) << check.message;
  }
  EXPECT_EQ(StoredText(SeenReleasesFile()), stored);

  // Even after "trailing-newline" was accepted and four older releases were refused, the "normal"
  // release is still accepted.
  UseScenario("normal");
  EXPECT_TRUE(AskForRelease(Environment()).available);
}

// A damaged list fails closed: it is set aside, what it still names stays the floor,
// and the user is told to check again.
TEST_F(ReleaseCheckWin, ADamagedListOfSeenReleasesFailsClosed) {
  const std::wstring aside = dataFolder_ / kDamagedSeenReleasesFileName;
  // The text is cut off before its closing brackets, so it can't be parsed whole, yet it still
  // names version 9.0.0 on the stable channel. The refusal below shows that 9.0.0 still acts as
  // the floor.
  const std::string higher = R"({"format":"tovalin.seen-releases.v1","releases":[{"channel":"stable","version":"9.0.0")";
  ASSERT_TRUE(WriteFileAtomically(SeenReleasesFile(), higher));
  ReleaseCheck check = AskForRelease(Environment());
  EXPECT_FALSE(check.available);
  EXPECT_NE(check.message.find("reject: older version than seen"), std::string::npos) << check.message;
  // The damaged text is set aside exactly as written, and the rebuilt list (next line) still names
  // 9.0.0.
  EXPECT_EQ(StoredText(aside), higher);
  EXPECT_NE(StoredText(SeenReleasesFile()).find("\"version\":\"9.0.0\""), std::string::npos);
  // A second ask also refuses, so the floor was kept, not merely used once.
  EXPECT_FALSE(AskForRelease(Environment()).available);

  // This text parses, but its entry has no channel and its array holds a bare number. It names
  // only 1.0.0, so once the list is set aside, the second ask below finds nothing that blocks the
  // release.
  const std::string lower = R"({"format":"tovalin.seen-releases.v1","releases":[{"version":"1.0.0"},7]})";
  ASSERT_TRUE(WriteFileAtomically(SeenReleasesFile(), lower));
  check = AskForRelease(Environment());
  EXPECT_FALSE(check.available);
  EXPECT_NE(check.message.find("check again"), std::string::npos) << check.message;
  EXPECT_EQ(StoredText(aside), lower);
  check = AskForRelease(Environment());
  EXPECT_TRUE(check.available) << check.message;
}

// A list that is there but can't be read is no first start.
TEST_F(ReleaseCheckWin, AListOfSeenReleasesThatCannotBeReadRefusesEveryDocument) {
  // A folder at the list's path exists but can't be read as a file; the check must refuse instead
  // of treating it as a first start.
  ASSERT_TRUE(CreateDirectoryW(SeenReleasesFile().c_str(), nullptr));
  const ReleaseCheck check = AskForRelease(Environment());
  EXPECT_FALSE(check.available);
  EXPECT_NE(check.message.find("cannot be read"), std::string::npos) << check.message;
  RemoveDirectoryW(SeenReleasesFile().c_str());
}

}  // namespace
}  // namespace corvane::testing
