/*
 * Appends widgets and accessibility groups to a Page during layout. Each Add function goes through
 * AddWidget and then overrides the Widget defaults for its kind. The text helpers return the
 * height they used, so callers can stack rows. Groups record a half-open range of widget indices,
 * begin to end, which CloseGroup and DropGroupsFrom later adjust.
 */
#include "ui/Page.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// Line height of single-line text relative to its size.
constexpr double kLineHeightFactor = 1.36;
// Products such as 12.5 * 1.36 land a hair above a whole number in binary floating
// point; anything within this much of a whole DIP counts as that whole DIP.
constexpr double kRoundingSlack = 1e-4;

// For example size 13 gives 13 * 1.36 = 17.68, rounded up to 18 DIPs.
float LineHeight(float size) {
  return static_cast<float>(std::ceil(static_cast<double>(size) * kLineHeightFactor - kRoundingSlack));
}

Widget& AddTextWidget(Page& page, WidgetRect rect, std::string_view text, float size, bool bold, int color) {
  Widget& widget = AddWidget(page, kTextWidget, rect);
  widget.text = std::string(text);
  widget.fontSize = size;
  widget.bold = bold;
  widget.textColor = color;
  widget.access.role = AccessibleRole::Text;
  return widget;
}

}  // namespace

// The returned reference points into page.widgets and is valid only until the next widget is
// appended, because emplace_back may reallocate.
Widget& AddWidget(Page& page, int kind, WidgetRect rect) {
  Widget& widget = page.widgets.emplace_back();
  widget.kind = kind;
  widget.rect = rect;
  return widget;
}

Widget& AddCard(Page& page, WidgetRect rect, int fillColor, int borderColor) {
  Widget& widget = AddWidget(page, kCardWidget, rect);
  widget.fillColor = fillColor;
  widget.borderColor = borderColor;
  // The default border alpha is 0, which would leave the border colour unseen.
  widget.borderAlpha = 1;
  widget.radius = 8;
  return widget;
}

Widget& AddBox(Page& page, WidgetRect rect, int fillColor, float radius) {
  Widget& widget = AddWidget(page, kBoxWidget, rect);
  widget.fillColor = fillColor;
  widget.radius = radius;
  return widget;
}

Widget& AddRule(Page& page, float x, float y, float width, int dividerColor) {
  Widget& widget = AddWidget(page, kRuleWidget, {x, y, x + width, y + 1});
  widget.fillColor = dividerColor;
  return widget;
}

Widget& AddGlyph(Page& page, float x, float y, float side, char16_t glyph, float size, int color) {
  Widget& widget = AddWidget(page, kGlyphWidget, {x, y, x + side, y + side});
  widget.glyph = glyph;
  widget.fontSize = size;
  widget.fontFamily = FontFamily::Icon;
  widget.textColor = color;
  return widget;
}

float AddWrappedText(Page& page, TextMeasurer& measurer, float x, float y, float width, std::string_view text,
                     float size, bool bold, int color) {
  const float height = measurer.MeasureTextHeight(text, size, bold, width);
  AddTextWidget(page, {x, y, x + width, y + height}, text, size, bold, color);
  return height;
}

float AddLineText(Page& page, float x, float y, float width, std::string_view text, float size, bool bold, int color) {
  const float height = LineHeight(size);
  // The width is kept at least 1 because text drawing needs a box of at least 1 x 1.
  Widget& widget = AddTextWidget(page, {x, y, x + std::max(width, 1.0f), y + height}, text, size, bold, color);
  widget.singleLine = true;
  return height;
}

std::size_t OpenGroup(Page& page, AccessibleRole role, std::string_view name) {
  // begin and end both start at the current count, so a group that is never closed covers no
  // widgets.
  page.groups.push_back({role, std::string(name), page.widgets.size(), page.widgets.size()});
  return page.groups.size() - 1;
}

void CloseGroup(Page& page, std::size_t group) {
  // An unknown group number is ignored.
  if (group < page.groups.size()) page.groups[group].end = page.widgets.size();
}

void DropGroupsFrom(Page& page, std::size_t widget) {
  // Groups that opened before `widget` are kept with the end they had.
  std::erase_if(page.groups, [widget](const AccessibleGroup& group) { return group.begin >= widget; });
}

bool IsInteractive(const Widget& widget) {
  if (widget.action == 0 || !widget.enabled) return false;
  switch (widget.kind) {
    case kButtonWidget:
    case kLinkWidget:
    case kRoundButtonWidget:
    case kCaptionButtonWidget:
    case 13:  // the selection item of the pages, when they use one
      return true;
    default:
      return false;
  }
}

float FocusRingRadius(const Widget& widget) {
  if (widget.kind == kCaptionButtonWidget) return 0;
  if (widget.kind == kButtonWidget && widget.buttonStyle == kAreaButton) return widget.radius + 2;
  // Otherwise the ring follows a pill or circle shape: half the shorter side plus 2, e.g. 18 for a
  // 32 x 80 button.
  return std::min(widget.rect.Width(), widget.rect.Height()) / 2 + 2;
}

}  // namespace corvane
