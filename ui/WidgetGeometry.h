// Where the parts of a widget go inside its rectangle: button label and glyph, the
// spinner's track and arc, the link underline, the focus ring, the mark's name.
// Portable and pure, in DIPs. UI thread or tests.
#pragma once

#include "ui/Page.h"

namespace corvane {

// A button's glyph box and label box, centred together in the button.
struct ButtonContent {
  bool hasGlyph = false;
  bool hasLabel = false;
  WidgetRect glyph;
  WidgetRect label;
};
// `labelWidth` is the label's measured width on one line; it is cut to what fits.
ButtonContent PlaceButtonContent(const Widget& widget, float labelWidth);

// The spinner: a track circle and an arc over it, angles in radians clockwise from
// the positive x axis (y grows downwards).
struct SpinnerShape {
  float centerX = 0;
  float centerY = 0;
  float radius = 0;
  float strokeWidth = 0;
  float startAngle = 0;
  float sweepAngle = 0;
};
SpinnerShape ShapeOfSpinner(const WidgetRect& rect, float phase);

// The 1-DIP hover underline of a link.
WidgetRect LinkUnderline(const Widget& widget);

// The rectangle the 2-DIP focus ring is centred on: 2 DIPs around the widget, 2 DIPs
// inside a caption button.
WidgetRect FocusRingRect(const Widget& widget);

// The mark widget: the square the product mark fills (empty when no mark is drawn)
// and the left edge of the product name.
struct MarkPlacement {
  WidgetRect square;
  float nameLeft = 0;
};
MarkPlacement PlaceMark(const WidgetRect& rect, bool withMark);

}  // namespace corvane
