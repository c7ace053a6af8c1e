#include "ui/TextFormatsWin.h"

#include <algorithm>
#include <cmath>

namespace corvane {

using Microsoft::WRL::ComPtr;

namespace {

// Wider than any text of the window: measuring on one line must never wrap.
constexpr float kUnbounded = 100000;
// Values within this much of a whole DIP count as that DIP when rounding up, so that
// floating-point noise in DirectWrite's metrics does not add a pixel.
constexpr float kRoundingSlack = 0.001f;

float RoundUp(float value) { return std::ceil(value - kRoundingSlack); }

std::uint32_t KeyOf(int kind, bool bold, float size) {
  const auto tenths = static_cast<std::uint32_t>(std::lround(std::clamp(size, 0.0f, 10000.0f) * 10));
  return static_cast<std::uint32_t>(kind) << 30 | (bold ? 1u : 0u) << 29 | tenths;
}

constexpr int kTextKind = 0;
constexpr int kIconKind = 1;
constexpr int kGlyphKind = 2;

void ApplyFlow(IDWriteTextLayout* layout, const TextStyle& style, TextFlow flow) {
  if (flow.singleLine) {
    layout->SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
    const DWRITE_TRIMMING trimming{DWRITE_TRIMMING_GRANULARITY_CHARACTER, 0, 0};
    layout->SetTrimming(&trimming, style.ellipsis);
  }
  if (flow.centered) {
    layout->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER);
    layout->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
  }
}

}  // namespace

TextFormats::TextFormats(ComPtr<IDWriteFactory> factory) : factory_(std::move(factory)) { ChooseFonts(); }

void TextFormats::ChooseFonts() {
  textFont_ = L"Segoe UI";
  iconFont_ = L"Segoe MDL2 Assets";
  ComPtr<IDWriteFontCollection> fonts;
  if (!factory_ || FAILED(factory_->GetSystemFontCollection(fonts.GetAddressOf(), FALSE)) || !fonts) return;
  if (HasFamily(fonts.Get(), L"Segoe UI Variable Text")) textFont_ = L"Segoe UI Variable Text";
  if (HasFamily(fonts.Get(), L"Segoe Fluent Icons")) {
    iconFont_ = L"Segoe Fluent Icons";
    hasIconFont_ = true;
  } else {
    hasIconFont_ = HasFamily(fonts.Get(), iconFont_.c_str());
  }
}

bool TextFormats::HasFamily(IDWriteFontCollection* fonts, const wchar_t* name) const {
  UINT32 index = 0;
  BOOL exists = FALSE;
  return SUCCEEDED(fonts->FindFamilyName(name, &index, &exists)) && exists;
}

TextStyle TextFormats::Text(FontFamily family, bool bold, float size) {
  const bool icon = family == FontFamily::Icon;
  return Make(KeyOf(icon ? kIconKind : kTextKind, bold, size), icon ? iconFont_ : textFont_, bold, size, false);
}

TextStyle TextFormats::Glyph(float size) { return Make(KeyOf(kGlyphKind, false, size), iconFont_, false, size, true); }

TextStyle TextFormats::Make(std::uint32_t key, const std::wstring& family, bool bold, float size, bool centered) {
  auto found = formats_.find(key);
  if (found == formats_.end()) {
    Entry entry;
    if (factory_ && size > 0 &&
        SUCCEEDED(factory_->CreateTextFormat(family.c_str(), nullptr,
                                             bold ? DWRITE_FONT_WEIGHT_SEMI_BOLD : DWRITE_FONT_WEIGHT_NORMAL,
                                             DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL, size, L"",
                                             entry.format.GetAddressOf()))) {
      if (centered) {
        entry.format->SetTextAlignment(DWRITE_TEXT_ALIGNMENT_CENTER);
        entry.format->SetParagraphAlignment(DWRITE_PARAGRAPH_ALIGNMENT_CENTER);
      }
      // Without a sign, trimmed text is simply cut.
      factory_->CreateEllipsisTrimmingSign(entry.format.Get(), entry.ellipsis.GetAddressOf());
    }
    found = formats_.emplace(key, std::move(entry)).first;
  }
  return {found->second.format.Get(), found->second.ellipsis.Get()};
}

ComPtr<IDWriteTextLayout> TextFormats::Layout(std::wstring_view text, const TextStyle& style, float width,
                                              float height, TextFlow flow) {
  ComPtr<IDWriteTextLayout> layout;
  if (!style || !factory_) return layout;
  if (FAILED(factory_->CreateTextLayout(text.data(), static_cast<UINT32>(text.size()), style.format,
                                        std::max(width, 1.0f), std::max(height, 1.0f), layout.GetAddressOf()))) {
    return nullptr;
  }
  ApplyFlow(layout.Get(), style, flow);
  return layout;
}

float TextFormats::Width(std::wstring_view text, const TextStyle& style) {
  ComPtr<IDWriteTextLayout> layout = Layout(text, style, kUnbounded, kUnbounded, {true, false});
  DWRITE_TEXT_METRICS metrics{};
  if (!layout || FAILED(layout->GetMetrics(&metrics))) return 0;
  return RoundUp(metrics.widthIncludingTrailingWhitespace);
}

float TextFormats::Height(std::wstring_view text, const TextStyle& style, float width, float fallback) {
  ComPtr<IDWriteTextLayout> layout = Layout(text.empty() ? std::wstring_view(L" ") : text, style,
                                            std::max(width, 1.0f), kUnbounded, {});
  DWRITE_TEXT_METRICS metrics{};
  if (!layout || FAILED(layout->GetMetrics(&metrics))) return fallback;
  return RoundUp(metrics.height);
}

}  // namespace corvane
