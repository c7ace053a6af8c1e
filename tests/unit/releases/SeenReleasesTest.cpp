/*
 * Tests the list of seen releases that stops rollback. CheckNotOlder compares a manifest with the
 * entry kept for the requested channel and platform, and RememberRelease writes the accepted one
 * there. The list is also written as text and read back. Text that is not a whole, well-formed
 * list reads as Damaged with the versions still readable. SalvagedSeenReleases then folds those
 * into one entry under the requested key.
 */
#include <gtest/gtest.h>

#include "releases/SeenReleases.h"

namespace corvane {
namespace {

// Defaults match kStableWin, so a manifest passes the channel check unless a row changes channel
// or platform.
ReleaseManifest Manifest(std::string version, std::int64_t issuedAt, std::string channel = "stable",
                         std::string platform = "win") {
  ReleaseManifest manifest;
  manifest.version = std::move(version);
  manifest.issuedAt = issuedAt;
  manifest.channel = std::move(channel);
  manifest.platform = std::move(platform);
  return manifest;
}

const ReleaseChannel kStableWin{"stable", "win"};

// After 1.2.0 with iat 100 was accepted.
TEST(NotOlder, ComparesVersionFirstThenIssueTime) {
  const SeenReleases seen{{"stable", "win", "1.2.0", 100}};
  struct Case {
    const char* version;
    std::int64_t issuedAt;
    NotOlder expected;
    bool changesTheList;
  };
  // Version is compared by value first and issue time only on equal versions. So 1.1.9 loses to
  // 1.2.0 at any iat, 1.2.0-beta.1 counts as older than 1.2.0, and 1.2.1 passes even with iat 50.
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
    EXPECT_EQ(CheckNotOlder(manifest, seen, kStableWin), c.expected) << c.version << " " << c.issuedAt;
    // Only passing manifests are remembered; RememberRelease returns whether the list changed,
    // which is false for the same version and iat 100.
    if (c.expected != NotOlder::Passes) continue;
    SeenReleases copy = seen;
    EXPECT_EQ(RememberRelease(manifest, copy, kStableWin), c.changesTheList) << c.version << " " << c.issuedAt;
    // The matching entry is replaced in place, not added, and keeps the version text as given.
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].version, c.version);
    EXPECT_EQ(copy[0].issuedAt, c.issuedAt);
  }
  EXPECT_EQ(NotOlderText(NotOlder::OlderVersion), "reject: older version than seen");
  EXPECT_EQ(NotOlderText(NotOlder::Older), "reject: older than seen");
}

// A signed old document of another channel or platform must not pass against a list
// that has nothing under its own key: it is refused, and the list is keyed by what was
// asked for, never by what the document says.
TEST(NotOlder, OnlyTheRequestedChannelAndPlatformCount) {
  struct Case {
    const char* channel;
    const char* platform;
    std::string_view why;
  };
  // Channel and platform must match exactly and in case; an empty text means the manifest belongs
  // to the requested pair.
  const Case cases[] = {
      {"stable", "win", ""},
      {"beta", "win", "reject: other channel"},
      {"Stable", "win", "reject: other channel"},
      {"stable", "", "reject: other platform"},
      {"stable", "WIN", "reject: other platform"},
      {"stable", "mac", "reject: other platform"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OtherChannelText(Manifest("1.0.0", 1, c.channel, c.platform), kStableWin), c.why)
        << c.channel << "/" << c.platform;
  }
  EXPECT_EQ(RequestedReleaseChannel().channel, "stable");
  EXPECT_EQ(RequestedReleaseChannel().platform, "win");

  SeenReleases seen{{"beta", "win", "9.0.0", 1}, {"stable", "win", "2.0.0", 100}};
  EXPECT_EQ(CheckNotOlder(Manifest("1.0.0", 1), seen, kStableWin), NotOlder::OlderVersion);
  // Remembering 2.1.0 for stable/win updates only the matching second entry; the beta entry and
  // the list order stay.
  EXPECT_TRUE(RememberRelease(Manifest("2.1.0", 1), seen, kStableWin));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].version, "9.0.0");
  EXPECT_EQ(seen[1].version, "2.1.0");
}

