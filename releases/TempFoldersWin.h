// Leftover work folders of install runs that were cut short. Any thread.
#pragma once

#include <string>

#include <windows.h>

namespace corvane {

// Removes every folder "Tovalin-install-*" directly in the user's temporary folder
// whose last write lies more than an hour in the past; files and younger folders stay.
// Failures are ignored.
void CleanOldTempFolders();

// The same in `temporaryFolder` (ending in "\") at the time `now`.
void CleanOldTempFolders(const std::wstring& temporaryFolder, FILETIME now);

}  // namespace corvane
