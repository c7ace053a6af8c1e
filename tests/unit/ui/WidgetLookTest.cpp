#include <gtest/gtest.h>

#include "ui/WidgetAction.h"
#include "ui/WidgetLook.h"

namespace corvane {
namespace {

constexpr WidgetState kIdle{};
constexpr WidgetState kHovered{true, false};
constexpr WidgetState kPressed{true, true};

void ExpectInk(const Ink& ink, int color, float alpha, const char* what) {
  EXPECT_FLOAT_EQ(ink.alpha, alpha) << what;
  if (alpha > 0) {
    EXPECT_EQ(ink.color, color) << what;
  }
}

Widget Button(int style, bool enabled = true) {
  Widget widget;
  widget.kind = kButtonWidget;
  widget.rect = {200, 60, 290, 92};
  widget.buttonStyle = style;
  widget.enabled = enabled;
  widget.action = kCardAction;
  widget.textColor = 0x1A4BB5;
  return widget;
}

TEST(WidgetLook, StateIgnoresThePointerOnDisabledWidgets) {
  Widget widget = Button(kPrimaryButton);
  EXPECT_TRUE(StateOf(widget, 3, 3, -1).hovered);
  EXPECT_FALSE(StateOf(widget, 3, 3, -1).pressed);
  EXPECT_TRUE(StateOf(widget, 3, 3, 3).pressed);
  EXPECT_FALSE(StateOf(widget, 3, 4, 4).hovered);
  EXPECT_FALSE(StateOf(widget, -1, -1, -1).hovered);
  widget.enabled = false;
  EXPECT_FALSE(StateOf(widget, 3, 3, 3).hovered);
  EXPECT_FALSE(StateOf(widget, 3, 3, 3).pressed);
}

TEST(WidgetLook, ButtonsByStyleAndState) {
  const struct {
    const char* name;
    int style;
    bool enabled;
    bool danger;
    bool dark;
    WidgetState state;
    int fill;
    float fillAlpha;
    int border;
    float borderAlpha;
    int label;
  } cases[] = {
      {"primary", kPrimaryButton, true, false, false, kIdle, 0x1F5AD8, 1, 0, 0, 0xFFFFFF},
      {"primary hovered", kPrimaryButton, true, false, false, kHovered, 0x1A4FC0, 1, 0, 0, 0xFFFFFF},
      {"primary pressed", kPrimaryButton, true, false, false, kPressed, 0x163F9A, 1, 0, 0, 0xFFFFFF},
      {"primary disabled", kPrimaryButton, false, false, false, kIdle, 0xE6E8EE, 1, 0, 0, 0x7D8396},
      {"primary dark", kPrimaryButton, true, false, true, kIdle, 0x7AA5FF, 1, 0, 0, 0x0B1020},
      {"primary dark hovered", kPrimaryButton, true, false, true, kHovered, 0x8DB3FF, 1, 0, 0, 0x0B1020},
      {"primary dark disabled", kPrimaryButton, false, false, true, kIdle, 0x2C2F38, 1, 0, 0, 0x7A7F8F},
      {"secondary", kSecondaryButton, true, false, false, kIdle, 0xFFFFFF, 1, 0xD9DCE5, 1, 0x1F2231},
      {"secondary hovered", kSecondaryButton, true, false, false, kHovered, 0xF7F8FB, 1, 0xD9DCE5, 1, 0x1F2231},
      {"secondary pressed", kSecondaryButton, true, false, false, kPressed, 0xEEF0F5, 1, 0xD9DCE5, 1, 0x1F2231},
      {"secondary danger", kSecondaryButton, true, true, false, kIdle, 0xFFFFFF, 1, 0xD9DCE5, 1, 0xB42318},
      {"secondary disabled has no border", kSecondaryButton, false, true, false, kIdle, 0xE6E8EE, 1, 0, 0, 0x7D8396},
      {"secondary dark", kSecondaryButton, true, false, true, kIdle, 0x2E313B, 1, 0x434754, 1, 0xF1F2F6},
      {"plain", kPlainButton, true, false, false, kIdle, 0, 0, 0, 0, 0x1A4BB5},
      {"plain hovered", kPlainButton, true, false, false, kHovered, 0x1F2231, 0.06f, 0, 0, 0x1A4BB5},
      {"plain pressed", kPlainButton, true, false, false, kPressed, 0x1F2231, 0.11f, 0, 0, 0x1A4BB5},
      {"plain dark pressed", kPlainButton, true, false, true, kPressed, 0xFFFFFF, 0.12f, 0, 0, 0x1A4BB5},
      {"plain disabled", kPlainButton, false, false, false, kIdle, 0, 0, 0, 0, 0x7D8396},
      {"solid", kSolidButton, true, false, false, kIdle, 0x1F2231, 1, 0, 0, 0xFFFFFF},
      {"solid hovered", kSolidButton, true, false, false, kHovered, 0x1F2231, 0.88f, 0, 0, 0xFFFFFF},
      {"solid pressed", kSolidButton, true, false, false, kPressed, 0x1F2231, 0.78f, 0, 0, 0xFFFFFF},
      {"solid dark", kSolidButton, true, false, true, kIdle, 0xF1F2F6, 1, 0, 0, 0x262932},
      {"solid disabled", kSolidButton, false, false, false, kIdle, 0xE6E8EE, 1, 0, 0, 0x7D8396},
      {"unknown style draws as secondary", 9, true, false, false, kIdle, 0xFFFFFF, 1, 0xD9DCE5, 1, 0x1F2231},
  };
  for (const auto& c : cases) {
    Widget widget = Button(c.style, c.enabled);
    widget.danger = c.danger;
    const ButtonLook look = LookOfButton(widget, c.dark, c.state);
    ExpectInk(look.fill, c.fill, c.fillAlpha, c.name);
    ExpectInk(look.border, c.border, c.borderAlpha, c.name);
    ExpectInk(look.label, c.label, 1, c.name);
    EXPECT_TRUE(look.drawsContent) << c.name;
    EXPECT_FLOAT_EQ(look.radius, 16) << c.name;  // a pill: half of the 32-DIP height
    EXPECT_FLOAT_EQ(look.borderRadius, 15.5f) << c.name;
  }
}

TEST(WidgetLook, AreaButtonIsATintWithItsOwnRadiusAndNoContent) {
  Widget widget = Button(kAreaButton);
  widget.radius = 7;
  const ButtonLook idle = LookOfButton(widget, false, kIdle);
  EXPECT_FALSE(idle.fill.Visible());
  EXPECT_FALSE(idle.drawsContent);
  EXPECT_FALSE(idle.label.Visible());
  EXPECT_FLOAT_EQ(idle.radius, 7);
  ExpectInk(LookOfButton(widget, false, kHovered).fill, 0x1F2231, 0.06f, "hovered");
  ExpectInk(LookOfButton(widget, true, kHovered).fill, 0xFFFFFF, 0.07f, "dark hovered");
}

TEST(WidgetLook, Links) {
  Widget link;
  link.kind = kLinkWidget;
  ExpectInk(LookOfLink(link, false, kIdle).text, 0x1F5AD8, 1, "idle");
  EXPECT_FALSE(LookOfLink(link, false, kIdle).underline);
  EXPECT_TRUE(LookOfLink(link, false, kHovered).underline);
  ExpectInk(LookOfLink(link, false, kPressed).text, 0x1F5AD8, 0.6f, "pressed");
  ExpectInk(LookOfLink(link, true, kIdle).text, 0x7AA5FF, 1, "dark");
  link.enabled = false;
  ExpectInk(LookOfLink(link, false, kIdle).text, 0x7D8396, 1, "disabled");
}

TEST(WidgetLook, CaptionButtons) {
  Widget close;
  close.kind = kCaptionButtonWidget;
  close.action = kCloseWindow;
  Widget minimize = close;
  minimize.action = kMinimize;
  const struct {
    const char* name;
    const Widget& widget;
    bool dark;
    WidgetState state;
    int fill;
    float fillAlpha;
    int glyph;
  } cases[] = {
      {"close idle", close, false, kIdle, 0, 0, 0x1F2231},
      {"close hovered", close, false, kHovered, 0xC42B1C, 1, 0xFFFFFF},
      {"close pressed", close, false, kPressed, 0xC42B1C, 0.85f, 0xFFFFFF},
      {"close dark hovered", close, true, kHovered, 0xC42B1C, 1, 0xFFFFFF},
      {"close dark idle", close, true, kIdle, 0, 0, 0xF1F2F6},
      {"minimise hovered", minimize, false, kHovered, 0x1F2231, 0.06f, 0x1F2231},
      {"minimise pressed", minimize, false, kPressed, 0x1F2231, 0.11f, 0x1F2231},
      {"minimise dark hovered", minimize, true, kHovered, 0xFFFFFF, 0.07f, 0xF1F2F6},
  };
  for (const auto& c : cases) {
    const CaptionLook look = LookOfCaptionButton(c.widget, c.dark, c.state);
    ExpectInk(look.fill, c.fill, c.fillAlpha, c.name);
    ExpectInk(look.glyph, c.glyph, 1, c.name);
  }
}

TEST(WidgetLook, RoundButtonTint) {
  EXPECT_FALSE(RoundButtonTint(false, kIdle).Visible());
  ExpectInk(RoundButtonTint(false, kHovered), 0x1F2231, 0.06f, "hovered");
  ExpectInk(RoundButtonTint(false, kPressed), 0x1F2231, 0.11f, "pressed");
  ExpectInk(RoundButtonTint(true, kHovered), 0xFFFFFF, 0.07f, "dark hovered");
}

TEST(WidgetLook, BoxesAndCards) {
  const struct {
    const char* name;
    int kind;
    float radius;
    float fillAlpha;
    float borderAlpha;
    float expectedRadius;
    float expectedBorderRadius;
  } cases[] = {
      {"card keeps radius 8", kCardWidget, 0, 1, 1, 8, 7.5f},
      {"box", kBoxWidget, 6, 1, 0, 6, 5.5f},
      {"box with a tiny radius", kBoxWidget, 0.3f, 0.5f, 1, 0.3f, 0},
      {"translucent box without fill", kBoxWidget, 6, 0, 0.4f, 6, 5.5f},
      {"kind without a look of its own", 7, 4, 1, 0, 4, 3.5f},
  };
  for (const auto& c : cases) {
    Widget widget;
    widget.kind = c.kind;
    widget.radius = c.radius;
    widget.fillColor = 0xEEF2FB;
    widget.fillAlpha = c.fillAlpha;
    widget.borderColor = 0xB9BECB;
    widget.borderAlpha = c.borderAlpha;
    const BoxLook look = LookOfBox(widget);
    ExpectInk(look.fill, 0xEEF2FB, c.fillAlpha, c.name);
    ExpectInk(look.border, 0xB9BECB, c.borderAlpha, c.name);
    EXPECT_FLOAT_EQ(look.radius, c.expectedRadius) << c.name;
    EXPECT_FLOAT_EQ(look.borderRadius, c.expectedBorderRadius) << c.name;
  }
}

}  // namespace
}  // namespace corvane
