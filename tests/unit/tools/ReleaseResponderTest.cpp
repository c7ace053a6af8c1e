#include <gtest/gtest.h>

#include <functional>

#include "ReleaseScene.h"
#include "ZipReading.h"
#include "releases/ReleaseManifest.h"
#include "service/Sha256.h"
#include "service/SignedDocument.h"
#include "tools/release-service/ReleaseResponder.h"
#include "tools/release-service/Scenario.h"

namespace corvane {
namespace {

using release_service::IsReleaseKey;
using release_service::ReleaseResponder;
using release_service::ServiceReply;
using testing::ReadWholeTestFile;
using testing::ReleaseScene;
using testing::WriteTestFile;

constexpr std::string_view kReleaseType = "tovalin.release";
const std::string kArchive2025 = "Tovalin-1.2.0-2025-win.zip";
const std::string kArchive2027 = "Tovalin-1.2.0-2027-win.zip";

// A built release, a scenario file and a responder over them. The secret key file
// lies in the release folder, as it may when someone publishes carelessly, and so does
// a file named private by the setup whose content looks harmless.
class ReleaseResponderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.Build());
    secretFile_ = scene_.options.outputFolder / "release.secret";
    WriteTestFile(secretFile_, signing::SecretKeyFileText(scene_.options.keys));
    WriteTestFile(scene_.options.outputFolder / "private.txt", "harmless looking");
    scenarioFile_ = scene_.temp.Path() / "scenario";
    responder_ = std::make_unique<ReleaseResponder>(release_service::ResponderSetup{
        scene_.options.outputFolder, scenarioFile_, scene_.options.keys,
        {secretFile_, scene_.options.outputFolder / "private.txt"}});
  }

  // Writes the scenario file anew and puts it in place, as the tests of the Manager do.
  void Use(const std::string& scenarioText) {
    WriteTestFile(scenarioFile_.string() + ".new", scenarioText);
    std::filesystem::rename(scenarioFile_.string() + ".new", scenarioFile_);
  }
  ServiceReply Release() { return responder_->AnswerRelease(); }
  ServiceReply Download(std::string_view name) { return responder_->AnswerDownload(name); }

  std::string Published() const { return scene_.Output("release.txt"); }
  std::string NormalBody() const { return "{\"release\":\"" + Published() + "\"}"; }

  // The "release" member of a 200 answer.
  static std::string DocumentIn(const ServiceReply& reply) {
    JsonValue body;
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(ParseJson(reply.body, body)) << reply.body.substr(0, 200);
    return JsonString(body, "release");
  }

  SignatureCheck Open(const ServiceReply& reply, JsonValue& payload, const TrustedKeys& keys,
                      std::string_view type = kReleaseType) {
    return OpenSignedDocument(DocumentIn(reply), keys, type, payload);
  }

  JsonValue Accepted(const ServiceReply& reply) {
    JsonValue payload;
    EXPECT_EQ(Open(reply, payload, scene_.Trusted()), SignatureCheck::Accept);
    return payload;
  }

  ReleaseScene scene_;
  std::filesystem::path secretFile_;
  std::filesystem::path scenarioFile_;
  std::unique_ptr<ReleaseResponder> responder_;
};

const JsonArray& FilesOf(const JsonValue& payload) { return JsonMember(payload, "files").Elements(); }

TEST_F(ReleaseResponderTest, TheScenarioIsTheFilesFirstWordAndNormalWithoutOne) {
  EXPECT_EQ(release_service::ReadScenarioFile(scenarioFile_).word, "normal") << "missing file";
  for (const auto& [text, word] : std::vector<std::pair<std::string, std::string>>{
           {"", "normal"}, {" \n\t", "normal"}, {"slow", "slow"}, {"\n  404-empty  rest of line\n", "404-empty"}}) {
    Use(text);
    EXPECT_EQ(release_service::ReadScenarioFile(scenarioFile_).word, word) << text;
  }
  Use("");
  const ServiceReply reply = Release();
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, NormalBody());
  EXPECT_EQ(reply.contentType, "application/json; charset=utf-8");
  EXPECT_EQ(reply.delay.count(), 0);
}

