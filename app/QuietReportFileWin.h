// The report file of a command-line operation. A program without a console of its own
// tells a deployment tool what it did through this file and its exit code.
#pragma once

#include <string>

#include "controller/QuietReport.h"

namespace corvane {

// Writes the report to `path` (UTF-8, relative to the current folder when not
// absolute) through a new file that is then moved over any older report. True when
// written, or when no path was asked for.
[[nodiscard]] bool WriteQuietReport(const std::string& path, const QuietReport& report);

// The process exit code once the report file is written or not: an operation that went
// well but could not leave its report says so, any other outcome stands.
[[nodiscard]] int ExitCodeAfterReport(const QuietReport& report, bool written);

}  // namespace corvane
