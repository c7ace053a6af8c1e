#include "app/InstanceMessage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "service/Utf16.h"

namespace corvane {
namespace {

bool IsWideSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// Reads a decimal number the way _wtoi does: leading white space and a sign allowed,
// reading stops at the first non-digit, no digits give 0, and a value out of range is
// clamped to the nearest 32-bit limit (so "4294967299" can never read as a small
// opening number).
std::int32_t ReadLeadingInteger(std::u16string_view text) {
  constexpr std::int64_t kBeyondRange = std::int64_t{1} << 32;
  std::size_t i = 0;
  while (i < text.size() && IsWideSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = std::min(value * 10 + (text[i] - u'0'), kBeyondRange);
  }
  if (negative) value = -value;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

std::u16string EncodeInstanceMessage(std::int32_t opening, std::string_view illustrator) {
  const std::string number = std::to_string(opening);
  return std::u16string(number.begin(), number.end()) + u"|" + Utf8ToUtf16(illustrator);
}

std::optional<InstanceRequest> DecodeInstanceMessage(const void* bytes, std::size_t byteCount) {
  if (bytes == nullptr || byteCount < 2) return std::nullopt;
  std::u16string text(byteCount / 2, u'\0');
  std::memcpy(text.data(), bytes, text.size() * sizeof(char16_t));
  const std::size_t bar = text.find(u'|');
  if (bar == std::u16string::npos) return std::nullopt;
  std::u16string_view name = std::u16string_view(text).substr(bar + 1);
  while (!name.empty() && name.back() == u'\0') name.remove_suffix(1);
  InstanceRequest request;
  request.opening = ReadLeadingInteger(std::u16string_view(text).substr(0, bar));
  request.illustrator = Utf16ToUtf8(name);
  return request;
}

}  // namespace corvane
