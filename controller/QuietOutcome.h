// What a command-line operation did to each Illustrator, and the process exit code a
// deployment tool acts on. The numbers of QuietExit are documented for administrators
// (docs/deployment.md) and never change. Pure: any thread.
#pragma once

#include <string>
#include <vector>

#include "controller/CommandRequest.h"
#include "installer/DownloadResult.h"

namespace corvane {

enum class QuietExit : int {
  Done = 0,                // everything asked for was done
  NotStarted = 1,          // the Manager could not start (no window)
  Usage = 2,               // the command line is wrong; nothing was done
  NothingToDo = 3,         // every Illustrator concerned was already as asked
  PartlyFailed = 4,        // at least one Illustrator failed; the others are as the report says
  ReleaseRefused = 5,      // no release to install from: refused, withdrawn, or the service did not answer
  ElevationDeclined = 6,   // a folder needs administrator rights and they were declined or not allowed
  AnotherManager = 7,      // another Manager runs; nothing was done
  IllustratorRunning = 8,  // an Illustrator concerned runs and was left alone
  ReportNotWritten = 9,    // the operation went well, but its report file could not be written
};

enum class IllustratorOutcome : int {
  Untouched = 0,      // the operation does not concern it
  Installed,
  Updated,
  Removed,
  Failed,
  Running,            // it runs and was left alone
  ElevationDeclined,  // the elevation prompt was declined
  ElevationSkipped,   // its folder needs administrator rights and --no-elevation was given
  NotServed,          // the release has no plug-in for it
  UpToDate,           // it already has the release's plug-in
  NothingToRemove,    // it has no plug-in
};

// The outcome of a completed install (`update`: an update) or removal. A result of a
// declined prompt counts as skipped when elevation was not allowed at all.
[[nodiscard]] IllustratorOutcome OutcomeOfResult(const DownloadResult& result, CommandKind kind, bool update,
                                                 bool noElevation);

// The exit code of an operation from the outcomes of the Illustrators it concerned.
// Precedence: a refused release, a failure, declined rights, a running Illustrator,
// then done when anything changed and nothing to do otherwise.
[[nodiscard]] QuietExit ExitCodeFor(const std::vector<IllustratorOutcome>& outcomes, bool releaseRefused);

// The stable words of the report.
[[nodiscard]] const char* OutcomeWord(IllustratorOutcome outcome);
[[nodiscard]] const char* ExitWord(QuietExit exit);

}  // namespace corvane