TEST_F(ReleaseResponderTest, FixedAnswersOfTheFailureScenarios) {
  const struct {
    std::string scenario;
    int status;
    std::string body;
  } cases[] = {
      {"404-no-release", 404, R"({"error":"no_release","message":"Nothing yet."})"},
      {"404-empty", 404, ""},
      {"404-other", 404, R"({"error":"gone","message":"This channel was closed."})"},
      {"500-message", 500, R"({"error":"internal","message":"The release service is down for maintenance."})"},
      {"500-garbage", 500, "<html>oops"},
      {"release-unavailable", 503, R"({"error":"release_unavailable","message":"Paused."})"},
      {"not-configured", 503, R"({"error":"not_configured"})"},
      {"empty-release", 200, R"({"release":""})"},
      {"no-release-member", 200, "{}"},
  };
  for (const auto& c : cases) {
    Use(c.scenario);
    const ServiceReply reply = Release();
    EXPECT_EQ(reply.status, c.status) << c.scenario;
    EXPECT_EQ(reply.body, c.body) << c.scenario;
  }
}

TEST_F(ReleaseResponderTest, ShapedAnswersAroundThePublishedDocument) {
  Use("answer-262144");
  ServiceReply reply = Release();
  EXPECT_EQ(reply.body.size(), 262144u);
  EXPECT_TRUE(reply.body.starts_with(NormalBody()));
  EXPECT_EQ(reply.body.find_first_not_of(' ', NormalBody().size()), std::string::npos) << "only blanks follow";
  EXPECT_EQ(DocumentIn(reply), Published());

  Use("answer-262145");
  reply = Release();
  EXPECT_EQ(reply.body.size(), 262145u);
  EXPECT_TRUE(reply.body.starts_with(NormalBody()));

  Use("trailing-newline");
  EXPECT_EQ(DocumentIn(Release()), Published() + "\n  ");

  Use("slow");
  reply = Release();
  EXPECT_EQ(reply.delay.count(), 5000);
  EXPECT_EQ(reply.body, NormalBody());
}

TEST_F(ReleaseResponderTest, ChangedDocumentsAreRefusedForTheirOneReason) {
  const JsonValue published = [&] {
    JsonValue payload;
    EXPECT_EQ(OpenSignedDocument(Published(), scene_.Trusted(), kReleaseType, payload), SignatureCheck::Accept);
    return payload;
  }();
  const TrustedKeys zz = {TrustedKey{"zz", scene_.options.keys.publicKey}};
  const struct {
    std::string scenario;
    SignatureCheck asRelease;  // opened as the Manager opens it
    std::string otherType;     // a type or key id under which the changed document does open
    TrustedKeys otherKeys;
    std::function<void(const JsonValue&)> check;
  } cases[] = {
      {"bad-signature", SignatureCheck::BadSignature, "", {}, nullptr},
      {"other-type", SignatureCheck::WrongType, "tovalin.other", {}, nullptr},
      {"unknown-kid", SignatureCheck::UnknownKeyId, "", zz, nullptr},
      {"older-version", SignatureCheck::Accept, "", {},
       [&](const JsonValue& p) {
         EXPECT_EQ(JsonString(p, "version"), "0.0.1");
         EXPECT_EQ(JsonInteger(p, "iat", 0), JsonInteger(published, "iat", -1));
       }},
      {"older-iat", SignatureCheck::Accept, "", {},
       [&](const JsonValue& p) {
         EXPECT_EQ(JsonString(p, "version"), "1.2.0");
         EXPECT_EQ(JsonInteger(p, "iat", 0), JsonInteger(published, "iat", 0) - 1);
       }},
      {"damaged-digest", SignatureCheck::Accept, "", {},
       [&](const JsonValue& p) {
         ASSERT_EQ(FilesOf(p).size(), FilesOf(published).size());
         for (std::size_t i = 0; i < FilesOf(p).size(); ++i) {
           const std::string before = JsonString(FilesOf(published)[i], "sha256");
           const std::string after = JsonString(FilesOf(p)[i], "sha256");
           EXPECT_NE(after[0], before[0]);
           EXPECT_EQ(after.substr(1), before.substr(1));
           EXPECT_NE(std::string("0123456789abcdef").find(after[0]), std::string::npos);
         }
       }},
  };
  for (const auto& c : cases) {
    Use(c.scenario);
    const ServiceReply reply = Release();
    JsonValue payload;
    EXPECT_EQ(Open(reply, payload, scene_.Trusted()), c.asRelease) << c.scenario;
    if (c.check) c.check(payload);
    if (!c.otherType.empty()) {
      EXPECT_EQ(Open(reply, payload, scene_.Trusted(), c.otherType), SignatureCheck::Accept) << c.scenario;
    }
    if (!c.otherKeys.empty()) {
      EXPECT_EQ(Open(reply, payload, c.otherKeys), SignatureCheck::Accept) << c.scenario;
    }
  }
}

