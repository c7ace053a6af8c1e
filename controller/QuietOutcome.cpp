/*
 * Maps the result of each Illustrator's install, update or removal to an outcome, folds all
 * outcomes into one process exit code, and names both in the report's fixed words. Everything here
 * is a pure function of its arguments.
 */
#include "controller/QuietOutcome.h"

#include <algorithm>

namespace corvane {
namespace {

// True when any outcome is one of the wanted values. It is false for an empty list.
bool Any(const std::vector<IllustratorOutcome>& outcomes, std::initializer_list<IllustratorOutcome> wanted) {
  return std::any_of(outcomes.begin(), outcomes.end(), [&wanted](IllustratorOutcome outcome) {
    return std::find(wanted.begin(), wanted.end(), outcome) != wanted.end();
  });
}

}  // namespace

IllustratorOutcome OutcomeOfResult(const DownloadResult& result, CommandKind kind, bool update, bool noElevation) {
  // Success is told apart only by kind and the update flag. The DownloadResult kind matters only
  // on failure.
  if (result.ok) {
    if (kind == CommandKind::Remove) return IllustratorOutcome::Removed;
    return update ? IllustratorOutcome::Updated : IllustratorOutcome::Installed;
  }
  switch (result.kind) {
    case DownloadKind::IllustratorRunning:
      return IllustratorOutcome::Running;
    case DownloadKind::RightsRefused:
      // The same refused-rights result counts as skipped when --no-elevation ruled out the prompt,
      // and as declined when the user turned the prompt down.
      return noElevation ? IllustratorOutcome::ElevationSkipped : IllustratorOutcome::ElevationDeclined;
    case DownloadKind::NoFile:
      return IllustratorOutcome::NotServed;
    default:
      return IllustratorOutcome::Failed;
  }
}

QuietExit ExitCodeFor(const std::vector<IllustratorOutcome>& outcomes, bool releaseRefused) {
  using enum IllustratorOutcome;
  // The checks run strictly in order, so {Installed, Running} yields IllustratorRunning, not Done,
  // and {Failed, Running} yields PartlyFailed.
  if (releaseRefused) return QuietExit::ReleaseRefused;
  if (Any(outcomes, {Failed, NotServed})) return QuietExit::PartlyFailed;
  if (Any(outcomes, {ElevationDeclined, ElevationSkipped})) return QuietExit::ElevationDeclined;
  if (Any(outcomes, {Running})) return QuietExit::IllustratorRunning;
  if (Any(outcomes, {Installed, Updated, Removed})) return QuietExit::Done;
  // Reached for an empty list and for lists holding only Untouched, UpToDate or NothingToRemove.
  return QuietExit::NothingToDo;
}

const char* OutcomeWord(IllustratorOutcome outcome) {
  switch (outcome) {
    case IllustratorOutcome::Untouched: return "untouched";
    case IllustratorOutcome::Installed: return "installed";
    case IllustratorOutcome::Updated: return "updated";
    case IllustratorOutcome::Removed: return "removed";
    case IllustratorOutcome::Failed: return "failed";
    case IllustratorOutcome::Running: return "illustrator-running";
    case IllustratorOutcome::ElevationDeclined: return "elevation-declined";
    case IllustratorOutcome::ElevationSkipped: return "elevation-skipped";
    case IllustratorOutcome::NotServed: return "not-served";
    case IllustratorOutcome::UpToDate: return "up-to-date";
    case IllustratorOutcome::NothingToRemove: return "nothing-to-remove";
  }
  // Reached only for a value outside the enumerators, such as a cast integer. The same fallback
  // holds for ExitWord below.
  return "untouched";
}

const char* ExitWord(QuietExit exit) {
  switch (exit) {
    case QuietExit::Done: return "done";
    case QuietExit::NotStarted: return "not-started";
    case QuietExit::Usage: return "usage";
    case QuietExit::NothingToDo: return "nothing-to-do";
    case QuietExit::PartlyFailed: return "partly-failed";
    case QuietExit::ReleaseRefused: return "release-refused";
    case QuietExit::ElevationDeclined: return "elevation-declined";
    case QuietExit::AnotherManager: return "another-manager";
    case QuietExit::IllustratorRunning: return "illustrator-running";
    case QuietExit::ReportNotWritten: return "report-not-written";
  }
  return "not-started";
}

}  // namespace corvane
