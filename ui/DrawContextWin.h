// What painting one page needs, handed from the renderer to the widget painters, and
// the drawing primitives they share (filled and outlined rounded rectangles, text in a
// box, glyphs). Only these files and the renderer know Direct2D. UI thread only.
#pragma once

#include <d2d1_1.h>
#include <wincodec.h>

#include <string_view>

#include "ui/Page.h"
#include "ui/WidgetLook.h"

namespace corvane {

class FileIcons;
class SvgImage;
class TextFormats;

struct DrawContext {
  ID2D1Factory1* factory = nullptr;
  ID2D1RenderTarget* target = nullptr;
  ID2D1SolidColorBrush* brush = nullptr;     // recoloured for every use
  ID2D1StrokeStyle* roundStroke = nullptr;   // round caps and joins
  IWICImagingFactory* imaging = nullptr;
  TextFormats* formats = nullptr;
  FileIcons* icons = nullptr;
  SvgImage* mark = nullptr;
  std::string_view markBytes;
  bool dark = false;
  float dpi = 96;
  float spinnerPhase = 0;
};

D2D1_RECT_F RectOf(const WidgetRect& rect);
D2D1_COLOR_F ColorOf(Ink ink);
// The shared brush in `ink`.
ID2D1Brush* BrushOf(DrawContext& context, Ink ink);

// A filled rectangle with corner radius `radius` (square corners at 0); nothing for an invisible ink.
void FillRounded(DrawContext& context, const WidgetRect& rect, float radius, Ink ink);
// A 1-DIP outline inside `rect` (its centre line half a DIP in), corner radius `radius`.
void OutlineInside(DrawContext& context, const WidgetRect& rect, float radius, Ink ink);
// An outline of `width` centred on the edge of `rect`.
void OutlineOn(DrawContext& context, const WidgetRect& rect, float radius, float width, Ink ink);

// UTF-8 text laid out in `rect` (at least 1 x 1) by `singleLine` and `centered`, clipped to `rect`.
void DrawTextIn(DrawContext& context, std::string_view text, FontFamily family, bool bold, float size,
                const WidgetRect& rect, bool singleLine, bool centered, Ink ink);
// One icon-font character at `size`, centred in `box`: from the icon font, or drawn as
// a vector shape when no icon font is installed and the shape is known.
void DrawGlyph(DrawContext& context, char16_t glyph, const WidgetRect& box, float size, Ink ink);

}  // namespace corvane
