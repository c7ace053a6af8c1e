#include <gtest/gtest.h>

#include <functional>

#include "ReleaseScene.h"
#include "TinyProgram.h"
#include "ZipReading.h"
#include "service/Sha256.h"
#include "service/SignedDocument.h"
#include "tools/signing/ReleaseBuilder.h"

namespace corvane {
namespace {

using testing::ReadZipArchive;
using testing::ReleaseScene;
using testing::WriteTestFile;

constexpr std::string_view kReleaseType = "tovalin.release";

// A Manager program stating its version and the addresses it was built with.
std::string ManagerProgram(std::u16string version, std::u16string service = u"https://localhost:8443",
                           std::u16string host = u"localhost") {
  testing::TinyProgramShape shape;
  if (!service.empty()) shape.moreTexts.emplace_back(u"ServiceAddress", service);
  if (!host.empty()) shape.moreTexts.emplace_back(u"DownloadHost", host);
  return testing::TinyProgram(version, shape);
}

bool IsLowerHexDigest(const std::string& text) {
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

JsonValue OpenBuiltRelease(const ReleaseScene& scene) {
  JsonValue payload;
  EXPECT_EQ(OpenSignedDocument(scene.Output("release.txt"), scene.Trusted(), kReleaseType, payload),
            SignatureCheck::Accept);
  return payload;
}

std::vector<std::string> NamesIn(const std::string& archive) {
  std::vector<std::string> names;
  for (const auto& file : ReadZipArchive(archive).value_or(std::vector<testing::ZipFileRead>{})) {
    names.push_back(file.name);
  }
  return names;
}

TEST(ReleaseBuilder, TheDocumentOpensAndDescribesEveryArchiveWritten) {
  ReleaseScene scene;
  std::string error;
  ASSERT_TRUE(scene.Build(&error)) << error;
  const JsonValue payload = OpenBuiltRelease(scene);
  EXPECT_EQ(JsonString(payload, "version"), "1.2.0");
  EXPECT_EQ(JsonString(payload, "channel"), "stable");
  EXPECT_EQ(JsonString(payload, "platform"), "win");
  EXPECT_EQ(JsonInteger(payload, "iat", 0), 1700000000);
  EXPECT_EQ(JsonInteger(payload, "released_at", 0), 1700000000);
  EXPECT_EQ(JsonInteger(payload, "url_exp", 0), 1700000000 + 3600);
  EXPECT_EQ(JsonMember(payload, "notes_url").Kind(), JsonKind::String);
  EXPECT_TRUE(JsonMember(payload, "manager").IsNull());

  const JsonArray& files = JsonMember(payload, "files").Elements();
  ASSERT_EQ(files.size(), 2u) << "one archive per generation folder; there is none for 2026";
  const std::string generations[] = {"2025", "2027"};
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string name = "Tovalin-1.2.0-" + generations[i] + "-win.zip";
    EXPECT_EQ(JsonString(files[i], "illustrator"), generations[i]);
    EXPECT_EQ(JsonString(files[i], "platform"), "win");
    EXPECT_EQ(JsonString(files[i], "name"), name);
    EXPECT_EQ(JsonString(files[i], "url"), "https://localhost:8443/v1/download/" + name);
    EXPECT_TRUE(IsLowerHexDigest(JsonString(files[i], "sha256")));
    const std::string archive = scene.Output(name);
    EXPECT_TRUE(MatchesSizeAndDigest(AsBytes(archive), JsonInteger(files[i], "size", -1),
                                     JsonString(files[i], "sha256")))
        << name;
  }
}

TEST(ReleaseBuilder, ReleaseJsonIsExactlyTheSignedPayloadOnOneLine) {
  ReleaseScene scene;
  ASSERT_TRUE(scene.Build());
  const std::string document = scene.Output("release.txt");
  Bytes payload;
  ASSERT_TRUE(Base64UrlDecode(document.substr(0, document.find('.')), payload));
  const std::string json = scene.Output("release.json");
  EXPECT_EQ(json, std::string(payload.begin(), payload.end()));
  EXPECT_EQ(json.find('\n'), std::string::npos);
  EXPECT_TRUE(json.starts_with(R"({"v":1,"typ":"tovalin.release","kid":"r1","version":"1.2.0","released_at":)"))
      << json;
}

TEST(ReleaseBuilder, ArchivesHoldTheGenerationsFilesByNameAtTheirRoot) {
  ReleaseScene scene;
  WriteTestFile(scene.Source() / "2025" / "nested" / "ignored.txt", "not a plug-in file");
  ASSERT_TRUE(scene.Build());
  const auto files = ReadZipArchive(scene.Output("Tovalin-1.2.0-2025-win.zip"));
  ASSERT_TRUE(files.has_value());
  ASSERT_EQ(files->size(), 2u);
  EXPECT_EQ((*files)[0].name, "About.txt");
  EXPECT_EQ((*files)[1].name, "Tovalin.aip");
  const std::string plugin = testing::ReadWholeTestFile(scene.Source() / "2025" / "Tovalin.aip");
  EXPECT_EQ((*files)[1].content, Bytes(plugin.begin(), plugin.end()));
  EXPECT_EQ(NamesIn(scene.Output("Tovalin-1.2.0-2027-win.zip")), std::vector<std::string>{"Tovalin.aip"});
}

TEST(ReleaseBuilder, RebuildingTheSameInputGivesTheSameBytes) {
  ReleaseScene scene;
  ASSERT_TRUE(scene.Build());
  const std::string archive = scene.Output("Tovalin-1.2.0-2025-win.zip");
  const std::string document = scene.Output("release.txt");
  ASSERT_TRUE(scene.Build());
  EXPECT_EQ(scene.Output("Tovalin-1.2.0-2025-win.zip"), archive);
  EXPECT_EQ(scene.Output("release.txt"), document);
}

TEST(ReleaseBuilder, TheManagerIsCopiedAndDescribedWithItsOwnVersion) {
  ReleaseScene scene;
  const std::string program = ManagerProgram(u"1.0.4");
  WriteTestFile(scene.temp.Path() / "TovalinManager.exe", program);
  scene.options.manager = signing::ManagerBuild{scene.temp.Path() / "TovalinManager.exe", "1.0.4"};
  scene.options.kid = "r7";
  ASSERT_TRUE(scene.Build());
  const JsonValue payload = OpenBuiltRelease(scene);
  EXPECT_EQ(JsonString(payload, "kid"), "r7");
  const JsonValue& manager = JsonMember(payload, "manager");
  EXPECT_EQ(JsonString(manager, "version"), "1.0.4");
  EXPECT_EQ(JsonString(manager, "url"), "https://localhost:8443/v1/download/TovalinManager-1.0.4.exe");
  EXPECT_EQ(JsonString(manager, "sha256"), HexLower(Sha256(AsBytes(program))));
  EXPECT_EQ(scene.Output("TovalinManager-1.0.4.exe"), program);
}

TEST(ReleaseBuilder, TheManagersVersionIsTheOneItsProgramStates) {
  ReleaseScene scene;
  const std::string program = ManagerProgram(u"1.0.5-beta.2");
  WriteTestFile(scene.temp.Path() / "TovalinManager.exe", program);
  scene.options.manager = signing::ManagerBuild{scene.temp.Path() / "TovalinManager.exe", ""};
  ASSERT_TRUE(scene.Build());
  const JsonValue payload = OpenBuiltRelease(scene);
  const JsonValue& manager = JsonMember(payload, "manager");
  EXPECT_EQ(JsonString(manager, "version"), "1.0.5-beta.2");
  EXPECT_EQ(JsonString(manager, "url"), "https://localhost:8443/v1/download/TovalinManager-1.0.5-beta.2.exe");
  EXPECT_EQ(scene.Output("TovalinManager-1.0.5-beta.2.exe"), program);
}

// A Manager built for another service or download host would move every Manager that
// updates to it away from this release's service: the release is not published.
TEST(ReleaseBuilder, TheManagersBuiltInAddressesMustBeTheReleases) {
  const struct {
    const char* what;
    std::string program;
    signing::ReleaseAddresses given;
    bool published;
  } cases[] = {
      {"the base address and its host", ManagerProgram(u"1.0.4"), {}, true},
      {"a download host in other letter case", ManagerProgram(u"1.0.4", u"https://localhost:8443", u"LocalHost"), {},
       true},
      {"the addresses given", ManagerProgram(u"1.0.4", u"https://releases.example.com", u"downloads.example.com"),
       {"https://releases.example.com", "downloads.example.com"}, true},
      {"another service", ManagerProgram(u"1.0.4", u"https://releases.example.com"), {}, false},
      {"the service with a trailing slash", ManagerProgram(u"1.0.4", u"https://localhost:8443/"), {}, false},
      {"the service on another port", ManagerProgram(u"1.0.4", u"https://localhost:9443"), {}, false},
      {"another download host", ManagerProgram(u"1.0.4", u"https://localhost:8443", u"downloads.example.com"), {},
       false},
      {"a service other than the one given", ManagerProgram(u"1.0.4"), {"https://releases.example.com", ""}, false},
      {"a download host other than the one given", ManagerProgram(u"1.0.4"), {"", "downloads.example.com"}, false},
      {"no service address stated", ManagerProgram(u"1.0.4", u""), {}, false},
      {"no download host stated", ManagerProgram(u"1.0.4", u"https://localhost:8443", u""), {}, false},
      {"no version resource", "MZ pretend Manager", {}, false},
      {"an unusable service address given", ManagerProgram(u"1.0.4", u"http://localhost:8443"),
       {"http://localhost:8443", ""}, false},
      {"a download host with a port given", ManagerProgram(u"1.0.4", u"https://localhost:8443", u"localhost:8443"),
       {"", "localhost:8443"}, false},
  };
  for (const auto& c : cases) {
    ReleaseScene scene;
    WriteTestFile(scene.temp.Path() / "TovalinManager.exe", c.program);
    scene.options.manager = signing::ManagerBuild{scene.temp.Path() / "TovalinManager.exe", "1.0.4"};
    scene.options.addresses = c.given;
    std::string error;
    EXPECT_EQ(scene.Build(&error), c.published) << c.what << ": " << error;
    EXPECT_EQ(std::filesystem::exists(scene.options.outputFolder / "release.txt"), c.published) << c.what;
    EXPECT_EQ(std::filesystem::exists(scene.options.outputFolder / "TovalinManager-1.0.4.exe"), c.published) << c.what;
  }
}

TEST(ReleaseBuilder, ANewerReleaseReplacesTheDocumentAndLeavesNoPartFiles) {
  ReleaseScene scene;
  ASSERT_TRUE(scene.Build());
  scene.options.version = "1.3.0";
  scene.options.issuedAt += 10;
  ASSERT_TRUE(scene.Build());
  EXPECT_EQ(JsonString(OpenBuiltRelease(scene), "version"), "1.3.0");
  for (const auto& entry : std::filesystem::directory_iterator(scene.options.outputFolder)) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
  }
}

// Every Manager that saw the published release would refuse an older one for ever.
TEST(ReleaseBuilder, NeverPublishesOverAReleaseALowerVersionOrAnEarlierIssueTime) {
  ReleaseScene scene;
  ASSERT_TRUE(scene.Build());
  const std::string published = testing::ReadWholeTestFile(scene.options.outputFolder / "release.txt");
  const std::int64_t issuedAt = scene.options.issuedAt;
  const struct {
    const char* version;
    std::int64_t issuedAt;
    bool builds;
  } cases[] = {
      {"1.1.9", issuedAt + 100, false},
      {"1.2.0-beta.1", issuedAt + 100, false},
      {"1.2.0", issuedAt - 1, false},
      {"1.3.0", issuedAt - 1, false},
      {"1.2.0", issuedAt, true},
  };
  for (const auto& c : cases) {
    scene.options.version = c.version;
    scene.options.issuedAt = c.issuedAt;
    std::string error;
    EXPECT_EQ(scene.Build(&error), c.builds) << c.version << " " << c.issuedAt;
    if (!c.builds) {
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(testing::ReadWholeTestFile(scene.options.outputFolder / "release.txt"), published) << c.version;
    }
  }
}

TEST(ReleaseBuilder, RefusesUnusableInputWithoutPublishingADocument) {
  const struct {
    const char* what;
    std::function<void(ReleaseScene&)> spoil;
  } cases[] = {
      {"invalid version", [](ReleaseScene& s) { s.options.version = "1.2.x"; }},
      {"version with a path", [](ReleaseScene& s) { s.options.version = "../1.2"; }},
      {"plain http base", [](ReleaseScene& s) { s.options.baseUrl = "http://localhost:8443"; }},
      {"trailing solidus", [](ReleaseScene& s) { s.options.baseUrl = "https://localhost:8443/"; }},
      {"blank in base", [](ReleaseScene& s) { s.options.baseUrl = "https://local host"; }},
      {"query in base", [](ReleaseScene& s) { s.options.baseUrl = "https://localhost?x=1"; }},
      {"scheme only", [](ReleaseScene& s) { s.options.baseUrl = "https://"; }},
      {"empty key id", [](ReleaseScene& s) { s.options.kid = ""; }},
      {"negative time", [](ReleaseScene& s) { s.options.issuedAt = -1; }},
      {"time past what readers take", [](ReleaseScene& s) { s.options.issuedAt = 9'000'000'000'000'000; }},
      {"missing source", [](ReleaseScene& s) { s.options.sourceFolder = s.temp.Path() / "nowhere"; }},
      {"unknown generation folder", [](ReleaseScene& s) { WriteTestFile(s.Source() / "2O26" / "Tovalin.aip", "x"); }},
      {"generation without a file",
       [](ReleaseScene& s) { std::filesystem::create_directories(s.Source() / "2026" / "only-a-folder"); }},
      {"two plug-in files in one generation",
       [](ReleaseScene& s) { WriteTestFile(s.Source() / "2025" / "Tovalin2.aip", "second"); }},
      {"a generation with no plug-in file", [](ReleaseScene& s) { WriteTestFile(s.Source() / "2026" / "Readme.txt", "x"); }},
      {"no generation at all",
       [](ReleaseScene& s) {
         std::filesystem::remove_all(s.Source());
         std::filesystem::create_directories(s.Source());
       }},
      {"invalid Manager version",
       [](ReleaseScene& s) { s.options.manager = signing::ManagerBuild{s.Source() / "2025" / "About.txt", "one"}; }},
      {"Manager program stating another version",
       [](ReleaseScene& s) {
         WriteTestFile(s.temp.Path() / "Stated.exe", testing::TinyProgram(u"1.0.5"));
         s.options.manager = signing::ManagerBuild{s.temp.Path() / "Stated.exe", "1.0.4"};
       }},
      {"Manager version neither given nor stated",
       [](ReleaseScene& s) {
         WriteTestFile(s.temp.Path() / "Plain.exe", "MZ no resources");
         s.options.manager = signing::ManagerBuild{s.temp.Path() / "Plain.exe", ""};
       }},
      {"missing Manager program",
       [](ReleaseScene& s) { s.options.manager = signing::ManagerBuild{s.temp.Path() / "absent.exe", "1.0.4"}; }},
  };
  for (const auto& c : cases) {
    ReleaseScene scene;
    c.spoil(scene);
    std::string error;
    EXPECT_FALSE(scene.Build(&error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_FALSE(std::filesystem::exists(scene.options.outputFolder / "release.txt")) << c.what;
  }
}

}  // namespace
}  // namespace corvane
