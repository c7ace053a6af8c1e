#include <gtest/gtest.h>

#include "app/PageInteraction.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

Widget Item(int kind, WidgetRect rect, int action, bool enabled = true, const std::string& key = {}) {
  Widget widget;
  widget.kind = kind;
  widget.rect = rect;
  widget.action = action;
  widget.enabled = enabled;
  widget.key = key;
  return widget;
}

// A caption strip with two caption buttons, a card with a button over it, a text,
// a disabled button and a link.
Page SamplePage() {
  Page page;
  page.widgets = {
      Item(kCaptionButtonWidget, {288, 0, 334, 40}, kMinimize),           // 0
      Item(kCaptionButtonWidget, {334, 0, 380, 40}, kCloseWindow),        // 1
      Item(kCardWidget, {12, 60, 368, 140}, kCardAction),                 // 2: a card is never interactive
      Item(kButtonWidget, {280, 90, 360, 122}, kCardAction, true, "a"),   // 3
      Item(kTextWidget, {16, 150, 300, 170}, 0),                          // 4
      Item(kButtonWidget, {16, 180, 100, 212}, kUpdateAll, false),        // 5: disabled
      Item(kLinkWidget, {16, 220, 120, 236}, kContactSupport),            // 6
      Item(kButtonWidget, {90, 200, 200, 240}, kCheckForUpdates),         // 7: overlaps 6, drawn later
  };
  return page;
}

