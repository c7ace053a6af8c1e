/*
 * Drawing helpers over a DrawContext: fills and outlines with square or rounded corners, and text
 * and glyphs laid out through the context's text formats and clipped to their box. Every colour
 * goes through the context's single solid brush, which is recoloured on each use. Ink that is not
 * visible skips the draw.
 */
#include "ui/DrawContextWin.h"

#include <d2d1_1.h>

#include <algorithm>
#include <string>

#include "support/TextConversionWin.h"
#include "ui/TextFormatsWin.h"
#include "ui/VectorGlyphsWin.h"

namespace corvane {

namespace {

WidgetRect Inset(const WidgetRect& rect, float by) {
  return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

void DrawRounded(DrawContext& context, const WidgetRect& rect, float radius, float width, Ink ink) {
  ID2D1Brush* brush = BrushOf(context, ink);
  // A radius of zero or less draws square corners.
  if (radius <= 0) {
    context.target->DrawRectangle(RectOf(rect), brush, width);
  } else {
    context.target->DrawRoundedRectangle(D2D1::RoundedRect(RectOf(rect), radius, radius), brush, width);
  }
}

// Draws a laid-out text clipped to `rect`.
void DrawLayout(DrawContext& context, IDWriteTextLayout* layout, const WidgetRect& rect, Ink ink) {
  // The clip keeps text inside the box; the aliased mode cuts at whole pixels. Each push is
  // matched by the pop below.
  context.target->PushAxisAlignedClip(RectOf(rect), D2D1_ANTIALIAS_MODE_ALIASED);
  context.target->DrawTextLayout(D2D1::Point2F(rect.left, rect.top), layout, BrushOf(context, ink),
                                 D2D1_DRAW_TEXT_OPTIONS_NONE);
  context.target->PopAxisAlignedClip();
}

WidgetRect AtLeastOne(const WidgetRect& rect) {
  // Example: a rectangle 0 wide becomes 1 wide, so the layout never gets a zero size.
  return {rect.left, rect.top, rect.left + std::max(rect.Width(), 1.0f), rect.top + std::max(rect.Height(), 1.0f)};
}

}  // namespace

D2D1_RECT_F RectOf(const WidgetRect& rect) { return D2D1::RectF(rect.left, rect.top, rect.right, rect.bottom); }

// The colour's low 24 bits are taken as red, green and blue; alpha comes separately.
D2D1_COLOR_F ColorOf(Ink ink) { return D2D1::ColorF(static_cast<UINT32>(ink.color), ink.alpha); }

ID2D1Brush* BrushOf(DrawContext& context, Ink ink) {
  // The shared brush is recoloured here, so the returned pointer draws in `ink` only until the
  // next BrushOf call.
  context.brush->SetColor(ColorOf(ink));
  return context.brush;
}

void FillRounded(DrawContext& context, const WidgetRect& rect, float radius, Ink ink) {
  if (!ink.Visible()) return;
  ID2D1Brush* brush = BrushOf(context, ink);
  if (radius <= 0) {
    context.target->FillRectangle(RectOf(rect), brush);
  } else {
    context.target->FillRoundedRectangle(D2D1::RoundedRect(RectOf(rect), radius, radius), brush);
  }
}

void OutlineInside(DrawContext& context, const WidgetRect& rect, float radius, Ink ink) {
  if (!ink.Visible()) return;
  // Insetting by half the 1-DIP stroke keeps the whole stroke inside `rect`.
  DrawRounded(context, Inset(rect, 0.5f), radius, 1, ink);
}

void OutlineOn(DrawContext& context, const WidgetRect& rect, float radius, float width, Ink ink) {
  if (!ink.Visible()) return;
  // The stroke is centred on the rectangle's edge, so half of `width` lies outside it.
  DrawRounded(context, rect, radius, width, ink);
}

void DrawTextIn(DrawContext& context, std::string_view text, FontFamily family, bool bold, float size,
                const WidgetRect& rect, bool singleLine, bool centered, Ink ink) {
  if (text.empty() || !ink.Visible()) return;
  const TextStyle style = context.formats->Text(family, bold, size);
  const WidgetRect box = AtLeastOne(rect);
  const std::wstring wide = Utf8ToWide(text);
  auto layout = context.formats->Layout(wide, style, box.Width(), box.Height(), {singleLine, centered});
  if (layout) DrawLayout(context, layout.Get(), box, ink);
}

void DrawGlyph(DrawContext& context, char16_t glyph, const WidgetRect& box, float size, Ink ink) {
  if (glyph == 0 || !ink.Visible()) return;
  // Without the icon font, a vector glyph is tried; if none is drawn, it falls back to the font
  // layout below.
  if (!context.formats->HasIconFont() && DrawVectorGlyph(context, glyph, box, size, ink)) return;
  const wchar_t character = static_cast<wchar_t>(glyph);
  // One character, centred in the box; the false flag lets it wrap rather than keeping it to one
  // line.
  auto layout = context.formats->Layout(std::wstring_view(&character, 1), context.formats->Glyph(size), box.Width(),
                                        box.Height(), {false, true});
  if (layout) DrawLayout(context, layout.Get(), AtLeastOne(box), ink);
}

}  // namespace corvane
