#include <gtest/gtest.h>

#include <ostream>

#include "app/PageInteraction.h"
#include "ui/WidgetAction.h"

namespace corvane {

// Failures name the widget: action, and the card it belongs to.
void PrintTo(const WidgetIdentity& identity, std::ostream* out) {
  *out << "{action " << identity.action << ", card \"" << identity.key << "\"}";
}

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

  // The install button had the focus; the relayout after pressing it disables it: the
  // identity no longer finds it, and the focus moves on to the next action.
  Page after = SamplePage();
  after.widgets[3].enabled = false;
  EXPECT_EQ(FindByIdentity(after, {kCardAction, -1, "a"}), -1);
  EXPECT_EQ(FocusAfterRelayout(page, 3, after, false), 6);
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
      {"Enter on the disabled button moves the focus on", 5, PageKey::Enter, false, {6, -1, true}},
      {"another key is not the page's", 3, PageKey::Other, false, {3, -1, false}},
      {"Escape without a prompt is not the page's", 3, PageKey::Escape, false, {3, -1, false}},
      {"an arrow with nothing to scroll changes nothing", 3, PageKey::Down, false, {3, -1, true}},
  };
  for (const auto& c : cases) {
    const KeyStep step = StepForKey(page, c.focus, c.key, c.shift, false);
    EXPECT_EQ(step.focus, c.expected.focus) << c.what;
    EXPECT_EQ(step.invoke, c.expected.invoke) << c.what;
    EXPECT_EQ(step.handled, c.expected.handled) << c.what;
  }

  // Enter twice on "Install": the first press started it and the relayout disabled it.
  const KeyStep first = StepForKey(page, 3, PageKey::Enter, false, false);
  page.widgets[3].enabled = false;
  const KeyStep second = StepForKey(page, first.focus, PageKey::Enter, false, false);
  EXPECT_EQ(first.invoke, 3);
  EXPECT_EQ(second.invoke, -1);
  EXPECT_EQ(second.focus, 6);  // on to the next action, not to nothing
}

// Pages assembled from the parts a relayout adds, takes away or disables.
std::vector<Widget> Header() {
  return {Item(kRoundButtonWidget, {252, 4, 284, 36}, kShowLanguageMenu), Item(kCaptionButtonWidget, {288, 0, 334, 40}, kMinimize),
          Item(kCaptionButtonWidget, {334, 0, 380, 40}, kCloseWindow)};
}
std::vector<Widget> Prompt(bool asking) {
  std::vector<Widget> widgets{Item(kTextWidget, {12, 52, 368, 80}, 0)};
  if (asking) widgets.push_back(Item(kButtonWidget, {12, 90, 150, 122}, kConfirmClose));
  widgets.push_back(Item(kButtonWidget, {160, 90, 240, 122}, kCancelClose));
  return widgets;
}
std::vector<Widget> Result(bool primaryEnabled) {
  return {Item(kTextWidget, {12, 52, 368, 80}, 0), Item(kButtonWidget, {12, 90, 150, 122}, kResultPrimary, primaryEnabled),
          Item(kButtonWidget, {160, 90, 240, 122}, kResultSecondary)};
}
std::vector<Widget> Card(const std::string& key, bool actionEnabled, bool menuEnabled) {
  return {Item(kTextWidget, {60, 140, 200, 160}, 0, true, key),
          Item(kButtonWidget, {260, 140, 330, 170}, kCardAction, actionEnabled, key),
          Item(kRoundButtonWidget, {334, 140, 364, 170}, kCardMenu, menuEnabled, key)};
}
std::vector<Widget> Footer(bool withCheck) {
  std::vector<Widget> widgets;
  if (withCheck) widgets.push_back(Item(kLinkWidget, {8, 400, 120, 428}, kCheckForUpdates));
  widgets.push_back(Item(kLinkWidget, {130, 400, 230, 428}, kContactSupport));
  return widgets;
}
Page PageOf(std::initializer_list<std::vector<Widget>> parts) {
  Page page;
  for (const std::vector<Widget>& part : parts) page.widgets.insert(page.widgets.end(), part.begin(), part.end());
  return page;
}

