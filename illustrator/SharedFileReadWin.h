// Reading a whole file that another program may hold open. Any thread.
#pragma once

#include <string>

namespace corvane {

// Opens the file for reading while sharing read, write and delete with other
// programs, and reads it whole. False, with `bytes` empty, when it cannot be opened
// or read whole or is larger than `limit` bytes. An empty file is a success.
[[nodiscard]] bool ReadSharedFile(const std::wstring& path, unsigned long long limit, std::string& bytes);

}  // namespace corvane
