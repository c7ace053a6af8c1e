// DirectWrite side of the drawing: the two font families chosen once, cached text and
// glyph formats, text layouts and measuring. Device-independent, so it outlives render
// targets. UI thread only.
#pragma once

#include <dwrite.h>
#include <wrl/client.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "ui/Page.h"

namespace corvane {

// A cached text format with its ellipsis sign (null when none could be made).
struct TextStyle {
  IDWriteTextFormat* format = nullptr;
  IDWriteInlineObject* ellipsis = nullptr;
  explicit operator bool() const { return format != nullptr; }
};

// How a layout wraps and aligns its text.
struct TextFlow {
  bool singleLine = false;  // no wrapping, cut at the end with an ellipsis
  bool centered = false;    // centred both ways
};

class TextFormats {
 public:
  // Chooses the fonts from the system font collection of `factory` (may be null:
  // then nothing can be made and measuring falls back).
  explicit TextFormats(Microsoft::WRL::ComPtr<IDWriteFactory> factory);

  const std::wstring& TextFont() const { return textFont_; }
  const std::wstring& IconFont() const { return iconFont_; }
  // Whether either icon font is installed; without one, glyphs need another way.
  bool HasIconFont() const { return hasIconFont_; }

  // Weight 400 or 600, normal style and stretch, empty locale; cached by family,
  // weight and size in tenths of a DIP. Empty when it cannot be made.
  TextStyle Text(FontFamily family, bool bold, float size);
  // The icon font at `size`, centred both ways in its box; cached by size.
  TextStyle Glyph(float size);

  // A layout of `text` in a box of at least 1 x 1 DIP, wrapped and aligned by `flow`.
  Microsoft::WRL::ComPtr<IDWriteTextLayout> Layout(std::wstring_view text, const TextStyle& style, float width,
                                                    float height, TextFlow flow);

  // Width on one line, trailing blanks included, rounded up; 0 without a format.
  float Width(std::wstring_view text, const TextStyle& style);
  // Height wrapped at `width` (at least 1), rounded up; "" measures as one blank.
  // `fallback` when there is no format.
  float Height(std::wstring_view text, const TextStyle& style, float width, float fallback);

 private:
  struct Entry {
    Microsoft::WRL::ComPtr<IDWriteTextFormat> format;
    Microsoft::WRL::ComPtr<IDWriteInlineObject> ellipsis;
  };

  void ChooseFonts();
  bool HasFamily(IDWriteFontCollection* fonts, const wchar_t* name) const;
  TextStyle Make(std::uint32_t key, const std::wstring& family, bool bold, float size, bool centered);

  Microsoft::WRL::ComPtr<IDWriteFactory> factory_;
  std::wstring textFont_;
  std::wstring iconFont_;
  bool hasIconFont_ = false;
  std::map<std::uint32_t, Entry> formats_;
};

}  // namespace corvane