// After an action, a model change or a page switch the focus goes where a keyboard
// user looks next, never to nothing while the page has an action; without a focus
// (a mouse user) none appears.
TEST(FocusAfterRelayout, MovesToWhereTheKeyboardUserLooksNext) {
  const Page main = PageOf({Header(), Card("a", true, true), Card("b", true, true), Footer(true)});
  const Page installingA = PageOf({Header(), Card("a", false, true), Card("b", true, true), Footer(true)});
  const Page busyA = PageOf({Header(), Card("a", false, false), Card("b", true, true), Footer(true)});
  const Page menuOffA = PageOf({Header(), Card("a", true, false), Card("b", true, true), Footer(true)});
  const Page cardBFirst = PageOf({Header(), Card("b", true, true), Card("a", true, true), Footer(true)});
  const Page asking = PageOf({Header(), Prompt(true), Card("a", true, true), Card("b", true, true), Footer(true)});
  const Page waiting = PageOf({Header(), Prompt(false), Card("a", false, true), Card("b", true, true), Footer(true)});
  const Page result = PageOf({Header(), Result(false), Card("a", true, true), Card("b", true, true), Footer(true)});
  const Page checking = PageOf({Header(), Card("a", true, true), Card("b", true, true), Footer(false)});
  const Page noFooter = PageOf({Header(), Card("a", false, false), Card("b", true, true)});
  const Page headerOnly = PageOf({Header()});
  const struct {
    const char* what;
    const Page& before;
    WidgetIdentity focus;  // {} for none
    const Page& after;
    bool pageSwitched;
    WidgetIdentity expected;  // {} for none
  } cases[] = {
      {"no focus gets none", main, {}, asking, false, {}},
      {"no focus on another page neither", main, {}, result, true, {}},
      {"the same widget at its new place", main, {kCardAction, -1, "a"}, cardBFirst, false, {kCardAction, -1, "a"}},
      {"Install disabled: the same card's menu", main, {kCardAction, -1, "a"}, installingA, false, {kCardMenu, -1, "a"}},
      {"the card has nothing left: the next card", main, {kCardAction, -1, "a"}, busyA, false, {kCardAction, -1, "b"}},
      {"the menu disabled: the card's action before it", main, {kCardMenu, -1, "a"}, menuOffA, false, {kCardAction, -1, "a"}},
      {"a prompt appeared: its first button", main, {kCardAction, -1, "a"}, asking, false, {kConfirmClose, -1, {}}},
      {"the prompt answered: its Cancel while it waits", asking, {kConfirmClose, -1, {}}, waiting, false, {kCancelClose, -1, {}}},
      {"the prompt gone: the next action after it", waiting, {kCancelClose, -1, {}}, installingA, false, {kCardMenu, -1, "a"}},
      {"a result appeared: its first button that may act", main, {kCardMenu, -1, "b"}, result, false, {kResultSecondary, -1, {}}},
      {"another page: its first action below the header", main, {kCardMenu, -1, "b"}, cardBFirst, true, {kCardAction, -1, "b"}},
      {"another page with a result: the result", main, {kCheckForUpdates, -1, {}}, result, true, {kResultSecondary, -1, {}}},
      {"another page of only the header: its first action", main, {kCardAction, -1, "a"}, headerOnly, true, {kShowLanguageMenu, -1, {}}},
      {"the update check gone: the next action after it", main, {kCheckForUpdates, -1, {}}, checking, false, {kContactSupport, -1, {}}},
      {"nothing after it: the page's first action below the header", checking, {kContactSupport, -1, {}}, noFooter, false, {kCardAction, -1, "b"}},
      {"a page without actions: none", main, {kCardAction, -1, "a"}, Page{}, true, {}},
  };
  for (const auto& c : cases) {
    const int focus = FindByIdentity(c.before, c.focus);
    ASSERT_EQ(focus < 0, c.focus.action == 0) << c.what;
    const int moved = FocusAfterRelayout(c.before, focus, c.after, c.pageSwitched);
    if (c.expected.action == 0) {
      EXPECT_EQ(moved, -1) << c.what;
      continue;
    }
    ASSERT_TRUE(CanInvoke(c.after, moved)) << c.what;
    EXPECT_EQ(IdentityOf(c.after.widgets[static_cast<std::size_t>(moved)]), c.expected) << c.what;
  }
}

