// Small whole-file reads and writes shared by the Manager's own files (install
// records, plans and their answers, the notes for the plug-in). Any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// Files larger than this are not read.
inline constexpr std::size_t kMaxWholeFileBytes = 1048575;

// Reads a whole file of at most kMaxWholeFileBytes, shared for reading and deleting.
// An empty file is a success; a larger or unreadable one fails with `bytes` empty.
[[nodiscard]] bool ReadWholeFile(const std::wstring& path, std::string& bytes);

enum class WholeFileRead {
  Read,      // `bytes` hold the whole file
  Missing,   // neither the file nor its folder exists
  TooLarge,  // larger than kMaxWholeFileBytes
  Failed,    // there is something, but it could not be opened or read whole
};

// The same read, telling why it failed: a file that another program holds open without
// sharing, for one, fails rather than counting as missing.
[[nodiscard]] WholeFileRead ReadWholeFileTelling(const std::wstring& path, std::string& bytes);

// Writes path + ".new" (no sharing), checks that every byte was written, flushes it and
// moves it over `path` (replace, write through). On any failure the ".new" file is
// deleted and the old file stays as it was.
[[nodiscard]] bool WriteFileAtomically(const std::wstring& path, std::string_view bytes);

// Creates the file only when it does not exist yet (no sharing) and writes all bytes
// at once; false when it exists or not every byte was written.
[[nodiscard]] bool WriteNewFile(const std::wstring& path, std::string_view bytes);

}  // namespace corvane