// The Manager's own reader: a scenario meant to fail a later check (a digest, an
// unpacking, the not-older rule) must still be a well-formed release for it.
TEST_F(ReleaseResponderTest, TheManagersReaderTakesEveryScenarioAsIntended) {
  ReleaseManifest published;
  ASSERT_EQ(ReadManifest(Published(), scene_.Trusted(), published), SignatureCheck::Accept);
  ASSERT_EQ(published.files.size(), 2u);
  const struct {
    std::string scenario;
    SignatureCheck check;
    bool sameBuild;  // after a download has expired, when accepted
  } cases[] = {
      {"normal", SignatureCheck::Accept, true},
      {"bad-signature", SignatureCheck::BadSignature, false},
      {"other-type", SignatureCheck::WrongType, false},
      {"unknown-kid", SignatureCheck::UnknownKeyId, false},
      {"older-version", SignatureCheck::Accept, true},
      {"older-iat", SignatureCheck::Accept, true},
      {"damaged-digest", SignatureCheck::Accept, false},
      {"expire-once-same", SignatureCheck::Accept, true},
      {"expire-once-other", SignatureCheck::Accept, false},
      {"two-plugins", SignatureCheck::Accept, false},
      {"plugin-in-subfolder", SignatureCheck::Accept, false},
  };
  for (const auto& c : cases) {
    Use(c.scenario);
    static_cast<void>(Download(kArchive2025));
    ReleaseManifest manifest;
    ASSERT_EQ(ReadManifest(DocumentIn(Release()), scene_.Trusted(), manifest), c.check) << c.scenario;
    if (c.check != SignatureCheck::Accept) continue;
    ASSERT_EQ(manifest.files.size(), published.files.size()) << c.scenario;
    for (std::size_t i = 0; i < manifest.files.size(); ++i) {
      EXPECT_EQ(IsSameBuild(manifest.files[i], published.files[i]), c.sameBuild) << c.scenario;
    }
  }
}

TEST_F(ReleaseResponderTest, ExpireOnceSameRenewsTheLinksOfTheSameBuild) {
  Use("expire-once-same");
  EXPECT_EQ(DocumentIn(Release()), Published()) << "links are fine until a download has expired";
  const ServiceReply expired = Download(kArchive2027);
  EXPECT_EQ(expired.status, 410);
  EXPECT_EQ(expired.body, "expired");
  const ServiceReply again = Download(kArchive2027);
  EXPECT_EQ(again.status, 200);
  EXPECT_EQ(again.body, scene_.Output(kArchive2027));
  EXPECT_EQ(Download(kArchive2025).status, 200) << "only the first download expires";

  JsonValue published;
  ASSERT_EQ(OpenSignedDocument(Published(), scene_.Trusted(), kReleaseType, published), SignatureCheck::Accept);
  const JsonValue renewed = Accepted(Release());
  EXPECT_EQ(JsonInteger(renewed, "iat", 0), JsonInteger(published, "iat", -1));
  ASSERT_EQ(FilesOf(renewed).size(), FilesOf(published).size());
  for (std::size_t i = 0; i < FilesOf(renewed).size(); ++i) {
    const JsonValue& before = FilesOf(published)[i];
    const JsonValue& after = FilesOf(renewed)[i];
    EXPECT_EQ(JsonString(after, "url"), JsonString(before, "url") + "?renewed=1");
    for (const char* member : {"illustrator", "platform", "name", "sha256"}) {
      EXPECT_EQ(JsonString(after, member), JsonString(before, member)) << member;
    }
    EXPECT_EQ(JsonInteger(after, "size", 0), JsonInteger(before, "size", -1));
  }
}

TEST_F(ReleaseResponderTest, ExpireOnceOtherRenewsWithAnotherBuild) {
  Use("expire-once-other");
  EXPECT_EQ(Download(kArchive2025).status, 410);
  JsonValue published;
  ASSERT_EQ(OpenSignedDocument(Published(), scene_.Trusted(), kReleaseType, published), SignatureCheck::Accept);
  const JsonValue renewed = Accepted(Release());
  ASSERT_EQ(FilesOf(renewed).size(), FilesOf(published).size());
  for (std::size_t i = 0; i < FilesOf(renewed).size(); ++i) {
    const JsonValue& before = FilesOf(published)[i];
    const JsonValue& after = FilesOf(renewed)[i];
    EXPECT_EQ(JsonString(after, "name"), JsonString(before, "name"));
    EXPECT_EQ(JsonString(after, "url"), JsonString(before, "url") + "?renewed=1");
    EXPECT_EQ(JsonInteger(after, "size", 0), JsonInteger(before, "size", 0) + 1);
    const std::string digest = JsonString(after, "sha256");
    EXPECT_NE(digest, JsonString(before, "sha256"));
    EXPECT_EQ(digest.size(), 64u);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
  }
}

