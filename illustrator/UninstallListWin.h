// Illustrator installations named in the system's list of installed programs. Any
// thread.
#pragma once

#include <string>
#include <vector>

namespace corvane {

// HKLM "SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall" in the 64-bit view, then
// in the 32-bit view: for each subkey in index order whose "DisplayName" (REG_SZ, at
// most 1024 bytes) contains "Illustrator", its "InstallLocation" (REG_SZ, at most 2048
// bytes) with trailing separators removed, when not empty. A view that cannot be
// opened is skipped; a view's listing ends at the first subkey that cannot be read.
[[nodiscard]] std::vector<std::wstring> UninstallLocations();

}  // namespace corvane
