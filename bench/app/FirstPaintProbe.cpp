// Starts the Manager exactly as TovalinManager.exe does, with a watch on its paints.
// Arguments: REPORT_FILE [IDLE_MILLISECONDS]. The window is closed after its first
// paint (or after the idle time) and the figures, with the start's timeline, are written
// to REPORT_FILE.
#include <windows.h>

#include <shellapi.h>

#include <cwchar>

#include "app/CommandLine.h"
#include "app/StartupWin.h"
#include "bench/app/PaintWatchWin.h"
#include "support/StartupTimelineWin.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  corvane::StartStartupTimeline();
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  const wchar_t* report = count > 1 ? arguments[1] : nullptr;
  const DWORD idle = count > 2 ? static_cast<DWORD>(std::wcstoul(arguments[2], nullptr, 10)) : 0;
  corvane::bench::WatchPaints(idle);
  const int exitCode = corvane::RunManagerProcess(corvane::ManagerCommandLine{});
  corvane::bench::ReportPaints(report);
  LocalFree(arguments);
  return exitCode;
}
