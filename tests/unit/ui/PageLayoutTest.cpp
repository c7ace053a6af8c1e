/*
 * Lays out whole manager pages with a fixed-width measurer and checks the position, order and
 * state of the resulting widgets. Helpers build ManagerView values whose cards are keyed
 * "installation N" and run LayoutPage through Lay. Other helpers find widgets by action and card
 * key, by text or by kind. The tests cover the header, the main, setup and installed pages,
 * scrolling a long card list, focus order, hit testing, wrapping in long languages and the dark
 * palette. The current language is shared state read by Translate and the layout, so every test
 * starts and ends in English.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/PageInteraction.h"
#include "i18n/CurrentLanguage.h"
#include "i18n/LanguageCatalogue.h"
#include "i18n/Translate.h"
#include "tests/common/FixedWidthMeasurer.h"
#include "ui/PageLayout.h"
#include "ui/Palette.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

// Builds an installable card with every action enabled. The label follows the kind, so width
// checks can count its characters.
CardView Card(const std::string& name, CardButtonKind kind = CardButtonKind::Install) {
  CardView card;
  card.name = name;
  card.iconPath = "C:\\Program Files\\Adobe\\" + name + "\\Illustrator.exe";
  card.statusLines = {"Tovalin is not installed"};
  card.buttonKind = kind;
  card.buttonLabel = kind == CardButtonKind::Open ? "Open" : kind == CardButtonKind::Update ? "Update" : "Install";
  card.buttonEnabled = true;
  card.openEnabled = card.reinstallEnabled = card.removeEnabled = true;
  card.selectable = true;
  return card;
}

// Names count up from 2014: index 0 gives a name ending in 2014, index 1 one ending in 2015.
ManagerView MainView(int cards) {
  ManagerView view;
  view.managerVersion = "2.4.0";
  for (int index = 0; index < cards; ++index) view.installations.push_back(Card("Illustrator 20" + std::to_string(index + 14)));
  return view;
}

// The key of the card at `index` in the views these tests lay out.
std::string CardKey(int index) { return "installation " + std::to_string(index); }

// Keys are filled in only where empty, so a test may set its own; WithAction matches card widgets
// by these keys. With available left at 0, the tests expect the whole list, unscrolled and with
// nothing below.
Page Lay(ManagerView view, int scrollOffset = 0, float available = 0, bool dark = false) {
  for (std::size_t index = 0; index < view.installations.size(); ++index) {
    if (view.installations[index].key.empty()) view.installations[index].key = CardKey(static_cast<int>(index));
  }
  testing::FixedWidthMeasurer measurer;
  return LayoutPage({view, dark, scrollOffset, available}, measurer);
}

// The widget with that action, of the card at `card` (-1: of no card).
const Widget* WithAction(const Page& page, int action, int card = -1) {
  // Widgets outside any card carry an empty key, so card -1 matches only those. The first match in
  // widget order wins.
  const std::string key = card >= 0 ? CardKey(card) : std::string();
  for (const Widget& widget : page.widgets) {
    if (widget.action == action && widget.key == key) return &widget;
  }
  return nullptr;
}

// Returns the first widget whose text matches exactly, or null.
const Widget* WithText(const Page& page, std::string_view text) {
  for (const Widget& widget : page.widgets) {
    if (widget.text == text) return &widget;
  }
  return nullptr;
}

std::vector<const Widget*> OfKind(const Page& page, int kind) {
  std::vector<const Widget*> found;
  for (const Widget& widget : page.widgets) {
    if (widget.kind == kind) found.push_back(&widget);
  }
  return found;
}

void ExpectRect(const WidgetRect& rect, float left, float top, float right, float bottom) {
  EXPECT_FLOAT_EQ(rect.left, left);
  EXPECT_FLOAT_EQ(rect.top, top);
  EXPECT_FLOAT_EQ(rect.right, right);
  EXPECT_FLOAT_EQ(rect.bottom, bottom);
}

// Edges may touch, since all four comparisons are inclusive.
bool Inside(const WidgetRect& inner, const WidgetRect& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

class PageLayoutTest : public ::testing::Test {
 protected:
  // The language is process-wide. Resetting it at both ends keeps a test that switches language
  // from leaking into the next one.
  void SetUp() override { SetCurrentLanguage("en"); }
  void TearDown() override { SetCurrentLanguage("en"); }
};

TEST_F(PageLayoutTest, HeaderOnEveryPageAndTheLanguageButtonOnlyOnTheMainPage) {
  for (const ManagerPage kind : {ManagerPage::Main, ManagerPage::Setup, ManagerPage::Installed}) {
    ManagerView view = MainView(1);
    view.page = kind;
    const Page page = Lay(view);
    EXPECT_FLOAT_EQ(page.width, 380);
    // The first widget is the header's and sits at the same place on every page. Minimize and
    // close are 46 wide each, and close ends at the page's right edge, 380.
    ExpectRect(page.widgets.at(0).rect, 12, 8, 144, 32);
    ASSERT_NE(WithAction(page, kMinimize), nullptr);
    ExpectRect(WithAction(page, kMinimize)->rect, 288, 0, 334, 40);
    ExpectRect(WithAction(page, kCloseWindow)->rect, 334, 0, 380, 40);
    EXPECT_EQ(WithAction(page, kShowLanguageMenu) != nullptr, kind == ManagerPage::Main);
  }
}

TEST_F(PageLayoutTest, EmptyListShowsTheTileTheMessageAndTheFindButtons) {
  ManagerView view = MainView(0);
  Page page = Lay(view);
  // Even an empty list draws one card, which holds the tile and the message.
  const Widget* card = OfKind(page, kCardWidget).at(0);
  const Widget* letters = WithText(page, "Ai");
  ASSERT_NE(letters, nullptr);
  // The tile is 36 square, 26 from the page's left and 14 below the card's top.
  ExpectRect(letters->rect, 26, card->rect.top + 14, 62, card->rect.top + 50);
  ASSERT_NE(WithText(page, "No Adobe Illustrator was found on this computer."), nullptr);
  EXPECT_FLOAT_EQ(card->rect.bottom, card->rect.top + 64);  // 14 below the tile
  // With no find-again label, no such button is laid out.
  EXPECT_EQ(WithAction(page, kFindAgain), nullptr);

  view.emptyMessage = "We did not find Illustrator. If you just installed or updated it, start it once, close it, "
                      "then press Find again.";
  view.findAgainLabel = "Find again";
  view.chooseFolderLabel = "Choose folder…";
  view.findError = "That folder holds no Illustrator.";
  page = Lay(view);
  card = OfKind(page, kCardWidget).at(0);
  const Widget* findAgain = WithAction(page, kFindAgain);
  const Widget* choose = WithAction(page, kChooseFolder);
  ASSERT_NE(findAgain, nullptr);
  ASSERT_NE(choose, nullptr);
  // 74 is 12 past the tile's right edge at 62; the second button follows 8 after the first.
  EXPECT_FLOAT_EQ(findAgain->rect.left, 74);
  EXPECT_EQ(findAgain->buttonStyle, kPrimaryButton);
  EXPECT_FLOAT_EQ(choose->rect.left, findAgain->rect.right + 8);
  EXPECT_EQ(choose->buttonStyle, kSecondaryButton);
  const Widget* error = WithText(page, view.findError);
  ASSERT_NE(error, nullptr);
  EXPECT_GT(error->rect.top, findAgain->rect.bottom);
  // The buttons and the error must grow the card rather than spill out of it.
  for (const Widget* inner : {findAgain, choose, error}) EXPECT_TRUE(Inside(inner->rect, card->rect));
}

TEST_F(PageLayoutTest, OneCardRowPlacesIconNameButtonAndMoreButton) {
  ManagerView view = MainView(1);
  view.installations[0].hasMore = true;
  view.installations[0].buttonHint = "Puts Tovalin into Illustrator 2014.";
  const Page page = Lay(view);
  const Widget* card = OfKind(page, kCardWidget).at(0);
  // Row content starts 12 below the card's top.
  const float rowTop = card->rect.top + 12;
  // The 32-square icon, the more button and the action button all share the row's band from rowTop
  // + 1 to rowTop + 33.
  ExpectRect(OfKind(page, kFileIconWidget).at(0)->rect, 24, rowTop + 1, 56, rowTop + 33);
  const Widget* name = WithText(page, "Illustrator 2014");
  ASSERT_NE(name, nullptr);
  // 66 is 10 right of the icon's right edge at 56. The height 18 is 13 × 1.36 = 17.68 rounded up.
  EXPECT_FLOAT_EQ(name->rect.left, 66);
  EXPECT_FLOAT_EQ(name->rect.Height(), 18);
  EXPECT_TRUE(name->singleLine);
  const Widget* more = WithAction(page, kCardMenu, 0);
  ASSERT_NE(more, nullptr);
  // The more button is 28 wide and ends at 356, 24 in from the page's right edge.
  ExpectRect(more->rect, 328, rowTop + 1, 356, rowTop + 33);
  EXPECT_EQ(more->tooltip, "More for Illustrator 2014");
  // The action button ends at 324, 4 left of the more button at 328.
  const Widget* button = WithAction(page, kCardAction, 0);
  ASSERT_NE(button, nullptr);
  // "Install" is 7 characters of 6.5 DIPs: 46 wide, plus 28.
  ExpectRect(button->rect, 324 - 74, rowTop + 1, 324, rowTop + 33);
  EXPECT_EQ(button->tooltip, "Puts Tovalin into Illustrator 2014.");
  EXPECT_LE(name->rect.right, button->rect.left);
  // One row is 34 tall, plus 12 of padding below it.
  EXPECT_FLOAT_EQ(card->rect.bottom, rowTop + 34 + 12);
}

TEST_F(PageLayoutTest, CardStatesChooseTheirWidgets) {
  ManagerView view = MainView(4);
  view.installations[0].busy = true;
  view.installations[0].state = CardState::Updating;
  view.installations[1] = Card("Illustrator 2016", CardButtonKind::Open);
  view.installations[1].canReinstall = true;
  view.installations[1].reinstallEnabled = false;  // card 0 is being updated
  view.installations[2].buttonEnabled = false;
  // With card 0 busy and this notice's third field set, the test expects at least two spinners.
  view.installations[3].notice = {"Opening the Tovalin panel...", NoticeTone::Info, true};
  // openedFrom is a card index here: the highlight box must enclose card 1's widgets.
  view.openedFrom = 1;
  view.openedFromNotice = "You opened Tovalin Manager from Illustrator 2016.";
  const Page page = Lay(view);
  EXPECT_NE(WithText(page, "Updating..."), nullptr);
  EXPECT_EQ(WithAction(page, kCardAction, 1)->tooltip, "Starts Illustrator if it is closed and opens the Tovalin panel.");
  const Widget* reinstall = WithAction(page, kReinstall, 1);
  ASSERT_NE(reinstall, nullptr);
  EXPECT_FALSE(reinstall->enabled);
  EXPECT_FALSE(WithAction(page, kCardAction, 2)->enabled);
  const Widget* notice = WithText(page, "Opening the Tovalin panel...");
  ASSERT_NE(notice, nullptr);
  EXPECT_GE(OfKind(page, kSpinnerWidget).size(), 2u);
  // The highlight box sits behind the opening card's widgets and encloses them.
  const Widget* openedName = WithText(page, "Illustrator 2016");
  const auto highlight = std::find_if(page.widgets.begin(), page.widgets.end(), [&](const Widget& widget) {
    return widget.kind == kBoxWidget && widget.fillColor == Palette::For(false).Color(kInfoFill) &&
           Inside(openedName->rect, widget.rect);
  });
  ASSERT_NE(highlight, page.widgets.end());
  // Iterator and pointer differences both give indices into page.widgets. The box must come first,
  // so it is drawn before the name.
  EXPECT_LT(highlight - page.widgets.begin(), openedName - page.widgets.data());
  EXPECT_NE(WithText(page, view.openedFromNotice), nullptr);
}

TEST_F(PageLayoutTest, TwelveCardsWithoutALimitShowEveryRowInOrder) {
  const Page page = Lay(MainView(12));
  EXPECT_EQ(page.scrollOffset, 0);
  EXPECT_FALSE(page.moreBelow);
  float lastTop = 0;
  for (int index = 0; index < 12; ++index) {
    const Widget* button = WithAction(page, kCardAction, index);
    ASSERT_NE(button, nullptr) << index;
    // Tops must strictly increase, so the cards keep their view order.
    EXPECT_GT(button->rect.top, lastTop);
    lastTop = button->rect.top;
  }
  EXPECT_EQ(OfKind(page, kRuleWidget).size(), 11u + 1u);  // between rows, and above the status row
}

TEST_F(PageLayoutTest, TallListIsCutToTheScreenAndScrolls) {
  const ManagerView view = MainView(12);
  // Height of the unlimited layout. It is the bound when it is already under 500.
  const float whole = Lay(view).height;
  const struct {
    int offset;
    int first;
  } cases[] = {{0, 0}, {3, 3}, {-4, 0}, {99, 11}};
  // Offsets are clamped and the page reports the first card shown: -4 shows from card 0, and 99
  // from the last card, 11.
  for (const auto& c : cases) {
    const Page page = Lay(view, c.offset, 500);
    EXPECT_EQ(page.scrollOffset, c.first) << c.offset;
    EXPECT_LE(page.height, std::max(500.0f, whole)) << c.offset;
    // The card just above the first one shown must be absent. For first 0 this looks up card -1,
    // which only keyless widgets could match.
    EXPECT_EQ(WithAction(page, kCardAction, c.first - 1), nullptr) << c.offset;
    ASSERT_NE(WithAction(page, kCardAction, c.first), nullptr) << c.offset;
    // moreBelow holds exactly when the last card is cut off, unless that card is itself the first
    // one shown.
    EXPECT_EQ(page.moreBelow, c.first < 11 && WithAction(page, kCardAction, 11) == nullptr) << c.offset;
    const Widget* card = OfKind(page, kCardWidget).at(0);
    // Every card-keyed widget is clipped to the single visible card rectangle.
    for (const Widget& widget : page.widgets) {
      if (!widget.key.empty()) {
        EXPECT_TRUE(Inside(widget.rect, card->rect)) << c.offset << " " << widget.key;
      }
    }
  }
  const Page top = Lay(view, 0, 500);
  EXPECT_TRUE(top.moreBelow);
  EXPECT_LE(top.height, 500);
  // The scroll indicator: 3 wide, 5 in from the card's right edge.
  const Widget* card = OfKind(top, kCardWidget).at(0);
  const auto bar = std::find_if(top.widgets.begin(), top.widgets.end(), [](const Widget& widget) {
    // The first box exactly 3 wide is taken as the scroll indicator.
    return widget.kind == kBoxWidget && widget.rect.Width() == 3;
  });
  ASSERT_NE(bar, top.widgets.end());
  EXPECT_FLOAT_EQ(bar->rect.right, card->rect.right - 5);
  EXPECT_GE(bar->rect.Height(), 10);
  EXPECT_FLOAT_EQ(bar->rect.top, card->rect.top + 8);
}

TEST_F(PageLayoutTest, TinyScreensKeepAtLeastOneRow) {
  // Only 50 DIPs are available, yet offset 5 still yields card 5 and reports more below.
  const Page page = Lay(MainView(12), 5, 50);
  EXPECT_EQ(page.scrollOffset, 5);
  EXPECT_NE(WithAction(page, kCardAction, 5), nullptr);
  EXPECT_TRUE(page.moreBelow);
}

TEST_F(PageLayoutTest, HitTestAfterAScrollFindsTheShownCard) {
  const Page page = Lay(MainView(12), 4, 500);
  for (int index = 4; index < 12; ++index) {
    const Widget* button = WithAction(page, kCardAction, index);
    // Stops at the first card not shown under the 500 limit.
    if (button == nullptr) break;
    const float x = (button->rect.left + button->rect.right) / 2;
    const float y = (button->rect.top + button->rect.bottom) / 2;
    // Each button's centre must resolve to that same card's button, so hit testing follows the
    // scrolled positions.
    const int hit = HitTest(page, x, y);
    ASSERT_GE(hit, 0);
    EXPECT_EQ(page.widgets[static_cast<std::size_t>(hit)].key, CardKey(index));
    EXPECT_EQ(page.widgets[static_cast<std::size_t>(hit)].action, kCardAction);
  }
}

TEST_F(PageLayoutTest, TabReachesEveryButtonOnceInReadingOrder) {
  ManagerView view = MainView(3);
  view.installations[1].hasMore = true;
  view.installations[1].canReinstall = true;
  view.installations[1].buttonKind = CardButtonKind::Open;
  view.installations[1].buttonLabel = "Open";
  view.updateAllLabel = "Install in all";
  view.retryVisible = true;
  const Page page = Lay(view);
  std::vector<int> walked;
  int focus = -1;
  for (;;) {
    // Starts from -1 and steps forward until there is no focus or the walk returns to the first
    // widget.
    focus = NextFocus(page, focus, false);
    if (focus < 0 || (!walked.empty() && focus == walked.front())) break;
    walked.push_back(focus);
  }
  std::set<int> interactive;
  for (std::size_t index = 0; index < page.widgets.size(); ++index) {
    if (IsInteractive(page.widgets[index])) interactive.insert(static_cast<int>(index));
  }
  // Same set and same count: every interactive widget is reached, and none twice.
  EXPECT_EQ(std::set<int>(walked.begin(), walked.end()), interactive);
  EXPECT_EQ(walked.size(), interactive.size());
  // Reading order: a widget on the same line as the one before lies to its right; one
  // on a later line lies below it.
  for (std::size_t step = 1; step < walked.size(); ++step) {
    const WidgetRect& before = page.widgets[static_cast<std::size_t>(walked[step - 1])].rect;
    const WidgetRect& after = page.widgets[static_cast<std::size_t>(walked[step])].rect;
    // Two rectangles that overlap vertically count as one line.
    const bool sameLine = after.top < before.bottom && before.top < after.bottom;
    if (sameLine) {
      EXPECT_GE(after.left, before.right) << "focus step " << step;
    } else {
      EXPECT_GE(after.top, before.bottom) << "focus step " << step;
    }
  }
  std::vector<int> actions;
  for (const int index : walked) actions.push_back(page.widgets[static_cast<std::size_t>(index)].action);
  // Card 1 has reinstall before its Open button and the more button last. Cards 0 and 2 have only
  // their action button. Retry and remove-everything come before the status row.
  const std::vector<int> expected = {kShowLanguageMenu, kMinimize,     kCloseWindow,      kUpdateAll,
                                     kCardAction,       kReinstall,    kCardAction,       kCardMenu,
                                     kCardAction,       kRetryRelease, kRemoveEverything, kCheckForUpdates,
                                     kContactSupport};
  EXPECT_EQ(actions, expected);
}

TEST_F(PageLayoutTest, StatusRowFollowsTheUpdateCheck) {
  ManagerView view = MainView(1);
  Page page = Lay(view);
  const Widget* check = WithAction(page, kCheckForUpdates);
  const Widget* support = WithAction(page, kContactSupport);
  ASSERT_NE(check, nullptr);
  ASSERT_NE(support, nullptr);
  // Check sits at 8, and support follows 8 after it on the same top. The version ends at 366, 14
  // in from the right edge.
  EXPECT_FLOAT_EQ(check->rect.left, 8);
  EXPECT_FLOAT_EQ(support->rect.left, check->rect.right + 8);
  EXPECT_FLOAT_EQ(support->rect.top, check->rect.top);
  const Widget* version = WithText(page, "Manager 2.4.0");
  ASSERT_NE(version, nullptr);
  EXPECT_FLOAT_EQ(version->rect.right, 366);

  view.checking = true;
  page = Lay(view);
  // While checking, the button is replaced by a Checking text.
  EXPECT_EQ(WithAction(page, kCheckForUpdates), nullptr);
  EXPECT_NE(WithText(page, "Checking..."), nullptr);

  view.checking = false;
  view.checkMessage = "Tovalin is up to date.";
  page = Lay(view);
  const Widget* message = WithText(page, view.checkMessage);
  ASSERT_NE(message, nullptr);
  // A short message stays on one line. A long one wraps and grows taller than 16.
  EXPECT_TRUE(message->singleLine);
  view.checkMessage = "A long message of the last update check that cannot stay on a single line of the row.";
  page = Lay(view);
  message = WithText(page, view.checkMessage);
  ASSERT_NE(message, nullptr);
  EXPECT_FALSE(message->singleLine);
  EXPECT_GT(message->rect.Height(), 16);
  // The page keeps 14 below its last widget, which moves down when the message wraps.
  EXPECT_LE(page.widgets.back().rect.bottom + 14, page.height);
}

bool Overlap(const WidgetRect& a, const WidgetRect& b) {
  // Strict comparisons, so rectangles that only share an edge do not overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// In every language, with the update check's button, its spinner or a message before
// it, and with a short or a long Manager version, the status row's items never lie
// over each other or past the page: what does not fit moves to a line of its own.
TEST_F(PageLayoutTest, StatusRowItemsNeverOverlapInAnyLanguage) {
  const struct {
    bool checking;
    std::string message;
    std::string version;
  } rows[] = {
      {false, "", "2.4.0"},
      {false, "", "2.4.0-beta.20261213+build.4711"},
      {true, "", "2.4.0"},
      {false, "Tovalin is up to date.", "2.4.0-beta.20261213+build.4711"},
  };
  // Loops over every supported language, setting each one before its rows are laid out.
  for (const std::string& language : SupportedLanguageCodes()) {
    SetCurrentLanguage(language);
    for (const auto& row : rows) {
      ManagerView view = MainView(1);
      view.checking = row.checking;
      view.checkMessage = row.message;
      view.managerVersion = row.version;
      const Page page = Lay(view);
      const Widget* support = WithAction(page, kContactSupport);
      // The version widget is found by the translated template with the version filled in.
      const Widget* version = WithText(page, Translate("Manager {version}", {{"version", row.version}}));
      ASSERT_NE(support, nullptr);
      ASSERT_NE(version, nullptr);
      std::vector<const Widget*> items = {support, version};
      // The check button, and the message or Checking text, exist only in some rows, so each joins
      // the list only when found.
      if (const Widget* check = WithAction(page, kCheckForUpdates)) items.push_back(check);
      if (const Widget* text = WithText(page, row.checking ? Translate("Checking...") : row.message)) items.push_back(text);
      for (std::size_t a = 0; a < items.size(); ++a) {
        EXPECT_GE(items[a]->rect.left, 0) << language << " " << row.version;
        EXPECT_LE(items[a]->rect.right, 380) << language << " " << row.version;
        EXPECT_LE(items[a]->rect.bottom, page.height) << language << " " << row.version;
        for (std::size_t b = a + 1; b < items.size(); ++b) {
          EXPECT_FALSE(Overlap(items[a]->rect, items[b]->rect))
              << language << " " << row.version << ": \"" << items[a]->text << "\" over \"" << items[b]->text << "\"";
        }
      }
      // The version stays right-aligned at 366, whatever else moves to a line of its own.
      EXPECT_FLOAT_EQ(version->rect.right, 366) << language;
    }
  }
}

TEST_F(PageLayoutTest, GermanTextsAndLongNamesWrapOrCut) {
  SetCurrentLanguage("de");
  ManagerView view = MainView(1);
  // A name far wider than the room beside the button, and a status line that must wrap in German.
  view.installations[0].name = "Adobe Illustrator 2025 (Vorabversion für Entwicklerinnen und Entwickler)";
  view.installations[0].statusLines = {"Tovalin 1.0.2 · 1.0.3 verfügbar, bitte aktualisieren Sie es bald"};
  view.installations[0].updateTone = true;
  const Page page = Lay(view);
  const Widget* name = WithText(page, view.installations[0].name);
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->singleLine);
  // Too long for the room beside the button: the name takes the row's whole width (and
  // is still cut there), the button moves under the texts, at the right.
  EXPECT_FLOAT_EQ(name->rect.right, 356);
  const Widget* button = WithAction(page, kCardAction, 0);
  const Widget* status = WithText(page, view.installations[0].statusLines[0]);
  ASSERT_NE(status, nullptr);
  EXPECT_GT(status->rect.Height(), 16);  // wrapped
  // The button sits 8 below the wrapped status and is right-aligned at 356.
  EXPECT_FLOAT_EQ(button->rect.top, status->rect.bottom + 8);
  EXPECT_FLOAT_EQ(button->rect.right, 356);
  // updateTone gives the status the palette's update-offered colour.
  EXPECT_EQ(status->textColor, Palette::For(false).Color(kUpdateOffered));
  const Widget* card = OfKind(page, kCardWidget).at(0);
  EXPECT_GE(card->rect.bottom, status->rect.bottom + 12);
  EXPECT_NE(WithText(page, Translate("Contact support")), nullptr);
  // Fails if the catalogue falls back to English, which would let the German checks pass
  // trivially.
  EXPECT_NE(Translate("Contact support"), "Contact support");
  EXPECT_EQ(WithAction(page, kShowLanguageMenu)->tooltip, Translate("Language"));
}

TEST_F(PageLayoutTest, OperationNoticesComeFirstWithTheirButtons) {
  ManagerView view = MainView(1);
  view.notices.promptText = "Illustrator 2014 is open. Close it to continue.";
  view.notices.confirmLabel = "Close Illustrator";
  view.notices.cancelLabel = "Cancel";
  view.infoNotice = "Do not start Illustrator until this finishes.";
  const Page page = Lay(view);
  const Widget* prompt = WithText(page, view.notices.promptText);
  ASSERT_NE(prompt, nullptr);
  // The prompt comes first, 7 below 52.
  EXPECT_FLOAT_EQ(prompt->rect.top, 52 + 7);
  const Widget* confirm = WithAction(page, kConfirmClose);
  const Widget* cancel = WithAction(page, kCancelClose);
  ASSERT_NE(confirm, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(confirm->buttonStyle, kPrimaryButton);
  EXPECT_FLOAT_EQ(cancel->rect.left, confirm->rect.right + 8);
  // The info notice follows the prompt's buttons.
  EXPECT_GT(WithText(page, view.infoNotice)->rect.top, confirm->rect.bottom);
}

// Two buttons side by side stay on one line while they fit; otherwise the second starts
// a line of its own, 6 below, at the row's left edge, and what follows moves down.
TEST_F(PageLayoutTest, ButtonRowsWrapWhenTheirLabelsDoNotFitSideBySide) {
  const std::string longLabel(30, 'x');  // 195 + 28 wide: two do not fit in 356, or in the card's 282
  const struct {
    std::string first;
    std::string second;
    bool wraps;
  } rows[] = {{"Close and continue", "Cancel", false}, {longLabel, longLabel, true}};
  for (const auto& row : rows) {
    ManagerView prompt = MainView(1);
    prompt.notices.promptText = "Close Illustrator 2014 to install Tovalin. Save your files first.";
    prompt.notices.confirmLabel = row.first;
    prompt.notices.cancelLabel = row.second;
    ManagerView empty = MainView(0);
    empty.findAgainLabel = row.first;
    empty.chooseFolderLabel = row.second;
    empty.findError = "That folder has no Adobe Illustrator in it.";
    // Holds a reference to each view, and both views live for the whole loop body.
    const struct {
      const ManagerView& view;
      int firstAction;
      int secondAction;
      std::string after;  // the text that follows the row
      float left;
    } cases[] = {{prompt, kConfirmClose, kCancelClose, Translate("Illustrator"), 12},
                 {empty, kFindAgain, kChooseFolder, empty.findError, 74}};
    // The prompt's row starts at 12, the empty card's at 74. With the long labels each button is
    // 223 wide, and 223 + 8 + 223 = 454 exceeds both rows.
    for (const auto& c : cases) {
      const Page page = Lay(c.view);
      const Widget* first = WithAction(page, c.firstAction);
      const Widget* second = WithAction(page, c.secondAction);
      ASSERT_NE(first, nullptr);
      ASSERT_NE(second, nullptr);
      EXPECT_FLOAT_EQ(first->rect.left, c.left);
      if (row.wraps) {
        EXPECT_FLOAT_EQ(second->rect.left, c.left) << row.first;
        EXPECT_FLOAT_EQ(second->rect.top, first->rect.bottom + 6) << row.first;
      } else {
        EXPECT_FLOAT_EQ(second->rect.left, first->rect.right + 8) << row.first;
        EXPECT_FLOAT_EQ(second->rect.top, first->rect.top) << row.first;
      }
      // Whatever follows must move below the second button, whether or not it wrapped.
      EXPECT_GT(WithText(page, c.after)->rect.top, second->rect.bottom) << row.first;
    }
  }
}

TEST_F(PageLayoutTest, ALongBulkLabelNarrowsTheSectionTitle) {
  // At 10 characters the button is 65 + 28 = 93 wide with its left at 275, so the title keeps 176.
  // At 30 it is 223 wide with its left at 145, so the title ends 8 before it, at 137.
  for (const std::size_t length : {10u, 30u}) {
    ManagerView view = MainView(2);
    view.updateAllLabel = std::string(length, 'x');
    const Page page = Lay(view);
    const Widget* bulk = WithAction(page, kUpdateAll);
    const Widget* title = WithText(page, "Illustrator");
    ASSERT_NE(bulk, nullptr);
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(bulk->rect.right, 368);
    EXPECT_FLOAT_EQ(title->rect.right, std::min(176.0f, bulk->rect.left - 8)) << length;
  }
}

TEST_F(PageLayoutTest, BlockedBulkButtonIsShownDisabled) {
  ManagerView view = MainView(2);
  view.updateAllLabel = "Update all";
  view.updateAllBlocked = true;
  const Page page = Lay(view);
  const Widget* bulk = WithAction(page, kUpdateAll);
  ASSERT_NE(bulk, nullptr);
  EXPECT_FALSE(bulk->enabled);
  // Disabled, so it drops out of IsInteractive, yet it keeps its place at the right edge.
  EXPECT_FALSE(IsInteractive(*bulk));
  EXPECT_FLOAT_EQ(bulk->rect.right, 368);
}

TEST_F(PageLayoutTest, SetupPageSelectionAndInstallButton) {
  ManagerView view = MainView(2);
  view.page = ManagerPage::Setup;
  view.installations[0].selected = true;
  view.installations[1].selectable = false;
  const std::string refused = "The release could not be verified.";
  const struct {
    std::string version;
    bool ready;
    bool busy;
    bool fetchFailed;  // no release was accepted: the model offers "Try again" and says why
    bool enabled;
    bool spinner;
  } cases[] = {
      {"1.2.0", true, false, false, true, false},
      {"1.2.0", false, false, false, false, false},
      {"", true, false, false, false, true},  // still fetching
      {"", true, false, true, false, false},
      {"1.2.0", false, true, false, false, true},  // an operation runs: the model says it may not start
  };
  // The same view is reused: each case overwrites every field it varies. Card 0 is selectable only
  // while nothing runs.
  for (const auto& c : cases) {
    view.installations[0].selectable = !c.busy;
    view.installVersion = c.version;
    view.installReady = c.ready;
    view.installBusy = c.busy;
    view.retryVisible = c.fetchFailed;
    view.infoLines.clear();
    if (c.fetchFailed) view.infoLines.push_back({refused, true});
    const Page page = Lay(view);
    const Widget* install = WithAction(page, kInstallSelected);
    ASSERT_NE(install, nullptr);
    // The install button is enabled only with a version, ready and not busy, which is the first
    // case alone.
    EXPECT_EQ(install->enabled, c.enabled) << c.version << c.ready << c.busy;
    const Widget* retry = WithAction(page, kRetryRelease);
    EXPECT_EQ(retry != nullptr, c.fetchFailed);
    EXPECT_EQ(WithText(page, refused) != nullptr, c.fetchFailed);
    if (retry != nullptr) {
      EXPECT_TRUE(IsInteractive(*retry));
      EXPECT_GT(retry->rect.top, WithText(page, refused)->rect.bottom);
      // The retry button sits between the refusal text and the install button.
      EXPECT_LE(retry->rect.bottom, install->rect.top);
    }
    // The install button spans the content width, 12 to 368, at height 40. Its text adds the
    // version when there is one.
    EXPECT_FLOAT_EQ(install->rect.left, 12);
    EXPECT_FLOAT_EQ(install->rect.right, 368);
    EXPECT_FLOAT_EQ(install->rect.Height(), 40);
    EXPECT_EQ(install->text, c.version.empty() ? "Install Tovalin" : "Install Tovalin 1.2.0");
    EXPECT_EQ(!OfKind(page, kSpinnerWidget).empty(), c.spinner);
    const Widget* first = WithAction(page, kToggleSelection, 0);
    const Widget* second = WithAction(page, kToggleSelection, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Selection rows are 50 tall. The unselectable card never toggles; the selectable one toggles
    // only while nothing is busy.
    EXPECT_EQ(first->enabled, !c.busy);
    EXPECT_FALSE(second->enabled);
    EXPECT_FLOAT_EQ(first->rect.Height(), 50);
    // The setup page has no card buttons, and its icons start at 52.
    EXPECT_EQ(WithAction(page, kCardAction, 0), nullptr);  // one install button, no card buttons
    EXPECT_FLOAT_EQ(OfKind(page, kFileIconWidget).at(0)->rect.left, 52);
  }
}

TEST_F(PageLayoutTest, InstalledPageEndsWithTheHintAndDone) {
  ManagerView view = MainView(1);
  view.page = ManagerPage::Installed;
  const Page page = Lay(view);
  EXPECT_NE(WithText(page, "Tovalin is installed"), nullptr);
  const Widget* hint = WithText(page, "In Illustrator, Tovalin is under Window › Tovalin › Tovalin.");
  const Widget* done = WithAction(page, kDone);
  ASSERT_NE(hint, nullptr);
  ASSERT_NE(done, nullptr);
  EXPECT_GT(done->rect.top, hint->rect.bottom);
  EXPECT_EQ(done->buttonStyle, kSecondaryButton);
  // The page ends 14 below Done.
  EXPECT_FLOAT_EQ(page.height, done->rect.bottom + 14);
}

TEST_F(PageLayoutTest, DarkThemeUsesTheDarkPalette) {
  const Page page = Lay(MainView(1), 0, 0, true);
  EXPECT_TRUE(page.dark);
  // dark selects Palette::For(true) for the card fill.
  EXPECT_EQ(OfKind(page, kCardWidget).at(0)->fillColor, Palette::For(true).Color(kCardFill));
}

}  // namespace
}  // namespace corvane
