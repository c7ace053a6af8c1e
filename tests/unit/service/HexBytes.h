// Hexadecimal fixtures to bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace corvane::testing {

inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
  auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
  }
  return bytes;
}

}  // namespace corvane::testing
