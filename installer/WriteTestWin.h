// Whether the Manager, with its own rights, can write into a folder. Any thread.
#pragma once

#include <string>

namespace corvane {

// Walks up from `path` to the first existing folder (false when that would be a drive
// root or there is no separator left) and tries to create and delete a hidden
// temporary file there.
[[nodiscard]] bool CanWriteFolder(const std::wstring& path);

}  // namespace corvane
