/*
 * Turns the scenario file into a Scenario. ReadScenarioFile reads at most 4096 bytes in one read,
 * keeps the first blank-separated word and a fingerprint of the open file's identity, times and
 * size. ScenarioNamed then looks that word up in a fixed table. A missing or unreadable file reads
 * as "normal" with an empty fingerprint, and a blank file reads as "normal" with a fingerprint.
 * Comparing fingerprints lets a caller notice a rewrite even when the word stays the same.
 */
#include "tools/release-service/Scenario.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <utility>

namespace corvane::release_service {
namespace {

constexpr std::string_view kNormal = "normal";

// The 33 in the type must match the pairs listed, or the leftover elements are value-initialized;
// the lookup scans in this order and the first equal name wins.
constexpr std::array<std::pair<std::string_view, Scenario>, 33> kScenarioWords = {{
    {kNormal, Scenario::Normal},
    {"404-no-release", Scenario::NoRelease404},
    {"404-empty", Scenario::Empty404},
    {"404-other", Scenario::Other404},
    {"500-message", Scenario::Message500},
    {"500-garbage", Scenario::Garbage500},
    {"release-unavailable", Scenario::ReleaseUnavailable},
    {"not-configured", Scenario::NotConfigured},
    {"empty-release", Scenario::EmptyRelease},
    {"no-release-member", Scenario::NoReleaseMember},
    {"answer-262144", Scenario::Answer262144},
    {"answer-262145", Scenario::Answer262145},
    {"slow", Scenario::Slow},
    {"bad-signature", Scenario::BadSignature},
    {"other-type", Scenario::OtherType},
    {"unknown-kid", Scenario::UnknownKid},
    {"older-version", Scenario::OlderVersion},
    {"older-iat", Scenario::OlderIssuedAt},
    {"trailing-newline", Scenario::TrailingNewline},
    {"expire-once-same", Scenario::ExpireOnceSame},
    {"expire-once-other", Scenario::ExpireOnceOther},
    {"expire-always", Scenario::ExpireAlways},
    {"short-archive", Scenario::ShortArchive},
    {"long-archive", Scenario::LongArchive},
    {"damaged-digest", Scenario::DamagedDigest},
    {"two-plugins", Scenario::TwoPlugins},
    {"plugin-in-subfolder", Scenario::PluginInSubfolder},
    {"newer", Scenario::Newer},
    {"older-other-channel", Scenario::OlderOtherChannel},
    {"older-no-platform", Scenario::OlderNoPlatform},
    {"slow-drip", Scenario::SlowDrip},
    {"endless-download", Scenario::EndlessDownload},
    {"redirect-elsewhere", Scenario::RedirectElsewhere},
}};

// The six characters std::isspace accepts in the C locale, without its locale dependence or its
// need for an unsigned char argument.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string FirstWord(const std::string& text) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  // Example: "  slow\nmore" gives "slow"; an empty or all-blank text gives "normal".
  return start == end ? std::string(kNormal) : text.substr(start, end - start);
}

// The file's identity and change times, from the open file itself so that they belong
// to the content read from it even when the file is replaced meanwhile.
std::string WritingOf(const struct stat& status) {
  // Joined with ':' as device, inode, modification time, change time, size; the change time moves
  // on every write even when the modification time is set back.
  return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" +
         std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + ":" +
         std::to_string(status.st_ctim.tv_sec) + "." + std::to_string(status.st_ctim.tv_nsec) + ":" +
         std::to_string(status.st_size);
}

// The scenario file is a word or two; anything longer is cut here.
constexpr std::size_t kLongestScenarioText = 4096;

}  // namespace

std::optional<Scenario> ScenarioNamed(std::string_view word) {
  for (const auto& [name, scenario] : kScenarioWords) {
    // Exact, case-sensitive comparison, so "Slow" names no scenario.
    if (name == word) return scenario;
  }
  return std::nullopt;
}

ScenarioFile ReadScenarioFile(const std::filesystem::path& file) {
  ScenarioFile scenario{std::string(kNormal), ""};
  // An empty path is treated like a missing file: "normal" with an empty fingerprint.
  if (file.empty()) return scenario;
  // O_CLOEXEC keeps the descriptor out of any child process started while it is open.
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return scenario;
  struct stat status {};
  // A single read into this buffer cuts a longer file at 4096 bytes.
  std::string text(kLongestScenarioText, '\0');
  // fstat runs on the same descriptor as the read, so the fingerprint belongs to the content read;
  // if fstat fails, the read is skipped and count is -1.
  const ssize_t count = fstat(descriptor, &status) == 0 ? read(descriptor, text.data(), text.size()) : -1;
  close(descriptor);
  if (count < 0) return scenario;
  // Shrinks the buffer to the bytes actually read; an empty file leaves an empty text, which
  // FirstWord turns into "normal".
  text.resize(static_cast<std::size_t>(count));
  return {FirstWord(text), WritingOf(status)};
}

}  // namespace corvane::release_service
