#include "support/StartupTimelineWin.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace corvane {
namespace {

bool g_on = false;
LARGE_INTEGER g_frequency{};
LARGE_INTEGER g_entry{};
double g_entryMilliseconds = 0;  // from the process's creation to StartStartupTimeline
std::vector<StartupMilestone> g_milestones;

}  // namespace

// The process's creation time comes from the system clock: the counter only times
// what follows the entry.
double MillisecondsSinceProcessCreation() {
  FILETIME creation{}, exited{}, kernel{}, user{}, now{};
  GetProcessTimes(GetCurrentProcess(), &creation, &exited, &kernel, &user);
  GetSystemTimePreciseAsFileTime(&now);
  const auto ticks = [](const FILETIME& time) {
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  return static_cast<double>(ticks(now) - ticks(creation)) / 10000.0;
}

void StartStartupTimeline() {
  QueryPerformanceFrequency(&g_frequency);
  QueryPerformanceCounter(&g_entry);
  g_entryMilliseconds = MillisecondsSinceProcessCreation();
  g_milestones.clear();
  g_on = true;
  MarkStartup("process entry");
}

void MarkStartup(const char* milestone) {
  if (!g_on) return;
  const bool reached = std::any_of(g_milestones.begin(), g_milestones.end(), [milestone](const StartupMilestone& seen) {
    return std::strcmp(seen.name, milestone) == 0;
  });
  if (reached) return;
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  const double since = static_cast<double>(now.QuadPart - g_entry.QuadPart) * 1000.0 /
                       static_cast<double>(g_frequency.QuadPart);
  g_milestones.push_back({milestone, g_entryMilliseconds + since});
}

std::vector<StartupMilestone> StartupMilestones() { return g_milestones; }

}  // namespace corvane
