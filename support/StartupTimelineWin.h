// Milestones of the process's start, for the first-paint benchmark: when the language
// was chosen, the window created, the first page laid out, the first WM_PAINT done...
// Off unless the benchmark switches it on, and then each milestone keeps the first time
// it was reached (QueryPerformanceCounter, as milliseconds since the process was
// created). The program itself never switches it on. UI thread only.
#pragma once

#include <vector>

namespace corvane {

struct StartupMilestone {
  const char* name;  // a string literal
  double milliseconds;
};

// Switches the timeline on and marks "process entry".
void StartStartupTimeline();

// Notes the time `milestone` (a string literal) is first reached; nothing when off.
void MarkStartup(const char* milestone);

// Milliseconds from the process's creation (the system clock's) until now.
[[nodiscard]] double MillisecondsSinceProcessCreation();

// The milestones noted so far, in the order they were reached.
[[nodiscard]] std::vector<StartupMilestone> StartupMilestones();

}  // namespace corvane
