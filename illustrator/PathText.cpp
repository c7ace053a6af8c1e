/*
 * Converts between wide path strings and UTF-8, and splits, joins and tests Windows-style paths.
 * Both conversions go through UTF-16: where wchar_t is 16 bits the units are copied, otherwise
 * each wide unit is taken as a code point and is split into, or rebuilt from, surrogate pairs
 * here.
 */
#include "illustrator/PathText.h"

#include <cstdint>

#include "service/Utf16.h"

namespace corvane {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The UTF-16 form of a path whose units are code points (wide characters of 32 bits).
std::u16string CodePointsToUtf16(std::wstring_view path) {
  std::u16string out;
  out.reserve(path.size());
  for (const wchar_t unit : path) {
    const auto code = static_cast<std::uint32_t>(unit);
    // Example: U+1F600 less 0x10000 is 0xF600; its top ten bits 0x3D give 0xD83D and its low ten
    // bits 0x200 give 0xDE00.
    if (code >= 0x10000 && code <= 0x10FFFF) {
      out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
      // Lone surrogates and values above U+10FFFF have no UTF-16 form, so they become U+FFFD.
      out += code > 0x10FFFF || surrogate ? kReplacement : static_cast<char16_t>(code);
    }
  }
  return out;
}

std::wstring Utf16ToCodePoints(std::u16string_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // Only a high surrogate followed by a low one is combined, e.g. 0xD83D 0xDE00 back to 0x1F600;
    // any other unit, an unpaired surrogate included, is copied as it is.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      const std::uint32_t code = 0x10000 + ((static_cast<std::uint32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      out += static_cast<wchar_t>(code);
      ++i;
    } else {
      out += static_cast<wchar_t>(unit);
    }
  }
  return out;
}

// Length of the well-formed sequence that starts at `at`, or 0 when it is malformed.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<std::uint8_t>(bytes[at]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t code = 0;
  std::uint32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1Fu, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0Fu, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07u, minimum = 0x10000;
  } else {
    return 0;
  }
  // A lead byte whose sequence would run past the end counts as malformed, so nothing beyond the
  // view is read.
  if (bytes.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Example: E2 82 AC builds 0x20AC, not below 0x800, so the length is 3; the overlong C0 80
  // builds 0, below 0x80, so 0; ED A0 80 builds the surrogate 0xD800, so 0.
  return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::string PathToUtf8(std::wstring_view path) {
  if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
    return Utf16ToUtf8(std::u16string(path.begin(), path.end()));
  } else {
    return Utf16ToUtf8(CodePointsToUtf16(path));
  }
}

std::wstring Utf8ToPath(std::string_view text) {
  const std::u16string utf16 = Utf8ToUtf16(text);
  if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
    return std::wstring(utf16.begin(), utf16.end());
  } else {
    return Utf16ToCodePoints(utf16);
  }
}

bool IsStrictUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::wstring TrimTrailingSeparators(std::wstring_view path) {
  while (path.size() > 3 && IsSeparator(path.back())) path.remove_suffix(1);
  return std::wstring(path);
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
  std::wstring joined(folder);
  if (joined.empty() || !IsSeparator(joined.back())) joined += L'\\';
  joined += name;
  return joined;
}

std::wstring_view FolderOf(std::wstring_view path) {
  const std::size_t last = path.rfind(L'\\');
  // Only backslashes count here, not "/".
  return last == std::wstring_view::npos ? std::wstring_view() : path.substr(0, last);
}

std::wstring_view FileNameOf(std::wstring_view path) {
  const std::size_t last = path.rfind(L'\\');
  return last == std::wstring_view::npos ? path : path.substr(last + 1);
}

bool IsFullyQualified(std::wstring_view path) {
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return true;
  const bool letter = path.size() >= 3 && ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
  // Example: "C:\x" and "c:/" pass; "C:x" depends on the drive's current folder and fails, as does
  // a bare "C:" of two characters.
  return letter && path[1] == L':' && IsSeparator(path[2]);
}

}  // namespace corvane