TEST_F(ReleaseResponderTest, TheExpiredLinkStartsAfreshWhenTheScenarioChanges) {
  Use("expire-once-same");
  EXPECT_EQ(Download(kArchive2025).status, 410);
  Use("normal");
  EXPECT_EQ(Download(kArchive2025).status, 200);
  Use("expire-once-same");
  EXPECT_EQ(DocumentIn(Release()), Published());
  EXPECT_EQ(Download(kArchive2025).status, 410);
  EXPECT_EQ(Download(kArchive2025).status, 200);
  // One test ends and the next picks the same scenario, with no request in between.
  Use("normal");
  Use("expire-once-same");
  EXPECT_EQ(DocumentIn(Release()), Published());
  EXPECT_EQ(Download(kArchive2025).status, 410);
  Use("expire-always");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Download(kArchive2025).status, 410);
}

TEST_F(ReleaseResponderTest, DownloadsOfWrongLength) {
  const std::string archive = scene_.Output(kArchive2027);
  Use("short-archive");
  EXPECT_EQ(Download(kArchive2027).body, archive.substr(0, archive.size() - 1));
  Use("long-archive");
  EXPECT_EQ(Download(kArchive2027).body, archive + std::string(1, '\0'));
  Use("normal");
  const ServiceReply reply = Download(kArchive2027);
  EXPECT_EQ(reply.body, archive);
  EXPECT_EQ(reply.contentType, "application/octet-stream");
}

TEST_F(ReleaseResponderTest, ReplacementArchivesAreWhatTheirManifestDescribes) {
  const struct {
    std::string scenario;
    std::vector<std::string> names;
  } cases[] = {
      {"two-plugins", {"Tovalin.aip", "Tovalin2.aip"}},
      {"plugin-in-subfolder", {"sub/Tovalin.aip"}},
  };
  for (const auto& c : cases) {
    Use(c.scenario);
    const JsonValue payload = Accepted(Release());
    ASSERT_EQ(FilesOf(payload).size(), 2u) << c.scenario;
    for (const JsonValue& file : FilesOf(payload)) {
      const ServiceReply download = Download(JsonString(file, "name"));
      ASSERT_EQ(download.status, 200);
      EXPECT_TRUE(MatchesSizeAndDigest(AsBytes(download.body), JsonInteger(file, "size", -1),
                                       JsonString(file, "sha256")))
          << c.scenario;
      std::vector<std::string> names;
      for (const auto& entry : testing::ReadZipArchive(download.body).value_or(std::vector<testing::ZipFileRead>{})) {
        names.push_back(entry.name);
      }
      EXPECT_EQ(names, c.names) << c.scenario;
    }
  }
}

TEST_F(ReleaseResponderTest, DownloadsOnlyPlainNamesOfPublicFiles) {
  WriteTestFile(scene_.options.outputFolder / ".hidden", "x");
  WriteTestFile(scene_.options.outputFolder / "copied.secret", signing::SecretKeyFileText(scene_.options.keys));
  WriteTestFile(scene_.options.outputFolder / "server.key",
                "-----BEGIN PRIVATE KEY-----\nMIG\n-----END PRIVATE KEY-----\n");
  WriteTestFile(scene_.temp.Path() / "outside.zip", "x");
  std::filesystem::create_directories(scene_.options.outputFolder / "folder.zip");
  const std::string refused[] = {
      "",           "missing.zip", "../outside.zip", "..",          "sub/" + kArchive2025, "..\\outside.zip",
      ".hidden",    "folder.zip",  "release.secret", "copied.secret", "server.key",        kArchive2025 + '\0',
      "private.txt",
  };
  for (const char* scenario : {"normal", "expire-always", "two-plugins"}) {
    Use(scenario);
    for (const std::string& name : refused) EXPECT_EQ(Download(name).status, 404) << scenario << " " << name;
  }
  Use("normal");
  EXPECT_EQ(Download("release.json").status, 200) << "the payload is public anyway";
}

