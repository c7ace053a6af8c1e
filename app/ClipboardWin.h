// The clipboard, opened for the Manager's window. UI thread.
#pragma once

#include <windows.h>

#include <string_view>

namespace corvane {

// Puts `text` on the clipboard as Unicode text; nothing for an empty text. False when
// the clipboard was busy or the block could not be set (it is freed then).
bool CopyToClipboard(HWND owner, std::string_view text);

}  // namespace corvane
