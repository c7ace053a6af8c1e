// The system's light or dark app theme, read from the registry and applied to the
// window frame. UI thread.
#pragma once

#include <windows.h>

namespace corvane {

// Reads the DWORD AppsUseLightTheme under the current user's Personalize key of the
// themes (dark only when it is 0, light when missing or unreadable), tells DWM to draw
// the frame of `window` (may be null) to match, and returns whether the theme is dark.
bool ReadTheme(HWND window);

}  // namespace corvane