TEST(SeenReleasesText, SurvivesTheRoundTrip) {
  // The second entry has an empty platform and a large iat to show both survive the text form; an
  // empty list also reads back as Read, not Damaged.
  const SeenReleases seen{{"stable", "win", "1.2.0", 100}, {"beta", "", "2.0.0-beta.3", 1700000000}};
  const StoredSeenReleases stored = ReadSeenReleasesText(SeenReleasesText(seen));
  EXPECT_EQ(stored.state, StoredSeenReleases::State::Read);
  const SeenReleases& read = stored.releases;
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].channel, "beta");
  EXPECT_EQ(read[1].platform, "");
  EXPECT_EQ(read[1].version, "2.0.0-beta.3");
  EXPECT_EQ(read[1].issuedAt, 1700000000);
  EXPECT_EQ(ReadSeenReleasesText(SeenReleasesText({})).state, StoredSeenReleases::State::Read);
}

// A damaged list never reads as an empty one: it is Damaged, with every version that
// can still be read in it, so that nothing older than those passes.
TEST(SeenReleasesText, DamagedOrForeignTextKeepsWhatCanBeRead) {
  const std::string good = SeenReleasesText({{"stable", "win", "1.2.0", 100}, {"stable", "mac", "1.5.0", 1}});
  struct Case {
    std::string text;
    std::vector<std::string> salvaged;
  };
  // Rows cover empty text, a list cut short, a foreign format, "releases" as an object, a bad
  // version beside a good one, an entry lacking "iat", a number entry, and a byte prefix. Each is
  // Damaged and keeps just the versions that still parse.
  const Case cases[] = {
      {"", {}},
      {good.substr(0, good.find("1.5.0")), {"1.2.0"}},
      {good.substr(0, good.size() - 5), {"1.2.0", "1.5.0"}},
      {R"({"format":"other","releases":[{"version":"3.0.0"}]})", {"3.0.0"}},
      {R"({"format":"tovalin.seen-releases.v1","releases":{}})", {}},
      {R"({"format":"tovalin.seen-releases.v1","releases":[{"channel":"stable","platform":"win","version":"x","iat":1},)"
       R"({"channel":"stable","platform":"win","version":"2.0.0","iat":1}]})",
       {"2.0.0"}},
      {R"({"format":"tovalin.seen-releases.v1","releases":[{"channel":"stable","platform":"win","version":"1.0"}]})",
       {"1.0"}},
      {R"({"format":"tovalin.seen-releases.v1","releases":[7]})", {}},
      {std::string("\xEF\xBB\xBF") + good, {"1.2.0", "1.5.0"}},
  };
  for (const Case& c : cases) {
    const StoredSeenReleases stored = ReadSeenReleasesText(c.text);
    EXPECT_EQ(stored.state, StoredSeenReleases::State::Damaged) << c.text;
    std::vector<std::string> versions;
    for (const SeenRelease& entry : stored.releases) versions.push_back(entry.version);
    EXPECT_EQ(versions, c.salvaged) << c.text;
  }
}

TEST(SeenReleasesText, ADamagedListIsReplacedByItsHighestVersion) {
  const SeenReleases salvaged{{"", "", "1.2.0", 0}, {"", "", "1.10.0", 0}, {"", "", "1.9.0", 0}};
  // CheckNotOlderThanAny compares versions against every entry whatever its key: 1.10.0 is
  // highest, above 1.9.0 by number, so 1.9.9 is OlderVersion even at iat 500, 1.10.0 passes, and
  // an empty list passes anything.
  EXPECT_EQ(CheckNotOlderThanAny(Manifest("1.9.9", 500), salvaged), NotOlder::OlderVersion);
  EXPECT_EQ(CheckNotOlderThanAny(Manifest("1.10.0", 0), salvaged), NotOlder::Passes);
  EXPECT_EQ(CheckNotOlderThanAny(Manifest("0.1.0", 0), {}), NotOlder::Passes);

  // The salvage becomes one entry with the highest version under the requested channel and
  // platform; nothing salvaged gives an empty list, so nothing is stored.
  const SeenReleases replacement = SalvagedSeenReleases(salvaged, kStableWin);
  ASSERT_EQ(replacement.size(), 1u);
  EXPECT_EQ(replacement[0].channel, "stable");
  EXPECT_EQ(replacement[0].platform, "win");
  EXPECT_EQ(replacement[0].version, "1.10.0");
  EXPECT_TRUE(SalvagedSeenReleases({}, kStableWin).empty());
}

}  // namespace
}  // namespace corvane
