/*
 * Converts between UTF-8 and UTF-16 one code point at a time: DecodeUtf8 reads a sequence, and
 * Utf8ToUtf16 splits values above U+FFFF into surrogate pairs; Utf16ToUtf8 joins valid pairs and
 * hands each code point to AppendUtf8. Overlong forms, surrogates encoded in UTF-8, values above
 * U+10FFFF and lone surrogates all become U+FFFD.
 */
#include "service/Utf16.h"

#include <cstdint>

namespace corvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `position`, advancing it; malformed input gives U+FFFD
// and consumes one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<std::uint8_t>(text[position++]);
  if (lead < 0x80) return lead;
  int continuation = 0;
  char32_t code = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    continuation = 1, code = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    continuation = 2, code = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    continuation = 3, code = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  // A truncated sequence yields U+FFFD with only the lead byte consumed, so the bytes after it are
  // decoded afresh on the next call.
  if (text.size() - position < static_cast<std::size_t>(continuation)) return kReplacement;
  for (int i = 0; i < continuation; ++i) {
    const auto next = static_cast<std::uint8_t>(text[position + static_cast<std::size_t>(i)]);
    // Nothing past the lead byte has been consumed yet, so the offending byte starts the next
    // sequence; for example, C3 41 gives U+FFFD and then 'A'.
    if ((next & 0xC0) != 0x80) return kReplacement;
    code = (code << 6) | (next & 0x3F);
  }
  position += static_cast<std::size_t>(continuation);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // minimum rejects overlong forms: C0 80 builds 0, which is below 0x80, so it becomes U+FFFD.
  return code < minimum || code > 0x10FFFF || surrogate ? kReplacement : code;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t position = 0; position < text.size();) {
    const char32_t code = DecodeUtf8(text, position);
    if (code < 0x10000) {
      out += static_cast<char16_t>(code);
    } else {
      // For U+1F600: 0x1F600 - 0x10000 = 0xF600, the high unit is 0xD800 + 0x3D = 0xD83D and the
      // low unit is 0xDC00 + 0x200 = 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, high || low ? kReplacement : unit);
    }
  }
  return out;
}

}  // namespace corvane
