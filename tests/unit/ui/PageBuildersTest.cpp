/*
 * Checks the page builder helpers. Each Add… call appends one Widget to page.widgets in call
 * order, sets its kind, rectangle and style, and leaves every other field at the defaults the
 * first test lists. AddWrappedText asks a TextMeasurer for the height at the given width, so
 * FakeMeasurer records each question and answers from character counts. AddLineText needs no
 * measurer and derives its height from the font size alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Page.h"

namespace corvane {
namespace {

// Answers a height of 10 DIPs per started 100 DIPs of text width and remembers what it was asked.
class FakeMeasurer : public TextMeasurer {
 public:
  // Half the font size per character, so 40 characters at 13 DIPs measure 260.
  float MeasureTextWidth(std::string_view text, float size, bool, FontFamily) override {
    return static_cast<float>(text.size()) * size / 2;
  }
  float MeasureTextHeight(std::string_view text, float size, bool bold, float width) override {
    asked.push_back({std::string(text), size, bold, width});
    // Lines are counted by truncating the ratio and adding one. A text exactly 200 wide at width
    // 100 therefore counts as three lines, not two.
    const float lines = MeasureTextWidth(text, size, bold, FontFamily::Text) / width;
    return 10 * static_cast<float>(static_cast<int>(lines) + 1);
  }

  // Each call's arguments, kept in call order, so tests can check what a builder passed on.
  struct Question {
    std::string text;
    float size;
    bool bold;
    float width;
  };
  std::vector<Question> asked;
};

void ExpectRect(const WidgetRect& rect, float left, float top, float right, float bottom) {
  EXPECT_FLOAT_EQ(rect.left, left);
  EXPECT_FLOAT_EQ(rect.top, top);
  EXPECT_FLOAT_EQ(rect.right, right);
  EXPECT_FLOAT_EQ(rect.bottom, bottom);
}

TEST(PageBuilders, NewWidgetHasTheDefaults) {
  Page page;
  // The returned reference must be the stored widget itself, not a copy, so callers can adjust it
  // in place.
  Widget& widget = AddWidget(page, kLinkWidget, {1, 2, 3, 4});
  ASSERT_EQ(page.widgets.size(), 1u);
  EXPECT_EQ(&widget, &page.widgets.back());
  EXPECT_EQ(widget.kind, kLinkWidget);
  ExpectRect(widget.rect, 1, 2, 3, 4);
  EXPECT_TRUE(widget.text.empty());
  EXPECT_FLOAT_EQ(widget.fontSize, 13);
  EXPECT_FALSE(widget.bold);
  EXPECT_EQ(widget.fontFamily, FontFamily::Text);
  EXPECT_FALSE(widget.centered);
  EXPECT_FALSE(widget.singleLine);
  EXPECT_EQ(widget.textColor, 0x1F2231);
  EXPECT_FLOAT_EQ(widget.textAlpha, 1);
  EXPECT_EQ(widget.fillColor, 0xFFFFFF);
  EXPECT_FLOAT_EQ(widget.fillAlpha, 1);
  EXPECT_EQ(widget.borderColor, 0);
  EXPECT_FLOAT_EQ(widget.borderAlpha, 0);
  EXPECT_FLOAT_EQ(widget.radius, 0);
  EXPECT_EQ(widget.buttonStyle, kSecondaryButton);
  EXPECT_EQ(widget.action, 0);
  EXPECT_EQ(widget.param, -1);
  EXPECT_TRUE(widget.enabled);
  EXPECT_FALSE(widget.danger);
  EXPECT_EQ(widget.glyph, 0);
  EXPECT_FALSE(widget.glyphAfter);
  EXPECT_TRUE(widget.iconPath.empty());
  EXPECT_TRUE(widget.tooltip.empty());
}

TEST(PageBuilders, ShapesKeepTheirOrderAndSettings) {
  Page page;
  // A card takes a border colour and gets an opaque border with a fixed radius of 8. A box takes
  // its own radius and gets no border.
  AddCard(page, {12, 60, 368, 200}, 0xFFFFFF, 0xE1E4EC);
  AddBox(page, {16, 64, 364, 100}, 0xEEF2FB, 6);
  // A rule is given left, top, right and colour, and its height is fixed at 1, so a top of 300
  // gives a bottom of 301.
  AddRule(page, 0, 300, 380, 0xECEEF3);
  // The glyph's rectangle is a square of the third argument (13), independent of the font size 12:
  // 16 + 13 = 29 and 310 + 13 = 323.
  AddGlyph(page, 16, 310, 13, u'\xE946', 12, 0x1F5AD8);
  ASSERT_EQ(page.widgets.size(), 4u);

  const Widget& card = page.widgets[0];
  EXPECT_EQ(card.kind, kCardWidget);
  EXPECT_EQ(card.fillColor, 0xFFFFFF);
  EXPECT_EQ(card.borderColor, 0xE1E4EC);
  EXPECT_FLOAT_EQ(card.borderAlpha, 1);
  EXPECT_FLOAT_EQ(card.radius, 8);

  const Widget& box = page.widgets[1];
  EXPECT_EQ(box.kind, kBoxWidget);
  EXPECT_EQ(box.fillColor, 0xEEF2FB);
  EXPECT_FLOAT_EQ(box.radius, 6);
  EXPECT_FLOAT_EQ(box.borderAlpha, 0);

  const Widget& rule = page.widgets[2];
  EXPECT_EQ(rule.kind, kRuleWidget);
  ExpectRect(rule.rect, 0, 300, 380, 301);
  EXPECT_EQ(rule.fillColor, 0xECEEF3);

  const Widget& glyph = page.widgets[3];
  EXPECT_EQ(glyph.kind, kGlyphWidget);
  ExpectRect(glyph.rect, 16, 310, 29, 323);
  EXPECT_EQ(glyph.glyph, u'\xE946');
  EXPECT_FLOAT_EQ(glyph.fontSize, 12);
  EXPECT_EQ(glyph.fontFamily, FontFamily::Icon);
  EXPECT_EQ(glyph.textColor, 0x1F5AD8);
}

TEST(PageBuilders, WrappedTextTakesTheMeasuredHeight) {
  Page page;
  FakeMeasurer measurer;
  // 40 characters at 13 DIPs measure 260 DIPs: three lines of 100.
  const std::string text(40, 'x');
  // The returned height also sets the rectangle's bottom, 400 + 30 = 430. Its right edge is 35 +
  // 100 = 135.
  const float height = AddWrappedText(page, measurer, 35, 400, 100, text, 13, true, 0x5B6072);
  EXPECT_FLOAT_EQ(height, 30);
  // Exactly one measure call, passing the text, size, bold flag and width unchanged.
  ASSERT_EQ(measurer.asked.size(), 1u);
  EXPECT_EQ(measurer.asked[0].text, text);
  EXPECT_FLOAT_EQ(measurer.asked[0].size, 13);
  EXPECT_TRUE(measurer.asked[0].bold);
  EXPECT_FLOAT_EQ(measurer.asked[0].width, 100);

  ASSERT_EQ(page.widgets.size(), 1u);
  const Widget& widget = page.widgets[0];
  EXPECT_EQ(widget.kind, kTextWidget);
  ExpectRect(widget.rect, 35, 400, 135, 430);
  EXPECT_EQ(widget.text, text);
  EXPECT_TRUE(widget.bold);
  EXPECT_EQ(widget.textColor, 0x5B6072);
  EXPECT_FALSE(widget.singleLine);
}

TEST(PageBuilders, LineTextHeightIsSizeTimesOnePointThreeSixRoundedUp) {
  const struct {
    float size;
    float height;
  } cases[] = {
      {11, 15},    // 14.96
      {12, 17},    // 16.32
      {12.5, 17},  // exactly 17: no extra DIP from floating-point noise
      {13, 18},    // 17.68
      {14, 20},    // 19.04
      {17, 24},    // 23.12
      {25, 34},    // exactly 34
  };
  // Each size gets a fresh page, so widgets[0] is always the widget just added. Its right edge is
  // 16 + 160 = 176.
  for (const auto& c : cases) {
    Page page;
    EXPECT_FLOAT_EQ(AddLineText(page, 16, 52, 160, "Illustrator", c.size, true, 0x5B6072), c.height) << c.size;
    ASSERT_EQ(page.widgets.size(), 1u);
    const Widget& widget = page.widgets[0];
    ExpectRect(widget.rect, 16, 52, 176, 52 + c.height);
    EXPECT_TRUE(widget.singleLine);
    EXPECT_TRUE(widget.bold);
    EXPECT_FLOAT_EQ(widget.fontSize, c.size);
  }
}

TEST(PageBuilders, LineTextIsAtLeastOneWide) {
  // Widths below 1, including 0 and negatives, are raised to 1; a width such as 1.5 is kept as
  // given.
  for (float width : {0.0f, -20.0f, 0.5f}) {
    Page page;
    AddLineText(page, 10, 0, width, "x", 12, false, 0);
    EXPECT_FLOAT_EQ(page.widgets[0].rect.Width(), 1) << width;
  }
  Page page;
  AddLineText(page, 10, 0, 1.5f, "x", 12, false, 0);
  EXPECT_FLOAT_EQ(page.widgets[0].rect.Width(), 1.5f);
}

}  // namespace
}  // namespace corvane
