// Whole-file reads and writes for the vendor tools and the local release service.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane::signing {

// The whole file in binary mode. False when it can't be opened or read.
[[nodiscard]] bool ReadWholeFile(const std::filesystem::path& path, std::string& text);

// Writes `bytes` into a hidden file beside `path` and renames it over `path`, so a
// reader sees either the old or the new file, never a partly written one.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace corvane::signing
