#include <gtest/gtest.h>

#include <string>

#include "ui/WidgetGeometry.h"

namespace corvane {
namespace {

TEST(WidgetGeometry, ButtonContentIsCentredAndTheLabelCutToFit) {
  const struct {
    const char* name;
    float width;  // of the button, from x 100
    const char* text;
    char16_t glyph;
    bool glyphAfter;
    float labelWidth;  // measured
    bool hasLabel;
    float labelLeft, labelRight;
    float glyphLeft, glyphRight;  // meaningful with a glyph
  } cases[] = {
      // 13-DIP glyph: a box of 15; gap 6.
      {"label only", 100, "Install", 0, false, 40, true, 130, 170, 0, 0},
      {"glyph before", 100, "Update all", u'\xE74A', false, 40, true, 140.5f, 180.5f, 119.5f, 134.5f},
      {"glyph after", 100, "Update all", u'\xE74A', true, 40, true, 119.5f, 159.5f, 165.5f, 180.5f},
      {"glyph only, no gap", 26, "", u'\xE72C', false, 0, false, 0, 0, 105.5f, 120.5f},
      {"long label is cut", 100, "A very long label", 0, false, 300, true, 104, 196, 0, 0},
      // 100 - 8 - 15 - 6 = 71 for the label.
      {"long label beside a glyph", 100, "A very long label", u'\xE72C', false, 300, true, 125, 196, 104, 119},
      {"no room at all", 10, "Label", u'\xE72C', false, 30, false, 0, 0, 97.5f, 112.5f},
  };
  for (const auto& c : cases) {
    Widget widget;
    widget.kind = kButtonWidget;
    widget.rect = {100, 20, 100 + c.width, 52};
    widget.text = c.text;
    widget.glyph = c.glyph;
    widget.glyphAfter = c.glyphAfter;
    const ButtonContent content = PlaceButtonContent(widget, c.labelWidth);
    EXPECT_EQ(content.hasLabel, c.hasLabel) << c.name;
    EXPECT_EQ(content.hasGlyph, c.glyph != 0) << c.name;
    if (c.hasLabel) {
      EXPECT_FLOAT_EQ(content.label.left, c.labelLeft) << c.name;
      EXPECT_FLOAT_EQ(content.label.right, c.labelRight) << c.name;
      EXPECT_FLOAT_EQ(content.label.top, 20) << c.name;
      EXPECT_FLOAT_EQ(content.label.bottom, 52) << c.name;
    }
    if (c.glyph != 0) {
      EXPECT_FLOAT_EQ(content.glyph.left, c.glyphLeft) << c.name;
      EXPECT_FLOAT_EQ(content.glyph.right, c.glyphRight) << c.name;
    }
  }
}

TEST(WidgetGeometry, SpinnerStrokeRadiusAndArc) {
  const struct {
    WidgetRect rect;
    float phase;
    float stroke;
    float radius;
    float centerX;
    float startAngle;
  } cases[] = {
      {{16, 10, 30, 24}, 0, 1.8f, 5.6f, 23, 0},           // 14 wide
      {{0, 0, 12, 12}, 0.25f, 1.8f, 4.6f, 6, 1.5707964f},  // 12 wide, a quarter turn
      {{0, 0, 18, 18}, 0.5f, 2.2f, 7.4f, 9, 3.1415927f},   // 18 wide: the thick stroke
      {{0, 0, 24, 24}, 1.25f, 2.2f, 10.4f, 12, 1.5707964f},  // phases wrap
  };
  for (const auto& c : cases) {
    const SpinnerShape shape = ShapeOfSpinner(c.rect, c.phase);
    EXPECT_FLOAT_EQ(shape.strokeWidth, c.stroke);
    EXPECT_FLOAT_EQ(shape.radius, c.radius);
    EXPECT_FLOAT_EQ(shape.centerX, c.centerX);
    EXPECT_FLOAT_EQ(shape.startAngle, c.startAngle);
    EXPECT_FLOAT_EQ(shape.sweepAngle, 1.7f);
  }
}

TEST(WidgetGeometry, UnderlineFocusRingAndMark) {
  Widget link;
  link.rect = {16, 100, 116, 117};
  link.fontSize = 12;
  const WidgetRect underline = LinkUnderline(link);
  EXPECT_FLOAT_EQ(underline.left, 16);
  EXPECT_FLOAT_EQ(underline.right, 116);
  EXPECT_FLOAT_EQ(underline.top, 114.4f);
  EXPECT_FLOAT_EQ(underline.Height(), 1);

  const WidgetRect ring = FocusRingRect(link);
  EXPECT_FLOAT_EQ(ring.left, 14);
  EXPECT_FLOAT_EQ(ring.top, 98);
  EXPECT_FLOAT_EQ(ring.right, 118);
  EXPECT_FLOAT_EQ(ring.bottom, 119);
  // The close button sits in the window's top right corner: its ring stays inside.
  Widget close;
  close.kind = kCaptionButtonWidget;
  close.rect = {334, 0, 380, 40};
  const WidgetRect inside = FocusRingRect(close);
  EXPECT_FLOAT_EQ(inside.left, 336);
  EXPECT_FLOAT_EQ(inside.top, 2);
  EXPECT_FLOAT_EQ(inside.right, 378);
  EXPECT_FLOAT_EQ(inside.bottom, 38);

  const MarkPlacement withMark = PlaceMark({12, 8, 144, 32}, true);
  EXPECT_FLOAT_EQ(withMark.square.left, 12);
  EXPECT_FLOAT_EQ(withMark.square.right, 36);
  EXPECT_FLOAT_EQ(withMark.square.bottom, 32);
  EXPECT_FLOAT_EQ(withMark.nameLeft, 44);
  const MarkPlacement without = PlaceMark({12, 8, 144, 32}, false);
  EXPECT_FLOAT_EQ(without.nameLeft, 12);
  EXPECT_FLOAT_EQ(without.square.Width(), 0);
}

}  // namespace
}  // namespace corvane
