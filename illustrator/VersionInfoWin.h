// Reading a program file's version resource. Any thread.
#pragma once

#include <string>

namespace corvane {

// True when the file has a version resource with fixed file information. `version`
// is then its file version as three decimal numbers ("29.2.1", the fourth part left
// out); `productName` is the ProductName string of the first language of the
// translation table, UTF-8, and stays empty when there is no translation table or no
// such string. Outputs are untouched on failure.
[[nodiscard]] bool ReadVersionInfo(const std::wstring& path, std::string& version, std::string& productName);

}  // namespace corvane
