// A file's identity as the system reports it on an open handle: volume serial number,
// file index, size and last write time. Any thread.
#pragma once

#include <string>

#include "illustrator/FileKnowledge.h"

namespace corvane {

// False when the file cannot be opened (missing, a folder, no access).
[[nodiscard]] bool ReadFileIdentity(const std::wstring& path, FileIdentity& identity);

// The knowledge the refreshes of this process share.
[[nodiscard]] FileKnowledge& ProcessFileKnowledge();

}  // namespace corvane
