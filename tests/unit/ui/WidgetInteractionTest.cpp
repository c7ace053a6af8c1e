#include <gtest/gtest.h>

#include "ui/Page.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

Widget Make(int kind, int action, bool enabled) {
  Widget widget;
  widget.kind = kind;
  widget.action = action;
  widget.enabled = enabled;
  return widget;
}

TEST(WidgetInteraction, OnlyEnabledClickableKindsWithAnActionAreInteractive) {
  const struct {
    int kind;
    bool interactive;  // with an action and enabled
  } kinds[] = {
      {kCardWidget, false},   {kTextWidget, false},    {kButtonWidget, true},         {kLinkWidget, true},
      {kRoundButtonWidget, true}, {kFileIconWidget, false}, {kMarkWidget, false},      {7, false},
      {kSpinnerWidget, false}, {kRuleWidget, false},   {kBoxWidget, false},           {kGlyphWidget, false},
      {kCaptionButtonWidget, true}, {13, true},        {14, false},
  };
  for (const auto& k : kinds) {
    EXPECT_EQ(IsInteractive(Make(k.kind, kCardAction, true)), k.interactive) << k.kind;
    EXPECT_FALSE(IsInteractive(Make(k.kind, kCardAction, false))) << k.kind;
    EXPECT_FALSE(IsInteractive(Make(k.kind, kNoAction, true))) << k.kind;
  }
}

TEST(FocusRing, RadiusByKindAndStyle) {
  const struct {
    const char* name;
    int kind;
    int style;
    WidgetRect rect;
    float radius;
    float ring;
  } cases[] = {
      {"caption button", kCaptionButtonWidget, kSecondaryButton, {334, 0, 380, 40}, 0, 0},
      {"caption button with a radius", kCaptionButtonWidget, kSecondaryButton, {334, 0, 380, 40}, 6, 0},
      {"area button", kButtonWidget, kAreaButton, {12, 60, 368, 110}, 7, 9},
      {"area button without radius", kButtonWidget, kAreaButton, {12, 60, 368, 110}, 0, 2},
      {"primary pill", kButtonWidget, kPrimaryButton, {200, 60, 290, 92}, 0, 18},
      {"plain text button", kButtonWidget, kPlainButton, {8, 300, 120, 328}, 0, 16},
      {"round button", kRoundButtonWidget, kSecondaryButton, {252, 4, 284, 36}, 0, 18},
      {"tall narrow round button", kRoundButtonWidget, kSecondaryButton, {300, 60, 328, 92}, 0, 16},
      {"link", kLinkWidget, kSecondaryButton, {16, 10, 116, 27}, 0, 10.5f},
      // The area style only matters for buttons.
      {"link carrying the area style", kLinkWidget, kAreaButton, {16, 10, 116, 27}, 7, 10.5f},
  };
  for (const auto& c : cases) {
    Widget widget = Make(c.kind, kCardAction, true);
    widget.buttonStyle = c.style;
    widget.rect = c.rect;
    widget.radius = c.radius;
    EXPECT_FLOAT_EQ(FocusRingRadius(widget), c.ring) << c.name;
  }
}

}  // namespace
}  // namespace corvane
