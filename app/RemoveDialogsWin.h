// The remove confirmations: taking the plug-in out of one Illustrator, and removing
// Tovalin from the whole computer (also what "--uninstall" opens). Task dialogs owned
// by the main window; "Cancel" is the default, so Enter never removes by accident.
// UI thread.
#pragma once

#include <windows.h>

#include <string>

namespace corvane {

class ManagerState;

// A confirmation owned by `owner`: the instruction and content (UTF-8, translated), the
// confirm button and "Cancel", which is the default. True only when the dialog showed
// and the confirm button was pressed; Escape, the close box and a failure are "no".
bool ConfirmDialog(HWND owner, const std::string& instruction, const std::string& content,
                   const std::string& confirmLabel, int& dialogDepth);

// Asks before removing from the Illustrator with that installation key; on "Remove"
// the removal starts, if it still may. `dialogDepth` is raised while the dialog shows.
void ConfirmRemoveOne(HWND owner, ManagerState& state, const std::string& key, int& dialogDepth);

// Offers removing everything (the Manager included) or only the plug-in copies; on
// "Remove" the chosen removal starts. Nothing is offered while it may not start.
void ConfirmRemoveEverything(HWND owner, ManagerState& state, int& dialogDepth);

}  // namespace corvane
