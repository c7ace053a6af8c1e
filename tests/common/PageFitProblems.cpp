#include "tests/common/PageFitProblems.h"

#include <cstdio>

#include "ui/WidgetGeometry.h"

namespace corvane::testing {
namespace {

// Rounding in the layout and in the measurer's metrics stays within this much.
constexpr float kSlack = 0.5f;

// What the user reads or clicks; boxes, cards and rules lie under it on purpose.
bool IsContent(const Widget& widget) {
  switch (widget.kind) {
    case kTextWidget:
    case kLinkWidget:
    case kRoundButtonWidget:
    case kFileIconWidget:
    case kMarkWidget:
    case kSpinnerWidget:
    case kGlyphWidget:
    case kCaptionButtonWidget:
      return true;
    case kButtonWidget:
      return widget.buttonStyle != kAreaButton;  // a selection area lies under its row
    default:
      return false;
  }
}

bool IsContainer(const Widget& widget) { return widget.kind == kCardWidget || widget.kind == kBoxWidget; }

bool Overlap(const WidgetRect& a, const WidgetRect& b) {
  return a.left + kSlack < b.right && b.left + kSlack < a.right && a.top + kSlack < b.bottom &&
         b.top + kSlack < a.bottom;
}

bool Inside(const WidgetRect& inner, const WidgetRect& outer) {
  return inner.left + kSlack >= outer.left && inner.right <= outer.right + kSlack && inner.top + kSlack >= outer.top &&
         inner.bottom <= outer.bottom + kSlack;
}

bool StartsInside(const WidgetRect& inner, const WidgetRect& outer) {
  return inner.left >= outer.left && inner.left < outer.right && inner.top >= outer.top && inner.top < outer.bottom;
}

void CheckText(const Widget& widget, TextMeasurer& measurer, std::vector<std::string>& problems) {
  if (widget.text.empty()) return;
  const float width = measurer.MeasureTextWidth(widget.text, widget.fontSize, widget.bold, FontFamily::Text);
  if (widget.kind == kButtonWidget) {
    const ButtonContent content = PlaceButtonContent(widget, width);
    if (content.label.Width() + kSlack < width) problems.push_back("label cut short: " + DescribeWidget(widget));
    return;
  }
  if (widget.kind != kTextWidget) return;
  if (widget.singleLine || widget.centered) {
    if (width > widget.rect.Width() + kSlack) problems.push_back("cut short: " + DescribeWidget(widget));
    return;
  }
  const float height = measurer.MeasureTextHeight(widget.text, widget.fontSize, widget.bold, widget.rect.Width());
  if (height > widget.rect.Height() + kSlack) problems.push_back("taller than its box: " + DescribeWidget(widget));
}

}  // namespace

std::string DescribeWidget(const Widget& widget) {
  char place[96];
  std::snprintf(place, sizeof place, " at (%.0f, %.0f)-(%.0f, %.0f)", static_cast<double>(widget.rect.left),
                static_cast<double>(widget.rect.top), static_cast<double>(widget.rect.right),
                static_cast<double>(widget.rect.bottom));
  const std::string what = !widget.text.empty()      ? "\"" + widget.text + "\""
                           : !widget.tooltip.empty() ? "[" + widget.tooltip + "]"
                                                     : "kind " + std::to_string(widget.kind);
  return what + place;
}

std::vector<std::string> PageFitProblems(const Page& page, TextMeasurer& measurer) {
  std::vector<std::string> problems;
  const std::vector<Widget>& widgets = page.widgets;
  for (std::size_t a = 0; a < widgets.size(); ++a) {
    const Widget& widget = widgets[a];
    if (widget.rect.left < -kSlack || widget.rect.right > page.width + kSlack) {
      problems.push_back("past the window: " + DescribeWidget(widget));
    }
    if (!IsContent(widget)) continue;
    CheckText(widget, measurer, problems);
    for (const Widget& container : widgets) {
      if (IsContainer(container) && StartsInside(widget.rect, container.rect) && !Inside(widget.rect, container.rect)) {
        problems.push_back("past its box " + DescribeWidget(container) + ": " + DescribeWidget(widget));
      }
    }
    for (std::size_t b = a + 1; b < widgets.size(); ++b) {
      const Widget& other = widgets[b];
      if (!IsContent(other) || !Overlap(widget.rect, other.rect)) continue;
      // A spinner inside a button tells that the button's work is under way.
      if (other.kind == kSpinnerWidget && widget.kind == kButtonWidget && Inside(other.rect, widget.rect)) continue;
      problems.push_back("over each other: " + DescribeWidget(widget) + " and " + DescribeWidget(other));
    }
  }
  return problems;
}

}  // namespace corvane::testing
