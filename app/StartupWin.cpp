#include "app/StartupWin.h"

#include <windows.h>
#include <shellapi.h>

#include "app/InstanceMessage.h"
#include "app/ManagerWindowWin.h"
#include "app/QuietReportFileWin.h"
#include "app/OldStartsWin.h"
#include "i18n/LanguageChoiceWin.h"
#include "installer/PlanRunnerWin.h"
#include "support/StartupTimelineWin.h"
#include "support/TextConversionWin.h"
#include "support/WhenManagerEnds.h"
#include "BuildSettings.h"

namespace corvane {
namespace {

constexpr wchar_t kInstanceMutex[] = L"Local\\Tovalin.Manager";
constexpr UINT kHandOverTimeout = 5000;

// The plan runner runs nothing without the digests of what the Manager wrote: an
// elevated start without them was not made by the Manager.
int RunPlanMode(const ManagerCommandLine& commandLine) {
  ExpectedDigests digests;
  if (!ParseDigests(commandLine.digests, digests)) return static_cast<int>(PlanExitCode::NotRun);
  std::wstring path = Utf8ToWide(commandLine.planPath);
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return commandLine.runPlans ? RunPlanList(path, digests) : RunPlanFile(path, digests);
}

// The normal start on the main thread, which becomes the UI thread.
int RunManager(const ManagerCommandLine& commandLine) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  MarkStartup("COM initialised");
  ChooseStartLanguage();
  MarkStartup("language chosen");
  int exitCode = 1;
  {
    ManagerWindow window;
    exitCode = window.Run(commandLine);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return exitCode;
}

// The update to start and the folder removal, once the window and the mutex are gone.
void StartWhatWaitsForTheEnd() {
  if (ActionsWaitingForEnd() == 0) return;
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  RunActionsOfEnd();
  if (SUCCEEDED(com)) CoUninitialize();
}

// The report of an operation that never reached the model: a usage error, or another
// Manager running.
int RefuseCommand(const ManagerCommandLine& commandLine, QuietExit exit, std::string message) {
  QuietReport report;
  report.managerVersion = build::kManagerVersion;
  report.operation = commandLine.command.kind;
  report.target = commandLine.command.target;
  report.exit = exit;
  report.message = std::move(message);
  return ExitCodeAfterReport(report, WriteQuietReport(commandLine.command.reportPath, report));
}

}  // namespace

std::vector<std::string> ReadArguments() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> result;
  if (arguments == nullptr) return result;
  for (int index = 1; index < count; ++index) result.push_back(WideToUtf8(arguments[index]));
  LocalFree(arguments);
  return result;
}

void HandOverToRunningManager(const ManagerCommandLine& commandLine) {
  HWND running = FindWindowW(kManagerWindowClass, nullptr);
  if (running == nullptr) return;
  DWORD processId = 0;
  GetWindowThreadProcessId(running, &processId);
  AllowSetForegroundWindow(processId);
  std::u16string text = EncodeInstanceMessage(static_cast<std::int32_t>(commandLine.opening), commandLine.illustrator);
  COPYDATASTRUCT data{};
  data.dwData = kInstanceMessageTag;
  data.cbData = static_cast<DWORD>(text.size() * sizeof(char16_t));
  data.lpData = text.data();
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, kHandOverTimeout,
                      &ignored);
}

int RunManagerProcess(ManagerCommandLine commandLine) {
  if (!commandLine.usageError.empty()) return RefuseCommand(commandLine, QuietExit::Usage, commandLine.usageError);
  if (commandLine.runPlan) return RunPlanMode(commandLine);
  if (commandLine.uninstall) {
    RemoveOldStarts();
    commandLine.show = true;
    commandLine.opening = ManagerOpening::None;
  } else if (commandLine.background) {
    RemoveOldStarts();
    return 0;
  }
  HANDLE mutex = CreateMutexW(nullptr, TRUE, kInstanceMutex);
  if (mutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    if (commandLine.command.kind == CommandKind::None) {
      HandOverToRunningManager(commandLine);
      return 0;
    }
    // One operation at a time on this computer: the running Manager keeps its own, and
    // an operation with a window brings that Manager to the front for its user.
    if (!commandLine.command.quiet) HandOverToRunningManager(ManagerCommandLine{});
    return RefuseCommand(commandLine, QuietExit::AnotherManager, "Another Tovalin Manager is running.");
  }
  const int exitCode = RunManager(commandLine);
  if (mutex != nullptr) CloseHandle(mutex);
  StartWhatWaitsForTheEnd();
  return exitCode;
}

}  // namespace corvane
