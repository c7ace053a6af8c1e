// The comparable form of a Windows path: two paths name the same place when their
// normalised forms are equal. Used for the identity of Illustrator installations and
// for telling whether the running Manager is the installed one. Pure: any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// Every "/" becomes "\", the ASCII letters A to Z become lower case (no other
// character changes, so the result does not depend on a locale), then trailing "\"
// are removed while the path is longer than three characters ("C:\" stays).
[[nodiscard]] std::wstring NormalizePath(std::wstring_view path);

// True when both paths have the same normalised form (exact comparison).
[[nodiscard]] bool SamePath(std::wstring_view a, std::wstring_view b);

}  // namespace corvane
