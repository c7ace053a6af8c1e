// Byte encodings used by the signature and digest checks. Pure functions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

using Bytes = std::vector<std::uint8_t>;

// Decodes base64url (RFC 4648 section 5). Trailing "=" are ignored; any other
// byte outside the alphabet fails. Leftover bits at the end are dropped.
[[nodiscard]] bool Base64UrlDecode(std::string_view text, Bytes& out);

// Two lower-case hexadecimal digits per byte, high nibble first.
std::string HexLower(std::span<const std::uint8_t> bytes);

// The bytes of a text, for APIs that take bytes.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace corvane
