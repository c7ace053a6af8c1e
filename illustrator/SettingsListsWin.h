// The two lists the Illustrator searches keep in the Manager's settings. UI thread
// (they are the only writers of these values).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The user's action of adding an installation folder by hand. Trailing "\" and "/"
// are removed (a drive root keeps its own). True when the folder holds the program
// file "Support Files\Contents\Windows\Illustrator.exe" as a file: it is then in
// "IllustratorFolders" (appended unless an entry has the same normalised form). False
// for a folder without it, and for an empty path (for which nothing is shown).
[[nodiscard]] bool AddIllustratorFolder(std::wstring_view path);

// The text the page shows when AddIllustratorFolder answers false for a chosen
// folder, in the current language.
[[nodiscard]] std::string NoIllustratorInFolderText();

// Appends to "ExpectedIllustrators" the display names not yet in it, in order; the
// value is written only when something was appended. Names are never removed.
void RememberExpected(const std::vector<std::string>& names);

}  // namespace corvane
