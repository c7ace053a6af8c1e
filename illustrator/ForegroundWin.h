// Noticing that an Illustrator window came to the front, so that the Manager can
// refresh its cards and step out of the way. UI thread (it runs from the window's
// foreground event hook).
#pragma once

#include <windows.h>

#include <string>

namespace corvane {

// What the Manager's window knows about itself when the event arrives.
struct ManagerWindowState {
  HWND window = nullptr;  // the Manager's own top-level window
  bool hasModel = false;  // its ManagerState exists
  int dialogDepth = 0;    // dialogs open above it
};

// True, with the program's full path in `imagePath`, when the foreground event is
// about a window (`objectId` OBJID_WINDOW, `foreground` not null) of another process
// whose program file is named "Illustrator.exe" (any case), while the Manager's
// window is shown (visible and not minimised), has its model and has no dialog open.
// The caller then refreshes the model at once and closes the window when the model
// says so (ShouldCloseForIllustrator with `imagePath`).
[[nodiscard]] bool IsIllustratorForeground(HWND foreground, LONG objectId, const ManagerWindowState& manager,
                                           std::wstring& imagePath);

}  // namespace corvane