TEST(HitTest, Table) {
  const Page page = SamplePage();
  const struct {
    float x, y;
    int hit;
  } cases[] = {
      {300, 20, 0},  {334, 20, 1},   {333.9f, 20, 0}, {379.9f, 0, 1}, {380, 20, -1},
      {300, 100, 3}, {20, 100, -1},  {300, 88.5f, 3}, {300, 87.9f, -1}, {300, 123.9f, 3}, {300, 124, -1},
      {50, 160, -1}, {50, 190, -1},  {20, 230, 6},    {100, 230, 7},  {200, 230, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(HitTest(page, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(HitTest, CaptionStripDragsOnlyAwayFromItems) {
  const Page page = SamplePage();
  EXPECT_TRUE(IsCaptionPoint(page, 100, 10));
  EXPECT_TRUE(IsCaptionPoint(page, 100, 0));
  EXPECT_FALSE(IsCaptionPoint(page, 100, 40));
  EXPECT_FALSE(IsCaptionPoint(page, 300, 10));
  EXPECT_FALSE(IsCaptionPoint(page, 100, -1));
}

TEST(FocusWalk, TabAndShiftTabCycleOverInteractiveItems) {
  const Page page = SamplePage();
  const struct {
    int from;
    bool backwards;
    int to;
  } cases[] = {
      {-1, false, 0}, {0, false, 1}, {1, false, 3}, {3, false, 6}, {6, false, 7}, {7, false, 0},
      {-1, true, 7},  {7, true, 6},  {6, true, 3},  {3, true, 1},  {0, true, 7},  {4, false, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextFocus(page, c.from, c.backwards), c.to) << c.from << (c.backwards ? " back" : " forward");
  }
}

TEST(FocusWalk, WithoutInteractiveItemsNothingHoldsTheFocus) {
  Page page;
  page.widgets = {Item(kTextWidget, {0, 0, 10, 10}, 0), Item(kButtonWidget, {0, 0, 10, 10}, kDone, false)};
  EXPECT_EQ(NextFocus(page, -1, false), -1);
  EXPECT_EQ(NextFocus(page, 1, true), -1);  // never left on the disabled button
  EXPECT_EQ(NextFocus(Page{}, 5, false), -1);
}

TEST(FocusWalk, IdentitySurvivesARelayoutOnlyOnInteractiveWidgets) {
  Page page = SamplePage();
  EXPECT_EQ(FindByIdentity(page, {kCardAction, -1, "a"}), 3);
  EXPECT_EQ(FindByIdentity(page, {kCardAction, -1, "b"}), -1);
  EXPECT_EQ(FindByIdentity(page, {0, -1, {}}), -1);
  EXPECT_EQ(FindByIdentity(page, {kCardAction, -1, {}}), -1);  // the card carries the code but is not clickable
  EXPECT_EQ(FindByIdentity(page, {kUpdateAll, -1, {}}), -1);   // disabled

  // Another installation's card comes first after a rebuild: the button is found at
  // its new place by its installation, and the new card's button is not taken for it.
  Page moved = SamplePage();
  moved.widgets.insert(moved.widgets.begin() + 3, Item(kButtonWidget, {280, 50, 360, 82}, kCardAction, true, "b"));
  EXPECT_EQ(FindByIdentity(moved, {kCardAction, -1, "a"}), 4);

  // The install button had the focus; the relayout after pressing it disables it.
  Page after = SamplePage();
  after.widgets[3].enabled = false;
  EXPECT_EQ(FindByIdentity(after, {kCardAction, -1, "a"}), -1);
}

TEST(Invoking, OnlyInteractiveWidgetsAct) {
  const Page page = SamplePage();
  const struct {
    int index;
    bool acts;
  } cases[] = {{0, true}, {3, true}, {6, true}, {7, true}, {2, false}, {4, false}, {5, false}, {-1, false}, {8, false}};
  for (const auto& c : cases) EXPECT_EQ(CanInvoke(page, c.index), c.acts) << c.index;
}

TEST(Keys, TabWalksEnterAndSpaceInvokeOnlyWhatMayAct) {
  Page page = SamplePage();
  const struct {
    const char* what;
    int focus;
    PageKey key;
    bool shift;
    KeyStep expected;
  } cases[] = {
      {"Tab from nothing", -1, PageKey::Tab, false, {0, -1, true}},
      {"Shift+Tab from the first", 0, PageKey::Tab, true, {7, -1, true}},
      {"Tab skips the disabled button", 3, PageKey::Tab, false, {6, -1, true}},
      {"Enter invokes the focused button", 3, PageKey::Enter, false, {3, 3, true}},
      {"Space invokes it too", 6, PageKey::Space, false, {6, 6, true}},
      {"Enter without focus is not the page's", -1, PageKey::Enter, false, {-1, -1, false}},
      {"Enter on the disabled button only drops the focus", 5, PageKey::Enter, false, {-1, -1, true}},
      {"another key is not the page's", 3, PageKey::Other, false, {3, -1, false}},
  };
  for (const auto& c : cases) {
    const KeyStep step = StepForKey(page, c.focus, c.key, c.shift);
    EXPECT_EQ(step.focus, c.expected.focus) << c.what;
    EXPECT_EQ(step.invoke, c.expected.invoke) << c.what;
    EXPECT_EQ(step.handled, c.expected.handled) << c.what;
  }

  // Enter twice on "Install": the first press started it and the relayout disabled it.
  const KeyStep first = StepForKey(page, 3, PageKey::Enter, false);
  page.widgets[3].enabled = false;
  const KeyStep second = StepForKey(page, first.focus, PageKey::Enter, false);
  EXPECT_EQ(first.invoke, 3);
  EXPECT_EQ(second.invoke, -1);
}

// A hover, press or focus move repaints the widgets it leaves and reaches, focus ring
// included, and nothing when nothing moved.
TEST(ChangedArea, CoversBothWidgetsWithTheirRing) {
  const Page page = SamplePage();
  const struct {
    int before, after;
    std::optional<WidgetRect> area;
  } cases[] = {
      {3, -1, WidgetRect{276, 86, 364, 126}},
      {-1, 3, WidgetRect{276, 86, 364, 126}},
      {3, 6, WidgetRect{12, 86, 364, 240}},
      {6, 7, WidgetRect{12, 196, 204, 244}},
      {3, 3, std::nullopt},
      {-1, -1, std::nullopt},
      {99, -1, std::nullopt},
      {99, 3, WidgetRect{276, 86, 364, 126}},
  };
  for (const auto& c : cases) {
    const std::optional<WidgetRect> area = ChangedArea(page, c.before, c.after);
    ASSERT_EQ(area.has_value(), c.area.has_value()) << c.before << " -> " << c.after;
    if (!area) continue;
    EXPECT_FLOAT_EQ(area->left, c.area->left) << c.before << " -> " << c.after;
    EXPECT_FLOAT_EQ(area->top, c.area->top) << c.before << " -> " << c.after;
    EXPECT_FLOAT_EQ(area->right, c.area->right) << c.before << " -> " << c.after;
    EXPECT_FLOAT_EQ(area->bottom, c.area->bottom) << c.before << " -> " << c.after;
  }
}

}  // namespace
}  // namespace corvane
