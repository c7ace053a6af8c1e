// The request the Manager leaves for the plug-in when the user asks to open its
// panel: the file's name and text, and the named event that wakes the plug-in inside
// a running Illustrator. Pure; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kOpenRequestFileName = "open-request.txt";
inline constexpr wchar_t kOpenRequestEventPrefix[] = L"tovalin.manager.open-request.";

// "app=" + the Illustrator's program path (UTF-8, as found) and "time=" + whole
// seconds since 1970, each line ended by a line feed; empty when the path holds a
// line break, which would let it pose as a further line.
[[nodiscard]] std::string OpenRequestText(std::string_view exePath, std::int64_t unixSeconds);

// A Windows file time (100-ns units since 1601) as whole seconds since 1970, the
// remainder dropped toward zero.
[[nodiscard]] std::int64_t FileTimeToUnixSeconds(std::int64_t fileTime);

}  // namespace corvane
