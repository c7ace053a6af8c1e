// The program's own RCDATA resources (product images, notice) as bytes.
#pragma once

#include <string_view>

namespace corvane {

// The bytes of the RCDATA resource `name` of this executable; empty when it is missing.
// The bytes live as long as the process.
std::string_view ResourceBytes(const wchar_t* name);

}  // namespace corvane
