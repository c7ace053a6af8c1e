/*
 * Tests ReadManifest, which verifies a signed release document against the trusted keys and fills
 * a ReleaseManifest, and also tests IsSameBuild. Each payload is signed with the test key through
 * Read, so cases reach the member checks with a valid signature unless the envelope itself is
 * changed. Any bad file entry or document-level member makes the whole document Malformed. A bad
 * "manager" entry is only left out and the release still accepted, and non-Accept signature
 * results come back unchanged.
 */
#include <gtest/gtest.h>

#include "releases/ReleaseManifest.h"
#include "tests/unit/releases/ReleaseFixtures.h"

namespace corvane {
namespace {

using testing::FileEntryJson;
using testing::FileJson;
using testing::ReleasePayload;
using testing::SignedRelease;
using testing::TestReleaseKeys;

// Signing right before reading means the result depends only on what the payload holds.
SignatureCheck Read(const std::string& payload, ReleaseManifest& manifest) {
  return ReadManifest(SignedRelease(payload), TestReleaseKeys(), manifest);
}

TEST(ReadManifest, ReadsEveryMemberOfAGoodDocument) {
  // The extra text starts with a comma because ReleasePayload puts it right after the "files"
  // array, before the closing brace.
  const std::string payload = ReleasePayload(
      "1.2.0", 100, "[" + FileJson({}) + "]",
      R"(,"released_at":90,"notes_url":"https://n/x","channel":"beta","url_exp":4000,)"
      R"("manager":{"version":"1.0.4","url":"https://d/m.exe","sha256":")" + std::string(64, 'b') + "\"}");
  ReleaseManifest manifest;
  ASSERT_EQ(Read(payload, manifest), SignatureCheck::Accept);
  EXPECT_EQ(manifest.keyId, "r1");
  EXPECT_EQ(manifest.version, "1.2.0");
  EXPECT_EQ(manifest.issuedAt, 100);
  EXPECT_EQ(manifest.releasedAt, 90);
  EXPECT_EQ(manifest.urlExpires, 4000);
  EXPECT_EQ(manifest.notesUrl, "https://n/x");
  EXPECT_EQ(manifest.channel, "beta");
  EXPECT_EQ(manifest.platform, "win");
  ASSERT_EQ(manifest.files.size(), 1u);
  EXPECT_EQ(manifest.files[0].name, "Tovalin-2025.zip");
  EXPECT_EQ(manifest.files[0].size, 1234);
  ASSERT_TRUE(manifest.manager.has_value());
  EXPECT_EQ(manifest.manager->version, "1.0.4");
}

TEST(ReadManifest, MissingOptionalMembersTakeTheirDefaults) {
  ReleaseManifest manifest;
  // This payload lacks "iat" and "platform", so it is written by hand, since ReleasePayload always
  // adds both.
  ASSERT_EQ(Read(R"({"v":1,"typ":"tovalin.release","kid":"r1","version":"2.0","files":[]})", manifest),
            SignatureCheck::Accept);
  EXPECT_EQ(manifest.channel, "stable");
  EXPECT_EQ(manifest.issuedAt, 0);
  EXPECT_TRUE(manifest.files.empty());
  EXPECT_FALSE(manifest.manager.has_value());

  // An empty "channel" also falls back to "stable", the same as a missing one.
  ASSERT_EQ(Read(ReleasePayload("2.0", 1, "[]", R"(,"channel":"")"), manifest), SignatureCheck::Accept);
  EXPECT_EQ(manifest.channel, "stable");
}

// Each row breaks one rule of the second file entry; the whole document is refused.
TEST(ReadManifest, AnyInvalidFileEntryMakesTheDocumentMalformed) {
  struct Case {
    const char* what;
    FileEntryJson entry;
  };
  // Each row starts from the default entry, which is valid, and changes one member, so the refusal
  // is due to that member alone.
  const auto with = [](auto change) {
    FileEntryJson entry;
    change(entry);
    return entry;
  };
  const std::vector<Case> cases = {
      {"size 0", with([](FileEntryJson& e) { e.size = "0"; })},
      {"negative size", with([](FileEntryJson& e) { e.size = "-5"; })},
      {"fractional size", with([](FileEntryJson& e) { e.size = "12.5"; })},
      {"size as text", with([](FileEntryJson& e) { e.size = "\"12\""; })},
      {"upper-case digest", with([](FileEntryJson& e) { e.sha256 = "\"" + std::string(64, 'A') + "\""; })},
      {"digest of 63", with([](FileEntryJson& e) { e.sha256 = "\"" + std::string(63, 'a') + "\""; })},
      {"digest of 65", with([](FileEntryJson& e) { e.sha256 = "\"" + std::string(65, 'a') + "\""; })},
      {"upper-case ZIP", with([](FileEntryJson& e) { e.name = "\"Tovalin.ZIP\""; })},
      {"name only .zip", with([](FileEntryJson& e) { e.name = "\".zip\""; })},
      {"name with slash", with([](FileEntryJson& e) { e.name = "\"a/b.zip\""; })},
      {"name with backslash", with([](FileEntryJson& e) { e.name = "\"a\\\\b.zip\""; })},
      {"name with colon", with([](FileEntryJson& e) { e.name = "\"c:b.zip\""; })},
      {"name with dot-dot", with([](FileEntryJson& e) { e.name = "\"a..b.zip\""; })},
      {"name starting with dot", with([](FileEntryJson& e) { e.name = "\".hidden.zip\""; })},
      {"name with tab", with([](FileEntryJson& e) { e.name = "\"a\\tb.zip\""; })},
      {"name with <", with([](FileEntryJson& e) { e.name = "\"a<b.zip\""; })},
      {"name with >", with([](FileEntryJson& e) { e.name = "\"a>b.zip\""; })},
      {"name with quote", with([](FileEntryJson& e) { e.name = "\"a\\\"b.zip\""; })},
      {"name with bar", with([](FileEntryJson& e) { e.name = "\"a|b.zip\""; })},
      {"name with question mark", with([](FileEntryJson& e) { e.name = "\"a?b.zip\""; })},
      {"name with star", with([](FileEntryJson& e) { e.name = "\"a*.zip\""; })},
      {"device NUL", with([](FileEntryJson& e) { e.name = "\"NUL.zip\""; })},
      {"device nul", with([](FileEntryJson& e) { e.name = "\"nul.zip\""; })},
      {"device COM1", with([](FileEntryJson& e) { e.name = "\"COM1.zip\""; })},
      {"device lpt9 with more", with([](FileEntryJson& e) { e.name = "\"lpt9.tar.zip\""; })},
      {"device CON with blank", with([](FileEntryJson& e) { e.name = "\"CON .zip\""; })},
      {"device AUX", with([](FileEntryJson& e) { e.name = "\"Aux.zip\""; })},
      {"device PRN", with([](FileEntryJson& e) { e.name = "\"PRN.zip\""; })},
      {"name of 201 bytes", with([](FileEntryJson& e) { e.name = "\"" + std::string(197, 'n') + ".zip\""; })},
      {"empty illustrator", with([](FileEntryJson& e) { e.illustrator = "\"\""; })},
      {"illustrator as number", with([](FileEntryJson& e) { e.illustrator = "2025"; })},
      {"empty platform", with([](FileEntryJson& e) { e.platform = "\"\""; })},
      {"empty url", with([](FileEntryJson& e) { e.url = "\"\""; })},
  };
  for (const Case& c : cases) {
    ReleaseManifest manifest;
    // A valid entry comes first, so the row only fails if every entry is checked, not just the
    // first.
    const std::string files = "[" + FileJson({}) + "," + FileJson(c.entry) + "]";
    EXPECT_EQ(Read(ReleasePayload("1.0.0", 1, files), manifest), SignatureCheck::Malformed) << c.what;
    // After a refusal the files list stays empty, so nothing partly read reaches the caller.
    EXPECT_TRUE(manifest.files.empty()) << c.what;
  }
  // Names that only look like devices are files.
  for (const char* name : {"NULL.zip", "COM10.zip", "CONSOLE.zip", "Tovalin-COM1.zip", "LPT.zip", "a b.zip"}) {
    // These pass because none is exactly a device word before its first dot: NULL, COM10 and
    // CONSOLE are longer words, LPT lacks a digit, and Tovalin-COM1 only contains one; "a b.zip"
    // shows an inner blank is allowed.
    EXPECT_TRUE(IsValidReleaseFileName(name)) << name;
  }
  // The longest allowed name passes.
  FileEntryJson longest;
  // 196 characters plus ".zip" make 200 bytes, one fewer than the refused 201-byte row, so 200 is
  // the longest accepted name.
  longest.name = "\"" + std::string(196, 'n') + ".zip\"";
  ReleaseManifest manifest;
  EXPECT_EQ(Read(ReleasePayload("1.0.0", 1, "[" + FileJson(longest) + "]"), manifest), SignatureCheck::Accept);
}

TEST(ReadManifest, DocumentLevelDefectsAreMalformed) {
  // These defects sit outside the file entries: a version that does not parse, "files" as an
  // object or missing, and an element that is a number.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"invalid version", ReleasePayload("1.x", 1, "[]")},
      {"files not an array", ReleasePayload("1.0", 1, "{}")},
      {"files missing", R"({"v":1,"typ":"tovalin.release","kid":"r1","version":"1.0"})"},
      {"file entry not an object", ReleasePayload("1.0", 1, "[3]")},
  };
  for (const auto& [what, payload] : cases) {
    ReleaseManifest manifest;
    EXPECT_EQ(Read(payload, manifest), SignatureCheck::Malformed) << what;
  }
}

TEST(ReadManifest, AnInvalidManagerEntryIsLeftOutButTheReleaseStands) {
  const std::string good = std::string(64, 'c');
  // Each entry breaks one rule: a 63-character digest, version "one", an empty url, or not an
  // object. The document is still accepted, and only the manager is left unset.
  const std::vector<std::string> entries = {
      R"({"version":"1.0.4","url":"https://d/m.exe","sha256":")" + std::string(63, 'c') + "\"}",
      R"({"version":"one","url":"https://d/m.exe","sha256":")" + good + "\"}",
      R"({"version":"1.0.4","url":"","sha256":")" + good + "\"}",
      R"("not an object")",
  };
  for (const std::string& entry : entries) {
    ReleaseManifest manifest;
    ASSERT_EQ(Read(ReleasePayload("1.0", 1, "[]", ",\"manager\":" + entry), manifest), SignatureCheck::Accept) << entry;
    EXPECT_FALSE(manifest.manager.has_value()) << entry;
  }
}

TEST(ReadManifest, SignatureResultsOtherThanAcceptPassThrough) {
  ReleaseManifest manifest;
  const std::string other = R"({"v":1,"typ":"tovalin.other","kid":"r1","version":"1.0","files":[]})";
  // WrongType comes from a "typ" other than "tovalin.release", UnknownKeyId from a "kid" missing
  // from the trusted keys, and unsigned text is Malformed.
  EXPECT_EQ(Read(other, manifest), SignatureCheck::WrongType);
  const std::string unknown = R"({"v":1,"typ":"tovalin.release","kid":"r9","version":"1.0","files":[]})";
  EXPECT_EQ(Read(unknown, manifest), SignatureCheck::UnknownKeyId);
  EXPECT_EQ(ReadManifest("garbage", TestReleaseKeys(), manifest), SignatureCheck::Malformed);
}

// Only the url may differ: a change to size, digest or name makes the two entries different
// builds.
TEST(IsSameBuild, TheAddressMayDifferNothingElse) {
  ReleaseFile a{"2025", "win", "T.zip", 10, std::string(64, 'a'), "https://x/1"};
  ReleaseFile b = a;
  b.url = "https://x/2";
  EXPECT_TRUE(IsSameBuild(a, b));
  ReleaseFile c = a;
  c.size = 11;
  EXPECT_FALSE(IsSameBuild(a, c));
  ReleaseFile d = a;
  d.sha256[0] = 'b';
  EXPECT_FALSE(IsSameBuild(a, d));
  ReleaseFile e = a;
  e.name = "U.zip";
  EXPECT_FALSE(IsSameBuild(a, e));
}

}  // namespace
}  // namespace corvane
