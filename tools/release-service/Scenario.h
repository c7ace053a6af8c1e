// The scenarios of the local release service: which answer the tests and the demo
// want next. The scenario file's first word names the current one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::release_service {

enum class Scenario {
  Normal,
  NoRelease404,
  Empty404,
  Other404,
  Message500,
  Garbage500,
  ReleaseUnavailable,
  NotConfigured,
  EmptyRelease,
  NoReleaseMember,
  Answer262144,
  Answer262145,
  Slow,
  BadSignature,
  OtherType,
  UnknownKid,
  OlderVersion,
  OlderIssuedAt,
  TrailingNewline,
  ExpireOnceSame,
  ExpireOnceOther,
  ExpireAlways,
  ShortArchive,
  LongArchive,
  DamagedDigest,
  TwoPlugins,
  PluginInSubfolder,
  Newer,
  OlderOtherChannel,
  OlderNoPlatform,
  SlowDrip,
  EndlessDownload,
  RedirectElsewhere,
};

// The scenario a word names ("normal", "404-no-release", …); none for an unknown word.
std::optional<Scenario> ScenarioNamed(std::string_view word);

struct ScenarioFile {
  std::string word;     // the first blank-separated word; "normal" for a missing or blank file
  std::string writing;  // tells one writing of the file from the next; empty when it is missing
};

// Reads the scenario file. An empty path reads as a missing file.
ScenarioFile ReadScenarioFile(const std::filesystem::path& file);

}  // namespace corvane::release_service