TEST_F(ReleaseResponderTest, WithoutAPublishedReleaseThereIsNothingYet) {
  std::filesystem::remove(scene_.options.outputFolder / "release.json");
  Use("other-type");
  EXPECT_EQ(Release().body, R"({"error":"no_release","message":"Nothing yet."})")
      << "a changed document needs the payload; the unchanged document is never a stand-in";
  Use("normal");
  EXPECT_EQ(Release().body, NormalBody());
  std::filesystem::remove(scene_.options.outputFolder / "release.txt");
  for (const char* scenario : {"normal", "bad-signature", "slow"}) {
    Use(scenario);
    EXPECT_EQ(Release().body, R"({"error":"no_release","message":"Nothing yet."})") << scenario;
  }
}

TEST_F(ReleaseResponderTest, AnUnknownScenarioIsAnErrorNotANormalAnswer) {
  Use("expire-once");
  const ServiceReply release = Release();
  EXPECT_EQ(release.status, 500);
  EXPECT_NE(release.body.find("unknown_scenario"), std::string::npos);
  EXPECT_EQ(Download(kArchive2025).status, 500);
}

TEST_F(ReleaseResponderTest, ANewlyPublishedReleaseIsAnsweredAtOnce) {
  EXPECT_EQ(DocumentIn(Release()), Published());
  scene_.options.version = "1.3.0";
  ASSERT_TRUE(scene_.Build());
  EXPECT_EQ(JsonString(Accepted(Release()), "version"), "1.3.0");
  Use("older-iat");
  EXPECT_EQ(JsonString(Accepted(Release()), "version"), "1.3.0");
}

// "newer" answers from the folder beside the release folder named "<folder>-newer",
// documents and downloads alike, and the normal answers stay with the first folder.
TEST_F(ReleaseResponderTest, NewerServesTheReleasePublishedBesideTheFirst) {
  signing::ReleaseBuildOptions newer = scene_.options;
  newer.outputFolder = release_service::NewerReleaseFolder(scene_.options.outputFolder);
  newer.version = "1.3.0";
  std::string error;
  ASSERT_TRUE(signing::BuildRelease(newer, error)) << error;
  const std::string newerDocument = ReadWholeTestFile(newer.outputFolder / "release.txt");
  const std::string newerArchive = "Tovalin-1.3.0-2027-win.zip";

  Use("newer");
  EXPECT_EQ(DocumentIn(Release()), newerDocument);
  EXPECT_EQ(JsonString(Accepted(Release()), "version"), "1.3.0");
  const ServiceReply download = Download(newerArchive);
  EXPECT_EQ(download.status, 200);
  EXPECT_EQ(download.body, ReadWholeTestFile(newer.outputFolder / newerArchive));
  EXPECT_EQ(Download(kArchive2027).status, 404) << "the first release's archive is not in the newer folder";

  Use("normal");
  EXPECT_EQ(DocumentIn(Release()), Published());
  EXPECT_EQ(Download(kArchive2027).status, 200);
  EXPECT_EQ(Download(newerArchive).status, 404);
}

TEST_F(ReleaseResponderTest, NewerWithoutANewerFolderHasNothingYet) {
  Use("newer");
  const ServiceReply reply = Release();
  EXPECT_EQ(reply.status, 404);
  EXPECT_EQ(reply.body, R"({"error":"no_release","message":"Nothing yet."})");
  EXPECT_EQ(Download(kArchive2025).status, 404);
}

TEST(NewerReleaseFolder, IsTheFolderNameFollowedByNewer) {
  for (const auto& [folder, newer] : std::vector<std::pair<std::string, std::string>>{
           {"/srv/release", "/srv/release-newer"},
           {"/srv/release/", "/srv/release-newer"},
           {"release", "release-newer"}}) {
    EXPECT_EQ(release_service::NewerReleaseFolder(folder).string(), newer) << folder;
  }
}

TEST(ReleaseServiceKeys, AReleaseKeyIsRecognisedWhateverItsId) {
  const auto throwaway = signing::GenerateKeyPair();
  const auto release = signing::GenerateKeyPair();
  ASSERT_TRUE(throwaway && release);
  const TrustedKeys trusted{TrustedKey{"r1", release->publicKey}, TrustedKey{"r2", Ed25519PublicKey{}}};
  EXPECT_TRUE(IsReleaseKey(*release, trusted));
  EXPECT_FALSE(IsReleaseKey(*throwaway, trusted));
  EXPECT_FALSE(IsReleaseKey(*release, {}));
}

}  // namespace
}  // namespace corvane
