// The per-Illustrator work folders of an install or remove run, in the user's
// temporary folder, named "Tovalin-install-" and sixteen hex digits. Any thread.
#pragma once

#include <string>

namespace corvane {

// Creates temporary folder + "Tovalin-install-" + the first three fields of a new GUID
// in lower-case hexadecimal (8, 4 and 4 digits) and returns its full path; empty when
// the temporary folder can't be read or the folder can't be created.
[[nodiscard]] std::wstring NewInstallTempFolder();

}  // namespace corvane
