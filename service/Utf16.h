// UTF-8 <-> UTF-16 conversion for the portable code (Windows text at its boundary).
// Invalid sequences become U+FFFD; nothing fails. Pure functions.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

std::u16string Utf8ToUtf16(std::string_view text);
// Appends one code point (at most U+10FFFF) as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace corvane
