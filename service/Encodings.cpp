/*
 * Decodes base64url by shifting each six-bit value into an accumulator and taking out a byte
 * whenever eight bits wait, and writes bytes as lower-case hex.
 */
#include "service/Encodings.h"

namespace corvane {
namespace {

int Base64UrlValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

}  // namespace

bool Base64UrlDecode(std::string_view text, Bytes& out) {
  // Emptied first, so every failure leaves it empty; the result is moved in only on success.
  out.clear();
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  // One leftover character holds six bits, too few for a byte; two leftover characters give one
  // byte, three give two.
  if (text.size() % 4 == 1) return false;
  Bytes decoded;
  decoded.reserve(text.size() * 3 / 4);
  std::uint32_t bits = 0;
  int waiting = 0;
  for (const char c : text) {
    const int value = Base64UrlValue(c);
    if (value < 0) return false;
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    waiting += 6;
    if (waiting >= 8) {
      waiting -= 8;
      // Example: "QQ" gives 16 twice, so bits is 1040 with 12 waiting; 1040 >> 4 is 65, and the
      // mask keeps the 4 low bits, which are dropped at the end.
      decoded.push_back(static_cast<std::uint8_t>(bits >> waiting));
      bits &= (1u << waiting) - 1;
    }
  }
  out = std::move(decoded);
  return true;
}

std::string HexLower(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

}  // namespace corvane
