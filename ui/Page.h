// The retained result of one layout pass: a flat list of widgets with rectangles in
// device-independent pixels (DIPs, 1/96 inch). Painting, hit testing, keyboard focus,
// tooltips and the action dispatch all walk the same list. Portable; UI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/WidgetAccess.h"

namespace corvane {

enum WidgetKind : int {
  kCardWidget = 0,
  kTextWidget = 1,
  kButtonWidget = 2,
  kLinkWidget = 3,
  kRoundButtonWidget = 4,
  kFileIconWidget = 5,
  kMarkWidget = 6,
  kSpinnerWidget = 8,
  kRuleWidget = 9,
  kBoxWidget = 10,
  kGlyphWidget = 11,
  kCaptionButtonWidget = 12,
};

enum ButtonStyle : int { kPrimaryButton = 0, kSecondaryButton = 1, kPlainButton = 2, kAreaButton = 3, kSolidButton = 4 };

enum class FontFamily : std::uint8_t { Text = 0, Icon = 1 };

struct WidgetRect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
};

struct Widget {
  int kind = kTextWidget;
  WidgetRect rect;
  std::string text;  // already translated
  float fontSize = 13;
  bool bold = false;
  FontFamily fontFamily = FontFamily::Text;
  bool centered = false;
  bool singleLine = false;
  int textColor = 0x1F2231;
  float textAlpha = 1;
  int fillColor = 0xFFFFFF;
  float fillAlpha = 1;
  int borderColor = 0;
  float borderAlpha = 0;
  float radius = 0;
  int buttonStyle = kSecondaryButton;
  int action = 0;  // a WidgetAction; 0 = not clickable
  int param = -1;
  std::string key;  // the installation a card's widget belongs to; empty otherwise
  bool enabled = true;
  bool danger = false;
  char16_t glyph = 0;  // an icon-font character; 0 for none
  bool glyphAfter = false;
  std::u16string iconPath;
  std::string tooltip;  // already translated; none when empty
  WidgetAccess access;  // what assistive technology is told it is
};

// What names a widget across layouts: its action and the installation it belongs to
// (or its param, for widgets of no installation). Card positions change with every
// rebuild; keys do not.
struct WidgetIdentity {
  int action = 0;
  int param = -1;
  std::string key;

  friend bool operator==(const WidgetIdentity&, const WidgetIdentity&) = default;
};

[[nodiscard]] inline WidgetIdentity IdentityOf(const Widget& widget) {
  return {widget.action, widget.param, widget.key};
}

struct Page {
  float width = 380;
  float height = 0;
  bool dark = false;
  std::vector<Widget> widgets;  // later widgets paint over earlier ones
  std::vector<AccessibleGroup> groups;  // in the order they open
  int scrollOffset = 0;
  bool moreBelow = false;
};

// Text measuring, provided by the renderer (DirectWrite) and by fakes in tests.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width on one line, trailing blanks included, rounded up to a whole DIP; 0 without a text format.
  virtual float MeasureTextWidth(std::string_view text, float size, bool bold, FontFamily family) = 0;
  // Height wrapped at `width` (at least 1), rounded up; an empty text measures as one blank;
  // size * 1.33 without a text format.
  virtual float MeasureTextHeight(std::string_view text, float size, bool bold, float width) = 0;
};

// Appends a widget of `kind` with the defaults and returns it for further setting.
Widget& AddWidget(Page& page, int kind, WidgetRect rect);
Widget& AddCard(Page& page, WidgetRect rect, int fillColor, int borderColor);
Widget& AddBox(Page& page, WidgetRect rect, int fillColor, float radius);
Widget& AddRule(Page& page, float x, float y, float width, int dividerColor);
Widget& AddGlyph(Page& page, float x, float y, float side, char16_t glyph, float size, int color);
// Both return the height of the text widget they append.
float AddWrappedText(Page& page, TextMeasurer& measurer, float x, float y, float width, std::string_view text,
                     float size, bool bold, int color);
float AddLineText(Page& page, float x, float y, float width, std::string_view text, float size, bool bold, int color);

// Opens a container at the next widget; returns its number for CloseGroup.
std::size_t OpenGroup(Page& page, AccessibleRole role, std::string_view name);
// Ends the container after the last widget added so far.
void CloseGroup(Page& page, std::size_t group);
// Forgets the containers that open at or after `widget`, when the widgets from there
// on are taken out again.
void DropGroupsFrom(Page& page, std::size_t widget);

// An item can be hovered, pressed, focused and activated.
bool IsInteractive(const Widget& widget);
// Corner radius of the focus ring drawn around a focused widget.
float FocusRingRadius(const Widget& widget);

}  // namespace corvane
