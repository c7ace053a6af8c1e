// UTF-8 inside the program, UTF-16 at Win32 calls: the conversions at that boundary.
// Any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// UTF-8 to UTF-16 (MultiByteToWideChar, code page UTF-8, no flags: invalid bytes
// become U+FFFD). Empty when the text is empty or the conversion fails.
[[nodiscard]] std::wstring Utf8ToWide(std::string_view text);

// UTF-16 to UTF-8 (WideCharToMultiByte, code page UTF-8, no flags: an unpaired
// surrogate becomes U+FFFD). Empty when the text is empty or the conversion fails.
[[nodiscard]] std::string WideToUtf8(std::wstring_view text);

}  // namespace corvane
