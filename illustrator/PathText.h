// Path texts in the portable code. Paths are wide strings (UTF-16 on Windows), names
// and versions UTF-8. Pure functions: any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// UTF-8 of a path. On Windows the units are UTF-16 (an unpaired surrogate becomes
// U+FFFD); elsewhere each unit is one code point.
[[nodiscard]] std::string PathToUtf8(std::wstring_view path);

// The path of a UTF-8 text; malformed bytes become U+FFFD.
[[nodiscard]] std::wstring Utf8ToPath(std::string_view text);

// True when `bytes` are well-formed UTF-8: no stray continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF, no sequence cut off at the end.
[[nodiscard]] bool IsStrictUtf8(std::string_view bytes);

// Removes trailing "\" and "/" while the path is longer than three characters, so a
// drive root such as "C:\" keeps its separator.
[[nodiscard]] std::wstring TrimTrailingSeparators(std::wstring_view path);

// folder + "\" + name; a folder that already ends with "\" or "/" (a drive root) gets
// no second separator, so that the path compares equal to the one Windows reports.
[[nodiscard]] std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

// The text before the last "\" (empty when there is none).
[[nodiscard]] std::wstring_view FolderOf(std::wstring_view path);

// The text after the last "\" (the whole path when there is none).
[[nodiscard]] std::wstring_view FileNameOf(std::wstring_view path);

// True for a drive path ("X:\" or "X:/" and more) or a network path ("\\" or "//"):
// a path that does not depend on the current folder or drive.
[[nodiscard]] bool IsFullyQualified(std::wstring_view path);

}  // namespace corvane
