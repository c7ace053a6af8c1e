// Watches the paints of this thread's windows: the time from process creation to the
// first finished WM_PAINT, and how many paints follow. For benchmarks only.
#pragma once

#include <windows.h>

namespace corvane::bench {

// Installs the watch on the calling thread. After the first paint finishes, the
// watched window gets WM_CLOSE once `idleMilliseconds` have passed (0: at once).
void WatchPaints(DWORD idleMilliseconds);
// Prints "first-paint-ms <n> idle-paints <m>", then one line "milestone <ms> <name>"
// for each milestone of the start timeline (support/StartupTimelineWin.h), to the file
// named by the first argument, or to standard output.
void ReportPaints(const wchar_t* reportPath);

}  // namespace corvane::bench
