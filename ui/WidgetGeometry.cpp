#include "ui/WidgetGeometry.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr float kButtonPadding = 8;  // the label keeps this much of the button's width free
constexpr float kGlyphGap = 6;        // between glyph and label
constexpr float kArcLength = 1.7f;    // radians
constexpr float kTwoPi = 6.28318530717958647692f;

}  // namespace

ButtonContent PlaceButtonContent(const Widget& widget, float labelWidth) {
  ButtonContent content;
  const WidgetRect& rect = widget.rect;
  content.hasGlyph = widget.glyph != 0;
  const float glyphBox = content.hasGlyph ? widget.fontSize + 2 : 0;
  const float gap = content.hasGlyph && !widget.text.empty() ? kGlyphGap : 0;
  const float room = std::max(rect.Width() - kButtonPadding - glyphBox - gap, 0.0f);
  const float label = widget.text.empty() ? 0 : std::clamp(labelWidth, 0.0f, room);
  content.hasLabel = label > 0;
  const float total = glyphBox + (content.hasLabel ? gap + label : 0);
  float x = rect.left + (rect.Width() - total) / 2;
  const bool glyphFirst = !widget.glyphAfter;
  if (content.hasGlyph && glyphFirst) {
    content.glyph = {x, rect.top, x + glyphBox, rect.bottom};
    x += glyphBox + (content.hasLabel ? gap : 0);
  }
  if (content.hasLabel) {
    content.label = {x, rect.top, x + label, rect.bottom};
    x += label + (content.hasGlyph ? gap : 0);
  }
  if (content.hasGlyph && !glyphFirst) content.glyph = {x, rect.top, x + glyphBox, rect.bottom};
  return content;
}

SpinnerShape ShapeOfSpinner(const WidgetRect& rect, float phase) {
  SpinnerShape shape;
  const float width = rect.Width();
  shape.strokeWidth = width >= 18 ? 2.2f : 1.8f;
  shape.radius = std::max(width / 2 - shape.strokeWidth / 2 - 0.5f, 0.0f);
  shape.centerX = rect.left + width / 2;
  shape.centerY = rect.top + rect.Height() / 2;
  const float turn = phase - std::floor(phase);  // phases outside [0, 1) wrap
  shape.startAngle = turn * kTwoPi;
  shape.sweepAngle = kArcLength;
  return shape;
}

WidgetRect LinkUnderline(const Widget& widget) {
  const float y = widget.rect.top + 1.2f * widget.fontSize;
  return {widget.rect.left, y, widget.rect.right, y + 1};
}

WidgetRect FocusRingRect(const Widget& widget) {
  const WidgetRect& r = widget.rect;
  // Caption buttons touch the window's top and right edges: a ring around them would
  // be cut off there, so theirs runs inside.
  const float grow = widget.kind == kCaptionButtonWidget ? -2.0f : 2.0f;
  return {r.left - grow, r.top - grow, r.right + grow, r.bottom + grow};
}

MarkPlacement PlaceMark(const WidgetRect& rect, bool withMark) {
  constexpr float kNameGap = 8;
  MarkPlacement placement;
  if (!withMark) {
    placement.nameLeft = rect.left;
    return placement;
  }
  const float side = rect.Height();
  placement.square = {rect.left, rect.top, rect.left + side, rect.top + side};
  placement.nameLeft = rect.left + side + kNameGap;
  return placement;
}

}  // namespace corvane
