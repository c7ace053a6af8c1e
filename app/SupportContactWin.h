// "Contact support": a new message in the user's mail program, or a small dialog with
// the address and a button that copies it. UI thread.
#pragma once

#include <windows.h>

#include <string>

namespace corvane {

// Starts the mail program registered for "mailto" with `link` (UTF-8); false when none
// is registered or it could not be started. The shell shows no error of its own.
bool OpenMail(const std::string& link);

// Opens a message to the support address; when that fails, shows the address in a task
// dialog owned by `owner` with "Copy" and "Close". `dialogDepth` is raised while it shows.
void ContactSupport(HWND owner, int& dialogDepth);

}  // namespace corvane
