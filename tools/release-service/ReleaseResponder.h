// The answers of the local release service, without the HTTP around them: the
// release request and downloads, shaped by the current scenario. Any thread; the
// per-scenario state (an expired download link) is shared under a lock and starts
// afresh whenever the scenario word changes or the scenario file is written again
// (so a test that picks the same scenario as the one before it starts it anew).
#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/release-service/ReleaseFolder.h"
#include "tools/release-service/Scenario.h"
#include "service/TrustedKeys.h"
#include "tools/signing/Signing.h"

namespace corvane::release_service {

// How a download body goes out when it is not sent at once.
enum class Streaming {
  Whole,    // the body at once
  Drip,     // the body's length announced, then one byte a second
  Endless,  // no length, then blocks of bytes for as long as the client reads
};

struct ServiceReply {
  ServiceReply() = default;
  ServiceReply(int status_, std::string body_, std::string contentType_, Streaming streaming_ = Streaming::Whole)
      : status(status_), body(std::move(body_)), contentType(std::move(contentType_)), streaming(streaming_) {}

  int status = 200;
  std::string body;
  std::string contentType;             // empty for an empty body
  std::chrono::milliseconds delay{0};  // how long to wait before answering
  Streaming streaming = Streaming::Whole;
  // A redirect's target path; it is sent under "https://LOCALHOST:<port>", the service
  // itself under a host name that no Manager accepts a redirect to.
  std::string location;
};

struct ResponderSetup {
  std::filesystem::path releaseFolder;  // "<releaseFolder>-newer" holds the release of "newer"
  std::filesystem::path scenarioFile;  // empty: always "normal"
  // Re-signs the documents that scenarios change: a throwaway key, never a release key.
  // Without it those scenarios answer 500 "no_scenario_key".
  std::optional<signing::KeyPair> keys;
  std::vector<std::filesystem::path> privateFiles;  // never downloadable
};

// True when `keys` is one of `releaseKeys`: such a key must never sign a scenario's
// altered document, nor sit on the serving host at all.
[[nodiscard]] bool IsReleaseKey(const signing::KeyPair& keys, const TrustedKeys& releaseKeys);

// The folder beside `releaseFolder` that holds the release the scenario "newer"
// serves: the same name followed by "-newer".
std::filesystem::path NewerReleaseFolder(const std::filesystem::path& releaseFolder);

class ReleaseResponder {
 public:
  explicit ReleaseResponder(ResponderSetup setup);

  // POST /v1/release
  ServiceReply AnswerRelease();
  // GET /v1/download/<name>
  ServiceReply AnswerDownload(std::string_view name);

 private:
  // Reads the scenario word and starts its state afresh when the word or the file changed.
  std::string EnterScenario();
  bool LinkExpired(const std::string& word);
  // True for the first caller in this scenario only.
  bool ExpireLinkOnce(const std::string& word);

  ServiceReply AnswerWithDocument(Scenario scenario, const std::string& word);
  std::optional<std::string> DocumentFor(Scenario scenario, const std::string& word);
  std::optional<std::string> ChangedDocument(Scenario scenario);
  bool IsReleaseArchive(std::string_view name) const;
  // The folder whose release a scenario serves: the newer one for "newer".
  [[nodiscard]] const ReleaseFolder& FolderFor(Scenario scenario) const;

  ReleaseFolder folder_;
  ReleaseFolder newerFolder_;
  std::filesystem::path scenarioFile_;
  std::optional<signing::KeyPair> keys_;

  std::mutex mutex_;
  std::string scenarioWord_;
  std::string scenarioWriting_;
  bool linkExpired_ = false;
};

}  // namespace corvane::release_service
