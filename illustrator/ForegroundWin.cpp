/*
 * Decides whether a foreground event means another process's Illustrator window came to the front
 * while the Manager is showing its model. It filters first on the event, the Manager's state and
 * the process id. Only then does it read the process's image path and compare the file name.
 */
#include "illustrator/ForegroundWin.h"

#include "illustrator/PathText.h"
#include "illustrator/ProcessSnapshotWin.h"

namespace corvane {
namespace {

// Largest number of code units passed to ProcessImagePath for the image path.
constexpr unsigned kForegroundImageUnits = 2048;
constexpr std::wstring_view kIllustratorFileName = L"Illustrator.exe";

// A minimised window is visible to IsWindowVisible, but the user does not see it.
bool IsShown(const ManagerWindowState& manager) {
  // A dialogDepth of zero or below counts as no dialog open.
  return manager.window != nullptr && IsWindowVisible(manager.window) && !IsIconic(manager.window) &&
         manager.hasModel && manager.dialogDepth <= 0;
}

bool IsIllustratorFileName(std::wstring_view path) {
  const std::wstring_view name = FileNameOf(path);
  // Ordinal, case-ignoring comparison of the file name only, so "ILLUSTRATOR.EXE" in any folder
  // matches and locale rules play no part.
  return CompareStringOrdinal(name.data(), static_cast<int>(name.size()), kIllustratorFileName.data(),
                              static_cast<int>(kIllustratorFileName.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

bool IsIllustratorForeground(HWND foreground, LONG objectId, const ManagerWindowState& manager,
                             std::wstring& imagePath) {
  if (foreground == nullptr || objectId != OBJID_WINDOW || !IsShown(manager)) return false;
  DWORD processId = 0;
  GetWindowThreadProcessId(foreground, &processId);
  // Events for windows of the Manager's own process are ignored.
  if (processId == 0 || processId == GetCurrentProcessId()) return false;
  std::wstring path = ProcessImagePath(processId, kForegroundImageUnits);
  if (path.empty() || !IsIllustratorFileName(path)) return false;
  // imagePath is written only when every check has passed.
  imagePath = std::move(path);
  return true;
}

}  // namespace corvane
