// Copying the verified plug-in file: the bytes that are checked are the bytes that are
// written. Any thread.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace corvane {

// Plug-in files larger than this are not copied.
inline constexpr unsigned long long kMaxPluginFileBytes = 512ULL * 1024 * 1024;

// Opens `from` as a plain file (not a link, not a folder) while nobody may write to,
// rename or delete it, creates `to` (never replacing anything, never through a link at
// its name, shared with nobody) and copies chunk by chunk, hashing each chunk from the
// buffer it is written from. Only when the SHA-256 of the bytes written is `sha256Hex`
// is `to` flushed and kept; otherwise it is deleted through its own handle and the
// result is false.
[[nodiscard]] bool CopyVerifiedFile(const std::wstring& from, const std::wstring& to, std::string_view sha256Hex);

// Reads the whole file behind an open handle, from where its position stands (the start
// for a fresh handle); false when it is larger than `maxBytes` or can't be read whole.
[[nodiscard]] bool ReadWholeHandle(HANDLE file, std::string& bytes, unsigned long long maxBytes);

// Writes all bytes through an open handle and flushes them to the disk; false when any
// could not be written.
[[nodiscard]] bool WriteWholeHandle(HANDLE file, const std::string& bytes);

// The SHA-256 of a plain file as 64 lower-case hex digits, opened the same way and read
// chunk by chunk; empty when it can't be read or is larger than kMaxPluginFileBytes.
[[nodiscard]] std::string FileSha256Hex(const std::wstring& path);

// True when `path` opens as FileSha256Hex opens it and is a plain file; nothing is read.
[[nodiscard]] bool IsPlainFileAt(const std::wstring& path);

}  // namespace corvane
