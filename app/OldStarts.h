// Old start-with-Windows entries that carry the product's name. Portable.
#pragma once

#include <string_view>

namespace corvane {

// True for "Tovalin", "Tovalin Manager.lnk", "TovalinManager", "tovalin (beta)";
// false for "TovalinX", "My Tovalin", "Tovalin-Manager".
bool IsOldStartName(std::string_view name);

}  // namespace corvane
