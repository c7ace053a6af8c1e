#include <gtest/gtest.h>

#include "releases/SeenReleases.h"

namespace corvane {
namespace {

ReleaseManifest Manifest(std::string version, std::int64_t issuedAt, std::string channel = "stable",
                         std::string platform = "win") {
  ReleaseManifest manifest;
  manifest.version = std::move(version);
  manifest.issuedAt = issuedAt;
  manifest.channel = std::move(channel);
  manifest.platform = std::move(platform);
  return manifest;
}

// After 1.2.0 with iat 100 was accepted.
TEST(NotOlder, ComparesVersionFirstThenIssueTime) {
  const SeenReleases seen{{"stable", "win", "1.2.0", 100}};
  struct Case {
    const char* version;
    std::int64_t issuedAt;
    NotOlder expected;
    bool changesTheList;
  };
  const Case cases[] = {
      {"1.1.9", 500, NotOlder::OlderVersion, false},
      {"1.2.0-beta.1", 500, NotOlder::OlderVersion, false},
      {"1.2.0", 99, NotOlder::Older, false},
      {"1.2.0", 100, NotOlder::Passes, false},
      {"1.2.0", 101, NotOlder::Passes, true},
      {"1.2.1", 50, NotOlder::Passes, true},
      {"1.2.0.0", 100, NotOlder::Passes, true},  // equal in value, another text: remembered as given
  };
  for (const Case& c : cases) {
    const ReleaseManifest manifest = Manifest(c.version, c.issuedAt);
    EXPECT_EQ(CheckNotOlder(manifest, seen), c.expected) << c.version << " " << c.issuedAt;
    if (c.expected != NotOlder::Passes) continue;
    SeenReleases copy = seen;
    EXPECT_EQ(RememberRelease(manifest, copy), c.changesTheList) << c.version << " " << c.issuedAt;
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].version, c.version);
    EXPECT_EQ(copy[0].issuedAt, c.issuedAt);
  }
  EXPECT_EQ(NotOlderText(NotOlder::OlderVersion), "reject: older version than seen");
  EXPECT_EQ(NotOlderText(NotOlder::Older), "reject: older than seen");
}

TEST(NotOlder, OtherChannelsAndPlatformsAreKeptApart) {
  SeenReleases seen{{"stable", "win", "2.0.0", 100}};
  EXPECT_EQ(CheckNotOlder(Manifest("1.0.0", 1, "beta"), seen), NotOlder::Passes);
  EXPECT_EQ(CheckNotOlder(Manifest("1.0.0", 1, "stable", "mac"), seen), NotOlder::Passes);
  EXPECT_TRUE(RememberRelease(Manifest("1.0.0", 1, "beta"), seen));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].version, "2.0.0");
  EXPECT_EQ(seen[1].channel, "beta");
}

TEST(SeenReleasesText, SurvivesTheRoundTrip) {
  const SeenReleases seen{{"stable", "win", "1.2.0", 100}, {"beta", "", "2.0.0-beta.3", 1700000000}};
  const SeenReleases read = ReadSeenReleasesText(SeenReleasesText(seen));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].channel, "beta");
  EXPECT_EQ(read[1].platform, "");
  EXPECT_EQ(read[1].version, "2.0.0-beta.3");
  EXPECT_EQ(read[1].issuedAt, 1700000000);
  EXPECT_TRUE(ReadSeenReleasesText(SeenReleasesText({})).empty());
}

TEST(SeenReleasesText, DamagedOrForeignTextReadsAsEmpty) {
  const std::string good = SeenReleasesText({{"stable", "win", "1.2.0", 100}});
  const std::vector<std::string> damaged = {
      "",
      good.substr(0, good.size() / 2),
      R"({"format":"other","releases":[]})",
      R"({"format":"tovalin.seen-releases.v1","releases":{}})",
      R"({"format":"tovalin.seen-releases.v1","releases":[{"channel":"stable","platform":"win","version":"x","iat":1}]})",
      R"({"format":"tovalin.seen-releases.v1","releases":[{"channel":"stable","platform":"win","version":"1.0"}]})",
      R"({"format":"tovalin.seen-releases.v1","releases":[7]})",
      std::string("\xEF\xBB\xBF") + good,
  };
  for (const std::string& text : damaged) EXPECT_TRUE(ReadSeenReleasesText(text).empty()) << text;
}

}  // namespace
}  // namespace corvane
