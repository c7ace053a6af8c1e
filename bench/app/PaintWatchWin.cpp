#include "bench/app/PaintWatchWin.h"

#include <cstdio>

#include "support/StartupTimelineWin.h"

namespace corvane::bench {
namespace {

HHOOK g_hook = nullptr;
double g_firstPaintMs = -1;
int g_paintsAfterFirst = 0;
DWORD g_idleMilliseconds = 0;
HWND g_painted = nullptr;
// Paints in the first second after the first one belong to the start (activation,
// the frame); idle paints are counted after it.
constexpr double kSettleMs = 1000;

void CALLBACK CloseWatched(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (g_painted != nullptr) PostMessageW(g_painted, WM_CLOSE, 0, 0);
}

constexpr UINT kPaintDoneMarker = WM_APP + 0x3F0;

// WM_PAINT is retrieved by GetMessage, never sent, so a retrieval hook sees it. A marker
// posted at that moment is retrieved only after the paint was dispatched and returned:
// that is when the paint has finished.
LRESULT CALLBACK RetrievedMessage(int code, WPARAM removal, LPARAM lParam) {
  auto* message = reinterpret_cast<MSG*>(lParam);
  if (code == HC_ACTION && removal == PM_REMOVE) {
    if (message->message == WM_PAINT && GetParent(message->hwnd) == nullptr) {
      if (g_painted == nullptr) {
        g_painted = message->hwnd;
        PostThreadMessageW(GetCurrentThreadId(), kPaintDoneMarker, 0, 0);
      } else if (g_firstPaintMs >= 0 && MillisecondsSinceProcessCreation() > g_firstPaintMs + kSettleMs) {
        ++g_paintsAfterFirst;
      }
    } else if (message->message == kPaintDoneMarker && g_firstPaintMs < 0) {
      g_firstPaintMs = MillisecondsSinceProcessCreation();
      MarkStartup("first paint finished (the benchmark's figure)");
      const DWORD wait = g_idleMilliseconds == 0 ? 1 : g_idleMilliseconds + static_cast<DWORD>(kSettleMs);
      SetTimer(nullptr, 0, wait, CloseWatched);
    }
  }
  return CallNextHookEx(g_hook, code, removal, lParam);
}

}  // namespace

void WatchPaints(DWORD idleMilliseconds) {
  g_idleMilliseconds = idleMilliseconds;
  g_hook = SetWindowsHookExW(WH_GETMESSAGE, RetrievedMessage, nullptr, GetCurrentThreadId());
}

void ReportPaints(const wchar_t* reportPath) {
  std::FILE* out = reportPath != nullptr ? _wfopen(reportPath, L"w") : nullptr;
  std::FILE* to = out != nullptr ? out : stdout;
  std::fprintf(to, "first-paint-ms %.1f idle-paints %d\n", g_firstPaintMs, g_paintsAfterFirst);
  for (const StartupMilestone& milestone : StartupMilestones()) {
    std::fprintf(to, "milestone %.1f %s\n", milestone.milliseconds, milestone.name);
  }
  if (out != nullptr) std::fclose(out);
  if (g_hook != nullptr) UnhookWindowsHookEx(g_hook);
}

}  // namespace corvane::bench
