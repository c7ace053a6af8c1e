#include "tools/release-service/ReleaseResponder.h"

#include <initializer_list>
#include <string>

#include "service/Json.h"
#include "tools/release-service/ReleaseVariants.h"

namespace corvane::release_service {
namespace {

// With a parameter, so the HTTP layer never compresses the answer: the shaped answers
// must reach every client with exactly their bytes, whatever encodings it offers.
constexpr std::string_view kJsonType = "application/json; charset=utf-8";
constexpr std::chrono::milliseconds kSlowAnswerDelay{5000};
constexpr std::string_view kRenewedSuffix = "?renewed=1";

ServiceReply JsonReply(int status, std::string body) { return {status, std::move(body), std::string(kJsonType)}; }

// An object of the given "name":value pairs. Appended piece by piece: GCC 12 at -O3
// takes `"{" + std::string&&` (an insert at the front) for an overlapping copy and
// stops the Release build on -Wrestrict.
std::string JsonObject(std::initializer_list<std::string> pairs) {
  std::string object = "{";
  for (const std::string& pair : pairs) {
    if (object.size() > 1) object += ',';
    object += pair;
  }
  object += '}';
  return object;
}

ServiceReply ErrorReply(int status, std::string_view error, std::string_view message) {
  return JsonReply(status, JsonObject({JsonPair("error", error), JsonPair("message", message)}));
}

ServiceReply NothingPublished() { return ErrorReply(404, "no_release", "Nothing yet."); }

ServiceReply UnknownScenario(std::string_view word) {
  return ErrorReply(500, "unknown_scenario",
                    "The local release service has no scenario \"" + std::string(word) + "\".");
}

ServiceReply ReleaseReply(std::string_view document) {
  return JsonReply(200, JsonObject({JsonPair("release", document)}));
}

// Blanks after the closing brace until the body is `size` bytes long.
void PadTo(std::string& body, std::size_t size) {
  if (body.size() < size) body.append(size - body.size(), ' ');
}

// The zip that two-plugins and plugin-in-subfolder put in place of every release archive.
std::optional<Bytes> ReplacementArchive(Scenario scenario) {
  return scenario == Scenario::TwoPlugins ? TwoPluginArchive() : SubfolderPluginArchive();
}

// The scenarios whose document is the published payload changed and signed again.
bool ResignsRelease(Scenario scenario) {
  switch (scenario) {
    case Scenario::OtherType:
    case Scenario::UnknownKid:
    case Scenario::OlderVersion:
    case Scenario::OlderIssuedAt:
    case Scenario::OlderOtherChannel:
    case Scenario::OlderNoPlatform:
    case Scenario::DamagedDigest:
    case Scenario::ExpireOnceSame:
    case Scenario::ExpireOnceOther:
    case Scenario::TwoPlugins:
    case Scenario::PluginInSubfolder: return true;
    default: return false;
  }
}

// Applies the change of a scenario for which ResignsRelease holds; false when it can't be made.
bool ChangeRelease(Scenario scenario, signing::ReleaseDescription& release) {
  switch (scenario) {
    case Scenario::OtherType: release.type = "tovalin.other"; break;
    case Scenario::UnknownKid: release.kid = "zz"; break;
    case Scenario::OlderVersion: release.version = "0.0.1"; break;
    case Scenario::OlderIssuedAt: release.issuedAt -= 1; break;
    case Scenario::OlderOtherChannel:
      release.version = "0.0.1";
      release.channel = "beta";
      break;
    case Scenario::OlderNoPlatform:
      release.version = "0.0.1";
      release.platform = "";
      break;
    case Scenario::DamagedDigest: DamageDigests(release); break;
    case Scenario::ExpireOnceSame: AppendToUrls(release, kRenewedSuffix); break;
    case Scenario::ExpireOnceOther:
      AppendToUrls(release, kRenewedSuffix);
      NameAnotherBuild(release);
      break;
    case Scenario::TwoPlugins:
    case Scenario::PluginInSubfolder: {
      const std::optional<Bytes> archive = ReplacementArchive(scenario);
      if (!archive) return false;
      DescribeArchive(release, *archive);
      break;
    }
    default: return false;
  }
  return true;
}

}  // namespace

bool IsReleaseKey(const signing::KeyPair& keys, const TrustedKeys& releaseKeys) {
  for (const TrustedKey& trusted : releaseKeys) {
    if (trusted.key == keys.publicKey) return true;
  }
  return false;
}

std::filesystem::path NewerReleaseFolder(const std::filesystem::path& releaseFolder) {
  // "releases/current/" names the same folder as "releases/current".
  const std::filesystem::path folder = releaseFolder.has_filename() ? releaseFolder : releaseFolder.parent_path();
  return folder.string() + "-newer";
}

ReleaseResponder::ReleaseResponder(ResponderSetup setup)
    : folder_(setup.releaseFolder, setup.privateFiles),
      newerFolder_(NewerReleaseFolder(setup.releaseFolder), std::move(setup.privateFiles)),
      scenarioFile_(std::move(setup.scenarioFile)),
      keys_(setup.keys) {}

ServiceReply ReleaseResponder::AnswerRelease() {
  const std::string word = EnterScenario();
  const std::optional<Scenario> scenario = ScenarioNamed(word);
  if (!scenario) return UnknownScenario(word);
  switch (*scenario) {
    case Scenario::NoRelease404: return NothingPublished();
    case Scenario::Empty404: return {404, "", ""};
    case Scenario::Other404: return ErrorReply(404, "gone", "This channel was closed.");
    case Scenario::Message500: return ErrorReply(500, "internal", "The release service is down for maintenance.");
    case Scenario::Garbage500: return {500, "<html>oops", "text/html"};
    case Scenario::ReleaseUnavailable: return ErrorReply(503, "release_unavailable", "Paused.");
    case Scenario::NotConfigured: return JsonReply(503, JsonObject({JsonPair("error", "not_configured")}));
    case Scenario::EmptyRelease: return ReleaseReply("");
    case Scenario::NoReleaseMember: return JsonReply(200, "{}");
    default:
      if (ResignsRelease(*scenario) && !keys_) {
        return ErrorReply(500, "no_scenario_key",
                          "The scenario \"" + word + "\" signs a changed document: start the service with --secret.");
      }
      return AnswerWithDocument(*scenario, word);
  }
}

ServiceReply ReleaseResponder::AnswerDownload(std::string_view name) {
  const std::string word = EnterScenario();
  const std::optional<Scenario> scenario = ScenarioNamed(word);
  if (!scenario) return UnknownScenario(word);
  std::string bytes;
  if (!FolderFor(*scenario).ReadDownload(name, bytes)) return {404, "not found", "text/plain"};
  const ServiceReply expired{410, "expired", "text/plain"};
  switch (*scenario) {
    case Scenario::ExpireAlways: return expired;
    case Scenario::ExpireOnceSame:
    case Scenario::ExpireOnceOther:
      if (ExpireLinkOnce(word)) return expired;
      break;
    case Scenario::ShortArchive:
      if (!bytes.empty()) bytes.pop_back();
      break;
    case Scenario::LongArchive: bytes.push_back('\0'); break;
    case Scenario::SlowDrip: return {200, std::move(bytes), "application/octet-stream", Streaming::Drip};
    case Scenario::EndlessDownload: return {200, "", "application/octet-stream", Streaming::Endless};
    case Scenario::RedirectElsewhere: {
      // The same file on the same server, under a host name written otherwise: a
      // client that follows any redirect gets it, one that keeps to its hosts does not.
      ServiceReply redirect{302, "moved", "text/plain"};
      redirect.location = "/v1/download/" + std::string(name);
      return redirect;
    }
    case Scenario::TwoPlugins:
    case Scenario::PluginInSubfolder:
      if (IsReleaseArchive(name)) {
        const std::optional<Bytes> archive = ReplacementArchive(*scenario);
        if (!archive) return ErrorReply(500, "internal", "The archive could not be made.");
        bytes.assign(archive->begin(), archive->end());
      }
      break;
    default: break;
  }
  return {200, std::move(bytes), "application/octet-stream"};
}

std::string ReleaseResponder::EnterScenario() {
  ScenarioFile scenario = ReadScenarioFile(scenarioFile_);
  const std::lock_guard lock(mutex_);
  if (scenario.word != scenarioWord_ || scenario.writing != scenarioWriting_) {
    scenarioWord_ = scenario.word;
    scenarioWriting_ = std::move(scenario.writing);
    linkExpired_ = false;
  }
  return scenario.word;
}

bool ReleaseResponder::LinkExpired(const std::string& word) {
  const std::lock_guard lock(mutex_);
  return word == scenarioWord_ && linkExpired_;
}

bool ReleaseResponder::ExpireLinkOnce(const std::string& word) {
  const std::lock_guard lock(mutex_);
  if (word != scenarioWord_ || linkExpired_) return false;
  linkExpired_ = true;
  return true;
}

ServiceReply ReleaseResponder::AnswerWithDocument(Scenario scenario, const std::string& word) {
  const std::optional<std::string> document = DocumentFor(scenario, word);
  if (!document) return NothingPublished();
  switch (scenario) {
    case Scenario::TrailingNewline: return ReleaseReply(*document + "\n  ");
    case Scenario::Slow: {
      ServiceReply reply = ReleaseReply(*document);
      reply.delay = kSlowAnswerDelay;
      return reply;
    }
    case Scenario::Answer262144:
    case Scenario::Answer262145: {
      ServiceReply reply = ReleaseReply(*document);
      PadTo(reply.body, scenario == Scenario::Answer262144 ? 262144 : 262145);
      return reply;
    }
    default: return ReleaseReply(*document);
  }
}

std::optional<std::string> ReleaseResponder::DocumentFor(Scenario scenario, const std::string& word) {
  const bool renewed = (scenario == Scenario::ExpireOnceSame || scenario == Scenario::ExpireOnceOther);
  if (renewed && !LinkExpired(word)) scenario = Scenario::Normal;
  if (ResignsRelease(scenario)) return ChangedDocument(scenario);
  std::string document;
  if (!FolderFor(scenario).ReadDocument(document)) return std::nullopt;
  if (scenario == Scenario::BadSignature) return WithAlteredSignature(document);
  return document;
}

// The published payload changed for the scenario and signed again; none when the
// payload can't be read or changed.
std::optional<std::string> ReleaseResponder::ChangedDocument(Scenario scenario) {
  signing::ReleaseDescription release;
  if (!folder_.ReadManifest(release) || !ChangeRelease(scenario, release)) return std::nullopt;
  if (!keys_) return std::nullopt;
  return signing::SignDocument(*keys_, signing::ReleaseManifestJson(release));
}

const ReleaseFolder& ReleaseResponder::FolderFor(Scenario scenario) const {
  return scenario == Scenario::Newer ? newerFolder_ : folder_;
}

bool ReleaseResponder::IsReleaseArchive(std::string_view name) const {
  signing::ReleaseDescription release;
  if (!folder_.ReadManifest(release)) return false;
  for (const signing::ReleaseFileEntry& file : release.files) {
    if (file.name == name) return true;
  }
  return false;
}

}  // namespace corvane::release_service