// A page cut to the screen: rows 2 to 4 of 6 are shown, each card with an action and
// a menu; row 3's menu is disabled, the prompt's Cancel and a footer link follow.
Page CutPage(int firstShown, bool moreBelow) {
  Page page;
  page.scrollOffset = firstShown;
  page.moreBelow = moreBelow;
  page.widgets = {
      Item(kCaptionButtonWidget, {334, 0, 380, 40}, kCloseWindow),          // 0
      Item(kButtonWidget, {16, 50, 120, 80}, kCancelClose),                 // 1: the prompt's Cancel
      Item(kCardWidget, {12, 90, 368, 400}, 0),                             // 2
      Item(kTextWidget, {24, 100, 200, 120}, 0, true, "2"),                 // 3
      Item(kButtonWidget, {280, 100, 330, 130}, kCardAction, true, "2"),    // 4
      Item(kRoundButtonWidget, {334, 100, 364, 130}, kCardMenu, true, "2"), // 5
      Item(kButtonWidget, {280, 200, 330, 230}, kCardAction, true, "3"),    // 6
      Item(kRoundButtonWidget, {334, 200, 364, 230}, kCardMenu, false, "3"),// 7: disabled
      Item(kButtonWidget, {280, 300, 330, 330}, kCardAction, true, "4"),    // 8
      Item(kRoundButtonWidget, {334, 300, 364, 330}, kCardMenu, true, "4"), // 9
      Item(kLinkWidget, {16, 420, 120, 436}, kContactSupport),              // 10
  };
  return page;
}

TEST(Keys, ScrollKeysTabAtTheEdgesEscapeAndAutoRepeat) {
  const Page middle = CutPage(2, true);
  const Page top = CutPage(0, true);
  const Page bottom = CutPage(3, false);
  const struct {
    const char* what;
    const Page& page;
    int focus;
    PageKey key;
    bool shift, repeat;
    KeyStep expected;
  } cases[] = {
      {"Tab past the last shown card scrolls a row", middle, 9, PageKey::Tab, false, false, {9, -1, true, ScrollMove::RowDown}},
      {"Tab there with nothing below walks on", bottom, 9, PageKey::Tab, false, false, {10, -1, true}},
      {"Tab inside the cards walks", middle, 6, PageKey::Tab, false, false, {8, -1, true}},
      {"Shift+Tab before the first shown card scrolls back", middle, 4, PageKey::Tab, true, false, {4, -1, true, ScrollMove::RowUp}},
      {"Shift+Tab there at the top walks on", top, 4, PageKey::Tab, true, false, {1, -1, true}},
      {"Tab from no focus starts at the top", middle, -1, PageKey::Tab, false, false, {0, -1, true}},
      {"Shift+Tab from no focus starts at the end", middle, -1, PageKey::Tab, true, false, {10, -1, true}},
      {"held Enter does not act again", middle, 4, PageKey::Enter, false, true, {4, -1, true}},
      {"held Space does not either", middle, 4, PageKey::Space, false, true, {4, -1, true}},
      {"Escape answers the prompt with Cancel", middle, 8, PageKey::Escape, false, false, {8, 1, true}},
      {"Escape without a focus too", middle, -1, PageKey::Escape, false, false, {-1, 1, true}},
      {"held Escape does not act again", middle, 8, PageKey::Escape, false, true, {8, -1, true}},
      {"Down scrolls a row", middle, 4, PageKey::Down, false, false, {4, -1, true, ScrollMove::RowDown}},
      {"Up scrolls back a row", middle, -1, PageKey::Up, false, false, {-1, -1, true, ScrollMove::RowUp}},
      {"Page Down", middle, 4, PageKey::PageDown, false, false, {4, -1, true, ScrollMove::PageDown}},
      {"Page Up", middle, 4, PageKey::PageUp, false, false, {4, -1, true, ScrollMove::PageUp}},
      {"Home", middle, 4, PageKey::Home, false, false, {4, -1, true, ScrollMove::Top}},
      {"End", middle, 4, PageKey::End, false, false, {4, -1, true, ScrollMove::Bottom}},
      {"Up at the top does not scroll", top, 4, PageKey::Up, false, false, {4, -1, true}},
      {"Home at the top does not scroll", top, 4, PageKey::Home, false, false, {4, -1, true}},
      {"Down at the end does not scroll", bottom, 4, PageKey::Down, false, false, {4, -1, true}},
      {"End at the end does not scroll", bottom, 4, PageKey::End, false, false, {4, -1, true}},
  };
  for (const auto& c : cases) {
    const KeyStep step = StepForKey(c.page, c.focus, c.key, c.shift, c.repeat);
    EXPECT_EQ(step.focus, c.expected.focus) << c.what;
    EXPECT_EQ(step.invoke, c.expected.invoke) << c.what;
    EXPECT_EQ(step.handled, c.expected.handled) << c.what;
    EXPECT_EQ(step.scroll, c.expected.scroll) << c.what;
  }
}

