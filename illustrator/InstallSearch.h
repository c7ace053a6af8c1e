// Finding the Illustrator installations of the computer: the candidate folders, their
// validation and their order. The rules only; the reads come from a DiscoveryReads.
// Nothing is written and nothing fails as a whole: a read that fails drops only what
// it concerned. Any thread, with its own DiscoveryReads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "illustrator/DiscoveryReads.h"
#include "illustrator/IllustratorInstall.h"

namespace corvane {

// True when the text contains "Illustrator" (exact case): the test for folder names
// under Program Files\Adobe, uninstall entries and product names.
[[nodiscard]] bool NamesIllustrator(std::wstring_view text);
[[nodiscard]] bool NamesIllustrator(std::string_view text);

// The folders that might hold Illustrator, without repeats (compared in normalised
// form, the first spelling kept, trailing separators removed): the user's folders in
// the order added, the folders of Program Files\Adobe whose names contain
// "Illustrator" in name order, then the uninstall lists' locations.
[[nodiscard]] std::vector<std::wstring> CandidateFolders(DiscoveryReads& reads);

// The installations: candidates whose program file exists as a file and whose version
// resource names Illustrator. A higher major version comes first, on equal majors a
// Beta before a release, otherwise the candidate order stays.
[[nodiscard]] std::vector<IllustratorInstall> FindIllustrators(DiscoveryReads& reads);

}  // namespace corvane
