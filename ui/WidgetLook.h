// The colours of each widget kind in each state, in either palette. Portable and pure:
// the painter asks here what to draw and only knows how. UI thread or tests.
#pragma once

#include "ui/Page.h"

namespace corvane {

// A colour at an alpha; an alpha of 0 means "draw nothing".
struct Ink {
  int color = 0;
  float alpha = 0;
  bool Visible() const { return alpha > 0; }
};

// What the pointer does to a widget. Disabled widgets are never hovered nor pressed.
struct WidgetState {
  bool hovered = false;
  bool pressed = false;
};

// The state of widget `index` given the window's hovered and pressed indices (-1 for none).
WidgetState StateOf(const Widget& widget, int index, int hovered, int pressed);

// Boxes, cards, rules and every kind without a look of its own: the fill, the 1-DIP
// border and their corner radii (the border runs half a DIP inside the edge).
struct BoxLook {
  Ink fill;
  Ink border;
  float radius = 0;
  float borderRadius = 0;
};
BoxLook LookOfBox(const Widget& widget);

// Buttons (kind 2) by style: fill, 1-DIP border, label and glyph colour, corner radius.
struct ButtonLook {
  Ink fill;
  Ink border;
  Ink label;
  float radius = 0;
  float borderRadius = 0;
  bool drawsContent = true;  // the area style draws neither label nor glyph
};
ButtonLook LookOfButton(const Widget& widget, bool dark, WidgetState state);

// Links (kind 3): the text colour and whether the hover underline shows.
struct LinkLook {
  Ink text;
  bool underline = false;
};
LinkLook LookOfLink(const Widget& widget, bool dark, WidgetState state);

// Round buttons (kind 4): the tint circle behind the glyph, invisible when idle.
Ink RoundButtonTint(bool dark, WidgetState state);

// Caption buttons (kind 12): the square fill and the glyph colour.
struct CaptionLook {
  Ink fill;
  Ink glyph;
};
CaptionLook LookOfCaptionButton(const Widget& widget, bool dark, WidgetState state);

// The two ends of the product name's horizontal gradient.
struct NameGradient {
  int from = 0;
  int to = 0;
};
NameGradient ProductNameGradient(bool dark);

}  // namespace corvane
