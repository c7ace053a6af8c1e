/*
 * Carries out an open request on Windows. WriteOpenRequest writes the request file and then
 * signals the plug-in's named event, and StartOrRaiseIllustrator either starts Illustrator or
 * brings the chosen window of a running one to the front. Choosing that window is an EnumWindows
 * pass: ConsiderWindow updates a MainWindowSearch that RaiseMainWindow owns on its stack.
 */
#include "controller/OpenRequestWin.h"

#include <windows.h>
#include <shellapi.h>

#include "controller/OpenRequest.h"
#include "installer/WholeFilesWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

// A minimised window counts as this large against later candidates.
constexpr LONGLONG kMinimisedArea = 0x40000000;

// The two 32-bit halves of FILETIME are joined into one 64-bit count before conversion. Reading
// QuadPart straight from the struct could be misaligned.
std::int64_t UnixSecondsNow() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  ULARGE_INTEGER units{};
  units.LowPart = now.dwLowDateTime;
  units.HighPart = now.dwHighDateTime;
  return FileTimeToUnixSeconds(static_cast<std::int64_t>(units.QuadPart));
}

void WakePlugin(std::uint32_t processId) {
  // The event name carries the process id, so with id 4242 the name ends in ".4242" and only that
  // Illustrator's plug-in is woken. EVENT_MODIFY_STATE is the access SetEvent needs.
  const std::wstring name = kOpenRequestEventPrefix + std::to_wstring(processId);
  HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str());
  if (event == nullptr) return;  // the plug-in does not listen: it finds the file later
  SetEvent(event);
  CloseHandle(event);
}

// The search state passed to ConsiderWindow through LPARAM. area starts at -1 so that any visible
// window, even a zero-sized one, beats "none yet".
struct MainWindowSearch {
  DWORD processId = 0;
  HWND chosen = nullptr;
  LONGLONG area = -1;
  bool minimised = false;
};

BOOL CALLBACK ConsiderWindow(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<MainWindowSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Windows of other processes, hidden windows and owned windows such as dialogs are skipped.
  // Returning TRUE keeps the enumeration going.
  if (owner != search->processId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER) != nullptr) return TRUE;
  // A minimised window is taken at once, replacing any earlier choice, and counts as
  // kMinimisedArea against later candidates.
  if (IsIconic(window)) {
    search->chosen = window;
    search->area = kMinimisedArea;
    search->minimised = true;
    return TRUE;
  }
  RECT bounds{};
  if (!GetWindowRect(window, &bounds)) return TRUE;
  // The product is taken in 64 bits so that large sizes cannot overflow LONG. A later window
  // replaces the choice only when strictly larger, so on a tie the first one stays.
  const LONGLONG area = static_cast<LONGLONG>(bounds.right - bounds.left) * (bounds.bottom - bounds.top);
  if (area > search->area) {
    search->chosen = window;
    search->area = area;
    search->minimised = false;
  }
  return TRUE;
}

void RaiseMainWindow(std::uint32_t processId) {
  // Lets the target process take the foreground, and this call comes before SetForegroundWindow.
  AllowSetForegroundWindow(processId);
  MainWindowSearch search;
  search.processId = processId;
  EnumWindows(ConsiderWindow, reinterpret_cast<LPARAM>(&search));
  if (search.chosen == nullptr) return;
  if (search.minimised) ShowWindow(search.chosen, SW_RESTORE);
  SetForegroundWindow(search.chosen);
}

bool StartIllustrator(const std::wstring& exePath) {
  const std::size_t slash = exePath.rfind(L'\\');
  const std::wstring folder = slash == std::wstring::npos ? std::wstring() : exePath.substr(0, slash);
  SHELLEXECUTEINFOW execute{};
  execute.cbSize = sizeof(execute);
  // NOASYNC makes ShellExecuteExW finish before it returns, and FLAG_NO_UI keeps the shell from
  // showing its own error dialogs. The program starts in its own folder.
  execute.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  execute.lpVerb = L"open";
  execute.lpFile = exePath.c_str();
  execute.lpDirectory = folder.empty() ? nullptr : folder.c_str();
  execute.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&execute) != FALSE;
}

}  // namespace

bool WriteOpenRequest(const std::string& dataFolder, const std::wstring& exePath, std::uint32_t processId) {
  if (exePath.empty() || dataFolder.empty()) return false;
  const std::string text = OpenRequestText(WideToUtf8(exePath), UnixSecondsNow());
  if (text.empty()) return false;
  const std::wstring path = Utf8ToWide(dataFolder) + L"\\" + Utf8ToWide(std::string(kOpenRequestFileName));
  // The file is in place before the event is set, so a plug-in woken by the event finds the
  // request. When the write fails, no event is set.
  if (!WriteFileAtomically(path, text)) return false;
  if (processId != 0) WakePlugin(processId);
  return true;
}

bool StartOrRaiseIllustrator(const std::wstring& exePath, std::uint32_t processId) {
  if (processId == 0) return StartIllustrator(exePath);
  RaiseMainWindow(processId);
  return true;
}

}  // namespace corvane
