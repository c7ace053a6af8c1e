// The remove confirmations: taking the plug-in out of one Illustrator, and removing
// Tovalin from the whole computer (also what "--uninstall" opens). Task dialogs owned
// by the main window; "Cancel" is the default, so Enter never removes by accident.
// UI thread.
#pragma once

#include <windows.h>

namespace corvane {

class ManagerState;

// Asks before removing from the card's Illustrator; on "Remove" the removal starts.
// `dialogDepth` is raised while the dialog shows.
void ConfirmRemoveOne(HWND owner, ManagerState& state, int card, int& dialogDepth);

// Offers removing everything (the Manager included) or only the plug-in copies; on
// "Remove" the chosen removal starts.
void ConfirmRemoveEverything(HWND owner, ManagerState& state, int& dialogDepth);

}  // namespace corvane
