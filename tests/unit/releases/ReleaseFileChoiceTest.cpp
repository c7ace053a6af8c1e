/*
 * Tests how one release file is picked for a platform and major version, which "illustrator"
 * generation keys each major version maps to, and which download addresses are accepted. Addresses
 * may lie on the configured download host or under the service's download path. Each test walks a
 * table of rows and prints the failing row's major version or address.
 */
#include <gtest/gtest.h>

#include "releases/ReleaseFileChoice.h"

namespace corvane {
namespace {

// Only illustrator, platform and name vary; size 1, a 64-character lower-case digest and a fixed
// address fill the rest, so rows differ only in what the choice looks at.
ReleaseFile File(std::string illustrator, std::string platform, std::string name) {
  return {std::move(illustrator), std::move(platform), std::move(name), 1, std::string(64, 'a'), "https://d/x"};
}

TEST(ChooseReleaseFile, GenerationsAndTheirFallback) {
  ReleaseManifest onlyOlder;
  onlyOlder.files = {File("2025", "mac", "mac25.zip"), File("2025", "win", "win25.zip"), File("2026", "win", "win26.zip")};
  ReleaseManifest withNewest = onlyOlder;
  withNewest.files.push_back(File("2027", "win", "win27.zip"));
  withNewest.files.push_back(File("2027", "win", "second27.zip"));

  struct Case {
    const ReleaseManifest* manifest;
    int major;
    const char* expected;  // empty: none
  };
  // Traced against GenerationKeys: 29 maps to {"2025"}, giving win25.zip. 30 maps to {"2026"}. 31
  // maps to {"2027","2026"}, so with no 2027 file it falls back to win26.zip, and with two 2027
  // files the first listed, win27.zip, wins. 28, 32 and 0 have no keys and give nothing; mac25.zip
  // never fits "win".
  const Case cases[] = {
      {&onlyOlder, 28, ""},           {&onlyOlder, 29, "win25.zip"}, {&onlyOlder, 30, "win26.zip"},
      {&onlyOlder, 31, "win26.zip"},  {&onlyOlder, 32, ""},          {&withNewest, 31, "win27.zip"},
      {&withNewest, 30, "win26.zip"}, {&withNewest, 0, ""},
  };
  for (const Case& c : cases) {
    const auto chosen = ChooseReleaseFile(*c.manifest, c.major, "win");
    EXPECT_EQ(chosen ? chosen->name : "", c.expected) << c.major;
  }
}

TEST(ChooseReleaseFile, OtherPlatformsAreNeverChosen) {
  ReleaseManifest manifest;
  manifest.files = {File("2025", "mac", "mac.zip"), File("2025", "Win", "upper.zip")};
  // The platform is compared exactly, so "Win" is not "win" and upper.zip stays unchosen although
  // generation 2025 fits major 29.
  EXPECT_FALSE(ChooseReleaseFile(manifest, 29, "win").has_value());
}

TEST(GenerationKeys, FollowTheMajorVersion) {
  EXPECT_EQ(GenerationKeys(29), std::vector<std::string>{"2025"});
  EXPECT_EQ(GenerationKeys(30), std::vector<std::string>{"2026"});
  EXPECT_EQ(GenerationKeys(31), (std::vector<std::string>{"2027", "2026"}));
  EXPECT_TRUE(GenerationKeys(28).empty());
  EXPECT_TRUE(GenerationKeys(32).empty());
}

TEST(IsAllowedDownloadAddress, OnlyTheVendorsHostsWithCleanAddresses) {
  constexpr char kService[] = "https://s.example";
  constexpr char kHost[] = "d.example";
  struct Case {
    const char* address;
    bool allowed;
  };
  // Scheme and host must match exactly and in case, with no suffix such as ".evil" and no "@"
  // before the host. The service address counts only under "/v1/download/" with a non-empty name
  // after it. Blanks, backslashes, tabs, DEL and line breaks are refused, while multi-byte UTF-8
  // passes.
  const Case cases[] = {
      {"https://d.example/T.zip", true},
      {"https://s.example/v1/download/T.zip", true},
      {"https://d.example/caf\xC3\xA9.zip", true},
      {"https://d.example/", false},
      {"https://s.example/v1/download/", false},
      {"https://d.example/a b.zip", false},
      {"https://d.example/a\\b.zip", false},
      {"https://d.example/a\tb.zip", false},
      {"https://d.example/a\x7F.zip", false},
      {"https://d.example/a\nb.zip", false},
      {"", false},
      {"http://d.example/T.zip", false},
      {"HTTPS://d.example/T.zip", false},
      {"https://D.example/T.zip", false},
      {"https://d.example.evil/T.zip", false},
      {"https://d.example@evil/T.zip", false},
      {"https://evil/d.example/T.zip", false},
      {"https://s.example/v1/other/T.zip", false},
      {"https://s.example/v1/downloadX", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsAllowedDownloadAddress(c.address, kService, kHost), c.allowed) << c.address;
  }
  // The explicit length 19 keeps the trailing NUL inside the view, so the address really ends in a
  // zero byte, which must be refused.
  EXPECT_TRUE(IsAllowedDownloadAddress(std::string_view("https://d.example/\0", 19), kService, kHost) == false);
}

TEST(IsAllowedDownloadAddress, AServiceAddressThatIsNotHttpsAddsNoPrefix) {
  // An http service address yields no accepted download path even for a matching path, and an
  // empty host admits no address with an empty host either.
  EXPECT_FALSE(IsAllowedDownloadAddress("http://s.example/v1/download/T.zip", "http://s.example", "d.example"));
  EXPECT_FALSE(IsAllowedDownloadAddress("https:///T.zip", "https://s.example", ""));
}

}  // namespace
}  // namespace corvane
