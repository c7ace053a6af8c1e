// The running processes of this computer, and which of them runs an installation's
// program. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "illustrator/ProcessSnapshot.h"

namespace corvane {

// The process list in list order, from one ask of the system for all of it; empty when
// it cannot be read.
[[nodiscard]] std::vector<ProcessEntry> ReadProcessList();

// One walk of the process list (ReadProcessList). A process is opened (with
// PROCESS_QUERY_LIMITED_INFORMATION only) when a question names its file name, to
// read its full program path; one that cannot be opened counts as not matching. An
// empty snapshot when the list cannot be read.
[[nodiscard]] ProcessSnapshot TakeProcessSnapshot();

// The full program path of a process (QueryFullProcessImageNameW, Win32 form) read
// into a buffer of `bufferUnits` characters; empty when the process cannot be opened
// or asked, or the path does not fit.
[[nodiscard]] std::wstring ProcessImagePath(std::uint32_t processId, unsigned bufferUnits);

// The id of a process running `exePath` (compared in normalised form), 0 when none:
// its own snapshot. Several questions at once should share one TakeProcessSnapshot.
[[nodiscard]] std::uint32_t RunningProcessId(const std::wstring& exePath);

// The answers of one snapshot for several programs, in the same order.
[[nodiscard]] std::vector<std::uint32_t> RunningProcessIds(const std::vector<std::wstring>& exePaths);

}  // namespace corvane