TEST(Scrolling, OffsetsAskedForByEachMove) {
  const Page middle = CutPage(2, true);  // three cards shown
  const Page top = CutPage(0, true);
  const Page bottom = CutPage(3, false);
  const struct {
    const char* what;
    const Page& page;
    ScrollMove move;
    int offset;
  } cases[] = {
      {"a row down", middle, ScrollMove::RowDown, 3},   {"a row up", middle, ScrollMove::RowUp, 1},
      {"a page down", middle, ScrollMove::PageDown, 5}, {"a page up stops at the top", middle, ScrollMove::PageUp, 0},
      {"to the top", middle, ScrollMove::Top, 0},       {"none", middle, ScrollMove::None, 2},
      {"up at the top", top, ScrollMove::RowUp, 0},     {"down at the end", bottom, ScrollMove::RowDown, 3},
      {"a page down at the end", bottom, ScrollMove::PageDown, 3}, {"to the end at the end", bottom, ScrollMove::Bottom, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(ScrolledOffset(c.page, c.move), c.offset) << c.what;
  // To the end asks for more than any list; the layout clamps it to the last row.
  EXPECT_GT(ScrolledOffset(middle, ScrollMove::Bottom), 1000);
  // A page without cards still moves a row at a time.
  Page bare;
  bare.scrollOffset = 1;
  bare.moreBelow = true;
  EXPECT_EQ(ScrolledOffset(bare, ScrollMove::PageDown), 2);
}

// After a scroll the focus is moved, never dropped: it stays on its widget while that
// is shown, else goes to the first shown card's action; Tab goes on from where it was.
TEST(Scrolling, FocusFollowsTheScroll) {
  const Page shown = CutPage(2, true);
  EXPECT_EQ(FocusAfterScroll(shown, {kCardMenu, -1, "4"}), 9);
  EXPECT_EQ(FocusAfterScroll(shown, {kCardAction, -1, "1"}), 4);  // its card scrolled away
  EXPECT_EQ(FocusAfterScroll(shown, {kCardMenu, -1, "3"}), 4);    // disabled now
  Page noCards = CutPage(2, true);
  noCards.widgets.resize(3);
  EXPECT_EQ(FocusAfterScroll(noCards, {kCardAction, -1, "1"}), -1);

  // Tab scrolled one row down from card 4's menu: the new row 5 shows after it.
  Page below = CutPage(3, true);
  below.widgets.insert(below.widgets.begin() + 10,
                       {Item(kButtonWidget, {280, 400, 330, 430}, kCardAction, true, "5")});
  EXPECT_EQ(TabAfterScroll(below, {kCardMenu, -1, "4"}, false), 10);
  // Shift+Tab scrolled a row up from card 2's action: card 1's menu comes before it.
  Page above = CutPage(1, true);
  above.widgets.insert(above.widgets.begin() + 3,
                       {Item(kButtonWidget, {280, 60, 330, 90}, kCardAction, true, "1"),
                        Item(kRoundButtonWidget, {334, 60, 364, 90}, kCardMenu, true, "1")});
  EXPECT_EQ(TabAfterScroll(above, {kCardAction, -1, "2"}, true), 4);
  // Only one row fits: the widget Tab left scrolled away, and the new row's edge takes it.
  EXPECT_EQ(TabAfterScroll(shown, {kCardMenu, -1, "1"}, false), 4);
  EXPECT_EQ(TabAfterScroll(shown, {kCardAction, -1, "5"}, true), 9);
  EXPECT_EQ(TabAfterScroll(noCards, {kCardAction, -1, "5"}, false), 0);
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
