// A text measurer for layout tests that needs no fonts: every character (code point) is
// half its size wide, except East Asian wide characters (Han, kana, Hangul, full-width
// forms), which take their whole size as they do in any font; wrapped text takes whole
// lines of size * 1.3. So positions can be worked out by hand, and Japanese, Korean and
// Chinese texts are not laid out half as wide as they are.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "ui/PageLayout.h"

namespace corvane::testing {

class FixedWidthMeasurer : public TextMeasurer {
 public:
  float MeasureTextWidth(std::string_view text, float size, bool, FontFamily) override {
    return std::ceil(static_cast<float>(HalfEms(text)) * size / 2);
  }
  float MeasureTextHeight(std::string_view text, float size, bool bold, float width) override {
    const float oneLine = MeasureTextWidth(text, size, bold, FontFamily::Text);
    const float lines = std::max(1.0f, std::ceil(oneLine / std::max(width, 1.0f)));
    return lines * std::ceil(size * 1.3f);
  }

 private:
  static bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
  }

  // The text's width in half ems: 1 per character, 2 per wide one.
  static std::size_t HalfEms(std::string_view text) {
    std::size_t halves = 0;
    for (std::size_t at = 0; at < text.size();) {
      const auto lead = static_cast<unsigned char>(text[at]);
      const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      char32_t c = length == 1 ? lead : lead & (0x7F >> length);
      for (std::size_t next = 1; next < length && at + next < text.size(); ++next) {
        c = (c << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
      }
      halves += IsWide(c) ? 2 : 1;
      at += length;
    }
    return halves;
  }
};

}  // namespace corvane::testing
