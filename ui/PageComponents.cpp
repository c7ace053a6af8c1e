/*
 * Builds the recurring pieces of a page on top of Page's Add functions, reading colours through
 * the builder's palette and sizes through its measurer. Button widths come from the measured label
 * text plus fixed padding, and AddButtonLines uses those widths to flow filled buttons into
 * wrapped rows. A notice is added as a rounded box, then either a spinner or a tone glyph, then
 * its text, in that order, so the text is the last widget and receives the live-region setting.
 */
#include "ui/PageComponents.h"

#include "i18n/Translate.h"

namespace corvane {
namespace {

struct ToneLook {
  int fill;
  int text;
  char16_t glyph;
  int glyphColor;  // -1: the text colour
};

// Unknown tone values fall through to the Info look.
ToneLook LookOf(NoticeTone tone) {
  switch (tone) {
    case NoticeTone::Error:
      return {kErrorFill, kErrorText, 0xE783, -1};
    case NoticeTone::Warning:
      return {kWarningFill, kWarningText, 0xE7BA, kWarningIcon};
    case NoticeTone::Success:
      return {kSuccessFill, kSuccessText, 0xE930, -1};
    case NoticeTone::Info:
    default:
      return {kInfoFill, kInfoText, kInfoGlyph, kLinkText};
  }
}

// A notice says what happened: it is read out when it appears, an error at once.
AccessibleLive AnnouncedAs(NoticeTone tone) {
  return tone == NoticeTone::Error ? AccessibleLive::Assertive : AccessibleLive::Polite;
}

// Room a glyph takes beside a label of `size`.
float GlyphRoom(char16_t glyph, float size) { return glyph != 0 ? size + 6 : 0; }

}  // namespace

float AddNotice(PageBuilder& builder, float x, float y, float width, std::string_view text, NoticeTone tone,
                bool busy) {
  const ToneLook look = LookOf(tone);
  // 29 DIPs of left inset for the glyph plus 10 on the right; a 300-wide notice wraps its text at
  // 261.
  const float textWidth = width - 39;
  const float textHeight = builder.measurer.MeasureTextHeight(text, 13, false, textWidth);
  // This leaves 7 DIPs above and below the text, which starts at y + 7.
  AddBox(builder.page, {x, y, x + width, y + textHeight + 14}, builder.palette.Color(look.fill), 6);
  const int textColor = builder.palette.Color(look.text);
  if (busy) {
    Widget& spinner = AddSpinner(builder.page, x + 10, y + 8, 13);
    // The spinner takes the notice text as its accessible name.
    spinner.access = {AccessibleRole::Busy, std::string(text)};
  } else {
    AddGlyph(builder.page, x + 10, y + 8, 13, look.glyph, 12,
             look.glyphColor < 0 ? textColor : builder.palette.Color(look.glyphColor));
  }
  AddWrappedText(builder.page, builder.measurer, x + 29, y + 7, textWidth, text, 13, false, textColor);
  // back() is the text widget that AddWrappedText just appended.
  builder.page.widgets.back().access.live = AnnouncedAs(tone);
  return textHeight + 14;
}

float TextButtonWidth(TextMeasurer& measurer, const TextButtonContent& content) {
  // A 40-DIP label at size 12 with a glyph gives 40 + 16 + 18 = 74.
  return measurer.MeasureTextWidth(content.text, content.size, content.bold, FontFamily::Text) + 16 +
         GlyphRoom(content.glyph, content.size);
}

Widget& AddTextButton(PageBuilder& builder, float x, float y, float height, const TextButtonContent& content) {
  const float width = TextButtonWidth(builder.measurer, content);
  Widget& button = AddWidget(builder.page, kButtonWidget, {x, y, x + width, y + height});
  button.buttonStyle = kPlainButton;
  button.access.role = AccessibleRole::Button;
  button.text = std::string(content.text);
  button.fontSize = content.size;
  button.bold = content.bold;
  button.glyph = content.glyph;
  // The colour is used as given, not looked up in the palette as filled buttons do.
  button.textColor = content.color;
  button.action = content.action;
  button.param = content.param;
  button.enabled = content.enabled;
  return button;
}

float FilledButtonWidth(TextMeasurer& measurer, const FilledButtonContent& content) {
  return measurer.MeasureTextWidth(content.text, content.size, content.bold, FontFamily::Text) + 28 +
         GlyphRoom(content.glyph, content.size);
}

Widget& AddFilledButton(PageBuilder& builder, WidgetRect rect, const FilledButtonContent& content) {
  Widget& button = AddWidget(builder.page, kButtonWidget, rect);
  button.buttonStyle = content.style;
  button.access.role = AccessibleRole::Button;
  button.text = std::string(content.text);
  button.fontSize = content.size;
  button.bold = content.bold;
  button.glyph = content.glyph;
  // Primary buttons sit on the accent fill, so they take the on-accent text colour; every other
  // style uses ink.
  button.textColor = builder.palette.Color(content.style == kPrimaryButton ? kTextOnAccent : kInk);
  button.action = content.action;
  button.param = content.param;
  button.enabled = content.enabled;
  return button;
}

float AddButtonLines(PageBuilder& builder, float left, float right, float y, float gap,
                     const std::vector<FilledButtonContent>& buttons) {
  constexpr float kHeight = 32;
  constexpr float kLineGap = 6;
  if (buttons.empty()) return y;
  float x = left;
  for (const FilledButtonContent& content : buttons) {
    const float width = FilledButtonWidth(builder.measurer, content);
    // x > left keeps the first button of a line in place even when it alone passes `right`. With
    // left 16, right 364, gap 8 and two 200-wide buttons, the second wraps to y + 38.
    if (x > left && x + width > right) {
      x = left;
      y += kHeight + kLineGap;
    }
    AddFilledButton(builder, {x, y, x + width, y + kHeight}, content);
    x += width + gap;
  }
  return y + kHeight;
}

Widget& AddSpinner(Page& page, float x, float y, float side) {
  return AddWidget(page, kSpinnerWidget, {x, y, x + side, y + side});
}

float AddSectionTitle(PageBuilder& builder, float y, float width) {
  return AddLineText(builder.page, 16, y, width, Translate("Illustrator"), 13, true, builder.palette.Color(kMuted));
}

}  // namespace corvane
