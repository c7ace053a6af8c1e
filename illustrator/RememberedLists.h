// The rules of the two lists the searches keep in the settings: the installation
// folders the user added and the names of every installation seen. Pure: any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Appends `folder` unless an entry has the same normalised form; true when appended.
bool AppendFolderOnce(std::vector<std::wstring>& folders, std::wstring_view folder);

// Appends, in order, each name not yet in `stored` (exact comparison, a name given
// twice is appended once); true when at least one was appended.
bool AppendNewNames(std::vector<std::wstring>& stored, const std::vector<std::string>& names);

}  // namespace corvane
