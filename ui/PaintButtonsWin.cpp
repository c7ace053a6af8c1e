// Painters of the buttons: the five button styles, round buttons and caption buttons.
#include <d2d1_1.h>

#include <algorithm>

#include "support/TextConversionWin.h"
#include "ui/TextFormatsWin.h"
#include "ui/WidgetGeometry.h"
#include "ui/WidgetPaintersWin.h"

namespace corvane {

namespace {

constexpr float kCaptionGlyphSize = 10;

float LabelWidth(DrawContext& context, const Widget& widget) {
  if (widget.text.empty()) return 0;
  return context.formats->Width(Utf8ToWide(widget.text), context.formats->Text(FontFamily::Text, widget.bold,
                                                                                widget.fontSize));
}

}  // namespace

void PaintButton(DrawContext& context, const Widget& widget, WidgetState state) {
  const ButtonLook look = LookOfButton(widget, context.dark, state);
  FillRounded(context, widget.rect, look.radius, look.fill);
  OutlineInside(context, widget.rect, look.borderRadius, look.border);
  if (!look.drawsContent) return;
  const ButtonContent content = PlaceButtonContent(widget, LabelWidth(context, widget));
  if (content.hasGlyph) DrawGlyph(context, widget.glyph, content.glyph, widget.fontSize, look.label);
  if (content.hasLabel) {
    DrawTextIn(context, widget.text, FontFamily::Text, widget.bold, widget.fontSize, content.label, true, true,
               look.label);
  }
}

void PaintRoundButton(DrawContext& context, const Widget& widget, WidgetState state) {
  const Ink tint = RoundButtonTint(context.dark, state);
  if (tint.Visible()) {
    const WidgetRect& r = widget.rect;
    const float radius = std::min(r.Width(), r.Height()) / 2;
    const D2D1_POINT_2F centre = D2D1::Point2F(r.left + r.Width() / 2, r.top + r.Height() / 2);
    context.target->FillEllipse(D2D1::Ellipse(centre, radius, radius), BrushOf(context, tint));
  }
  DrawGlyph(context, widget.glyph, widget.rect, widget.fontSize, {widget.textColor, widget.textAlpha});
}

void PaintCaptionButton(DrawContext& context, const Widget& widget, WidgetState state) {
  const CaptionLook look = LookOfCaptionButton(widget, context.dark, state);
  FillRounded(context, widget.rect, 0, look.fill);
  DrawGlyph(context, widget.glyph, widget.rect, kCaptionGlyphSize, look.glyph);
}

}  // namespace corvane
