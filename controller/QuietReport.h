// The JSON report of a command-line operation: the Manager's version, every Illustrator
// found with its plug-in version, the release offered, what "--update all" would do,
// and, after an operation, what happened to each Illustrator. Written for deployment
// tools, so member names and words are stable. Pure: any thread.
#pragma once

#include <string>
#include <vector>

#include "controller/CommandRequest.h"
#include "controller/QuietOutcome.h"

namespace corvane {

struct ReportedIllustrator {
  std::string name;  // as its card shows it
  std::string key;   // the installation key
  std::string illustratorVersion;
  std::string pluginVersion;  // empty: no plug-in
  bool running = false;
  std::string offered;  // "install", "update", "up-to-date" or "not-served"
  IllustratorOutcome outcome = IllustratorOutcome::Untouched;
  std::string reason;  // why it failed or was left alone, in the user's language
};

struct QuietReport {
  std::string managerVersion;
  CommandKind operation = CommandKind::None;
  std::string target;
  QuietExit exit = QuietExit::Done;
  std::string message;  // the usage error, or why nothing was done at all
  bool releaseOffered = false;
  std::string releaseVersion;
  std::string releaseReason;  // why there is no release
  std::vector<ReportedIllustrator> illustrators;
};

// The report as one JSON object, UTF-8, ending in a line feed.
[[nodiscard]] std::string FormatQuietReport(const QuietReport& report);

}  // namespace corvane
