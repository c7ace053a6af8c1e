/*
 * Builds manager views, lays them out and checks the accessible tree built from each page. Small
 * helpers make cards and views, give each card a key that its widgets carry, and find nodes by
 * role, name or widget. ExpectWellFormed holds the rules every page must meet. The tests cover the
 * header, the card list, setup check boxes, the empty and installed pages, sibling links,
 * structure comparison, live announcements and rows cut from a short screen. Each test sets the
 * language to English first because the expected names are English text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "i18n/CurrentLanguage.h"
#include "tests/common/FixedWidthMeasurer.h"
#include "ui/AccessibleTree.h"
#include "ui/PageLayout.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

// Makes a card that can be installed and selected, with one status line; each test changes only
// the fields it needs.
CardView Card(const std::string& name) {
  CardView card;
  card.name = name;
  card.iconPath = "C:\\Programs\\" + name + "\\Illustrator.exe";
  card.statusLines = {"Tovalin is not installed"};
  card.buttonKind = CardButtonKind::Install;
  card.buttonLabel = "Install";
  card.buttonEnabled = true;
  card.selectable = true;
  return card;
}

ManagerView View(ManagerPage kind, int cards) {
  ManagerView view;
  view.page = kind;
  view.managerVersion = "2.4.0";
  view.installVersion = "1.2.0";
  view.installReady = true;
  // Card names count up from 2014, so index 0 gives the name ending in 2014 and index 2 the one
  // ending in 2016.
  for (int index = 0; index < cards; ++index) view.installations.push_back(Card("Illustrator 20" + std::to_string(index + 14)));
  return view;
}

std::string CardKey(int index) { return "installation " + std::to_string(index); }

Page Lay(ManagerView view) {
  // Keys are set here so that WidgetWith can tell which card a widget belongs to. The view is
  // taken by value, so the caller's copy is left without keys.
  for (std::size_t index = 0; index < view.installations.size(); ++index) {
    view.installations[index].key = CardKey(static_cast<int>(index));
  }
  testing::FixedWidthMeasurer measurer;
  return LayoutPage({view, false, 0, 0}, measurer);
}

// The nodes in reading order (depth first), the root left out.
std::vector<int> ReadingOrder(const AccessibleTree& tree, int node = 0) {
  // Pre-order traversal: each child comes right before its own descendants. For a root with
  // children 1 and 4, where node 1 has child 2, the order is 1, 2, 4.
  std::vector<int> order;
  for (const int child : tree.nodes[static_cast<std::size_t>(node)].children) {
    order.push_back(child);
    const std::vector<int> below = ReadingOrder(tree, child);
    order.insert(order.end(), below.begin(), below.end());
  }
  return order;
}

// Returns the first match in node order, or null if there is none.
const AccessibleNode* Named(const AccessibleTree& tree, AccessibleRole role, std::string_view name) {
  for (const AccessibleNode& node : tree.nodes) {
    if (node.role == role && node.name == name) return &node;
  }
  return nullptr;
}

std::vector<const AccessibleNode*> OfRole(const AccessibleTree& tree, AccessibleRole role) {
  std::vector<const AccessibleNode*> found;
  for (const AccessibleNode& node : tree.nodes) {
    if (node.role == role) found.push_back(&node);
  }
  return found;
}

// The widget with that action, of the card at `card` (-1: of no card).
int WidgetWith(const Page& page, int action, int card = -1) {
  // Widgets outside any card carry an empty key, so -1 searches among those. The result is -1 when
  // no widget matches.
  const std::string key = card >= 0 ? CardKey(card) : std::string();
  for (std::size_t index = 0; index < page.widgets.size(); ++index) {
    if (page.widgets[index].action == action && page.widgets[index].key == key) return static_cast<int>(index);
  }
  return -1;
}

std::string NameOfParent(const AccessibleTree& tree, const AccessibleNode& node) {
  // at() throws for the root, whose parent is -1, so callers must not pass the root.
  return tree.nodes.at(static_cast<std::size_t>(node.parent)).name;
}

class AccessibleTreeTest : public ::testing::Test {
 protected:
  // The language is also reset after each test, so a test that changes it cannot change the names
  // the next test sees.
  void SetUp() override { SetCurrentLanguage("en"); }
  void TearDown() override { SetCurrentLanguage("en"); }
};

// What must hold on every page: links between parents and children agree, reading order
// follows the page's order, every interactive widget has exactly one focusable node, and
// no node stands for a decorative widget.
void ExpectWellFormed(const Page& page, const AccessibleTree& tree, const std::string& label) {
  SCOPED_TRACE(label);
  // An ASSERT inside this void helper returns only from the helper, so the caller's loop still
  // checks the remaining pages.
  ASSERT_FALSE(tree.nodes.empty());
  EXPECT_EQ(tree.nodes[0].role, AccessibleRole::Window);
  EXPECT_EQ(tree.nodes[0].parent, -1);
  for (std::size_t index = 0; index < tree.nodes.size(); ++index) {
    for (const int child : tree.nodes[index].children) {
      EXPECT_EQ(tree.nodes.at(static_cast<std::size_t>(child)).parent, static_cast<int>(index));
    }
  }
  // Widget indices must rise strictly along reading order; nodes not tied to a widget (widget -1)
  // are skipped.
  int lastWidget = -1;
  for (const int node : ReadingOrder(tree)) {
    const int widget = tree.nodes[static_cast<std::size_t>(node)].widget;
    if (widget < 0) continue;
    EXPECT_GT(widget, lastWidget) << "node " << node;
    lastWidget = widget;
  }
  // Each interactive widget needs a focusable, named node, and decorative kinds must have no node
  // at all.
  for (std::size_t index = 0; index < page.widgets.size(); ++index) {
    const Widget& widget = page.widgets[index];
    const int node = tree.NodeOfWidget(static_cast<int>(index));
    if (IsInteractive(widget)) {
      ASSERT_GE(node, 0) << "widget " << index << " action " << widget.action;
      EXPECT_TRUE(tree.nodes[static_cast<std::size_t>(node)].focusable);
      EXPECT_FALSE(tree.nodes[static_cast<std::size_t>(node)].name.empty()) << "widget " << index;
    }
    const bool decorative = widget.kind == kRuleWidget || widget.kind == kBoxWidget || widget.kind == kMarkWidget ||
                            widget.kind == kGlyphWidget || widget.kind == kFileIconWidget;
    if (decorative) {
      EXPECT_LT(node, 0) << "widget " << index << " kind " << widget.kind;
    }
  }
}

TEST_F(AccessibleTreeTest, EveryPageIsWellFormed) {
  ManagerView busy = View(ManagerPage::Main, 2);
  // A busy card, and an empty page that still shows its two buttons, cover layouts the plain views
  // miss.
  busy.installations[1].busy = true;
  busy.installations[1].state = CardState::Installing;
  ManagerView emptyWithButtons = View(ManagerPage::Main, 0);
  emptyWithButtons.findAgainLabel = "Find again";
  emptyWithButtons.chooseFolderLabel = "Choose folder";
  const struct {
    std::string label;
    ManagerView view;
  } pages[] = {
      {"main", View(ManagerPage::Main, 3)},        {"main busy", busy},
      {"set-up", View(ManagerPage::Setup, 2)},     {"installed", View(ManagerPage::Installed, 1)},
      {"empty", View(ManagerPage::Main, 0)},       {"empty with buttons", emptyWithButtons},
  };
  for (const auto& entry : pages) {
    const Page page = Lay(entry.view);
    ExpectWellFormed(page, BuildAccessibleTree(page, "Tovalin Manager"), entry.label);
  }
}

TEST_F(AccessibleTreeTest, MainPageHeaderButtonsAreNamedByTheirTooltips) {
  const Page page = Lay(View(ManagerPage::Main, 1));
  const AccessibleTree tree = BuildAccessibleTree(page, "Tovalin Manager");
  EXPECT_EQ(tree.nodes[0].name, "Tovalin Manager");
  // The root's rectangle spans the whole page.
  EXPECT_FLOAT_EQ(tree.nodes[0].rect.right, page.width);
  EXPECT_FLOAT_EQ(tree.nodes[0].rect.bottom, page.height);
  const struct {
    AccessibleRole role;
    std::string name;
    int action;
  } header[] = {
      {AccessibleRole::MenuButton, "Language", kShowLanguageMenu},
      {AccessibleRole::Button, "Minimize", kMinimize},
      {AccessibleRole::Button, "Close", kCloseWindow},
  };
  // The header buttons must be the root's first three children, in the order listed.
  ASSERT_GE(tree.nodes[0].children.size(), 3u);
  for (std::size_t index = 0; index < 3; ++index) {
    const AccessibleNode& node = tree.nodes.at(static_cast<std::size_t>(tree.nodes[0].children[index]));
    EXPECT_EQ(node.role, header[index].role) << header[index].name;
    EXPECT_EQ(node.name, header[index].name);
    EXPECT_EQ(node.widget, WidgetWith(page, header[index].action));
    EXPECT_TRUE(node.focusable);
  }
}

TEST_F(AccessibleTreeTest, CardsAreListItemsHoldingTheirRowsWidgets) {
  ManagerView view = View(ManagerPage::Main, 2);
  // Card 0 gets the menu and reinstall buttons while card 1 runs an operation with its main button
  // disabled, so one tree holds both enabled and disabled members.
  view.installations[0].hasMore = true;
  view.installations[0].canReinstall = true;
  view.installations[1].busy = true;
  view.installations[1].state = CardState::Installing;
  view.installations[1].buttonEnabled = false;
  const Page page = Lay(view);
  const AccessibleTree tree = BuildAccessibleTree(page, "Tovalin Manager");

  const std::vector<const AccessibleNode*> lists = OfRole(tree, AccessibleRole::List);
  ASSERT_EQ(lists.size(), 1u);
  const std::vector<const AccessibleNode*> items = OfRole(tree, AccessibleRole::ListItem);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->name, "Illustrator 2014");
  EXPECT_EQ(items[1]->name, "Illustrator 2015");
  for (const AccessibleNode* item : items) {
    EXPECT_EQ(tree.nodes.at(static_cast<std::size_t>(item->parent)).role, AccessibleRole::List);
    EXPECT_LE(item->rect.bottom, lists[0]->rect.bottom);
  }
  // Items follow page order without overlapping: the first ends at or above the top of the second.
  EXPECT_LE(items[0]->rect.bottom, items[1]->rect.top);

  const struct {
    AccessibleRole role;
    std::string name;
    std::string item;
    bool enabled;
    bool focusable;
  } members[] = {
      {AccessibleRole::Button, "Install", "Illustrator 2014", true, true},
      {AccessibleRole::MenuButton, "More for Illustrator 2014", "Illustrator 2014", true, true},
      {AccessibleRole::Button, "Reinstall", "Illustrator 2014", false, false},  // an operation runs on the other card
      {AccessibleRole::Text, "Tovalin is not installed", "Illustrator 2014", true, false},
      {AccessibleRole::Busy, "Installing...", "Illustrator 2015", true, false},
      {AccessibleRole::Button, "Install", "Illustrator 2015", false, false},
  };
  for (const auto& member : members) {
    bool found = false;
    for (const AccessibleNode& node : tree.nodes) {
      // The role test comes first, so the root, whose role is Window, is skipped before
      // NameOfParent could throw on it. Every match is checked, not only the first.
      if (node.role != member.role || node.name != member.name || NameOfParent(tree, node) != member.item) continue;
      found = true;
      EXPECT_EQ(node.enabled, member.enabled) << member.name << " in " << member.item;
      EXPECT_EQ(node.focusable, member.focusable) << member.name << " in " << member.item;
    }
    EXPECT_TRUE(found) << member.name << " in " << member.item;
  }
  // Both cards have an Install button; the test expects Named to return card 0's, the enabled one.
  const AccessibleNode* install = Named(tree, AccessibleRole::Button, "Install");
  ASSERT_NE(install, nullptr);
  EXPECT_EQ(install->widget, WidgetWith(page, kCardAction, 0));
}

TEST_F(AccessibleTreeTest, SetupPageSelectionsAreCheckBoxesWithTheirState) {
  ManagerView view = View(ManagerPage::Setup, 3);
  view.installations[0].selected = true;
  view.installations[2].selected = true;
  // Card 2 stays selected but cannot be changed, so its box must read checked and disabled.
  view.installations[2].selectable = false;
  const Page page = Lay(view);
  const AccessibleTree tree = BuildAccessibleTree(page, "Tovalin Manager");
  const std::vector<const AccessibleNode*> boxes = OfRole(tree, AccessibleRole::CheckBox);
  ASSERT_EQ(boxes.size(), 3u);
  const struct {
    std::string name;
    bool checked;
    bool enabled;
  } expected[] = {{"Illustrator 2014", true, true}, {"Illustrator 2015", false, true}, {"Illustrator 2016", true, false}};
  for (std::size_t index = 0; index < 3; ++index) {
    EXPECT_EQ(boxes[index]->name, expected[index].name);
    EXPECT_EQ(boxes[index]->checked, expected[index].checked) << expected[index].name;
    EXPECT_EQ(boxes[index]->enabled, expected[index].enabled) << expected[index].name;
    EXPECT_EQ(NameOfParent(tree, *boxes[index]), expected[index].name);
    EXPECT_EQ(boxes[index]->widget, WidgetWith(page, kToggleSelection, static_cast<int>(index)));
  }
  // The install button's name carries installVersion, and it sits directly under the root, outside
  // any card.
  const AccessibleNode* install = Named(tree, AccessibleRole::Button, "Install Tovalin 1.2.0");
  ASSERT_NE(install, nullptr);
  EXPECT_EQ(install->parent, 0);
  EXPECT_EQ(install->widget, WidgetWith(page, kInstallSelected));
}

TEST_F(AccessibleTreeTest, EmptyListIsAGroupWithoutTheTileLetters) {
  ManagerView view = View(ManagerPage::Main, 0);
  view.findAgainLabel = "Find again";
  const Page page = Lay(view);
  const AccessibleTree tree = BuildAccessibleTree(page, "Tovalin Manager");
  // With no cards there is no list; the message and the find-again button share one group instead.
  EXPECT_TRUE(OfRole(tree, AccessibleRole::List).empty());
  const std::vector<const AccessibleNode*> groups = OfRole(tree, AccessibleRole::Group);
  ASSERT_EQ(groups.size(), 1u);
  // The tile letters must not be exposed as a text node.
  EXPECT_EQ(Named(tree, AccessibleRole::Text, "Ai"), nullptr);
  const AccessibleNode* message = Named(tree, AccessibleRole::Text, "No Adobe Illustrator was found on this computer.");
  const AccessibleNode* findAgain = Named(tree, AccessibleRole::Button, "Find again");
  ASSERT_NE(message, nullptr);
  ASSERT_NE(findAgain, nullptr);
  EXPECT_EQ(tree.nodes.at(static_cast<std::size_t>(message->parent)).role, AccessibleRole::Group);
  EXPECT_EQ(findAgain->parent, message->parent);
}

TEST_F(AccessibleTreeTest, InstalledPageEndsWithDone) {
  const Page page = Lay(View(ManagerPage::Installed, 1));
  const AccessibleTree tree = BuildAccessibleTree(page, "Tovalin Manager");
  const std::vector<int> order = ReadingOrder(tree);
  ASSERT_FALSE(order.empty());
  // order.back() is the last node in depth-first order, the one a screen reader reaches last.
  const AccessibleNode& last = tree.nodes[static_cast<std::size_t>(order.back())];
  EXPECT_EQ(last.role, AccessibleRole::Button);
  EXPECT_EQ(last.name, "Done");
  EXPECT_NE(Named(tree, AccessibleRole::Text, "Tovalin is installed"), nullptr);
}

TEST_F(AccessibleTreeTest, SiblingsAndStructureChanges) {
  ManagerView view = View(ManagerPage::Setup, 2);
  const AccessibleTree before = BuildAccessibleTree(Lay(view), "Tovalin Manager");
  const std::vector<int>& top = before.nodes[0].children;
  ASSERT_GE(top.size(), 2u);
  // Sibling links follow the root's child list. The first child has no previous sibling, the last
  // has no next, and the root has no siblings.
  EXPECT_EQ(before.NextSibling(top[0]), top[1]);
  EXPECT_EQ(before.PreviousSibling(top[1]), top[0]);
  EXPECT_EQ(before.PreviousSibling(top[0]), -1);
  EXPECT_EQ(before.NextSibling(top.back()), -1);
  EXPECT_EQ(before.NextSibling(0), -1);

  // The same view laid out twice gives the same structure, while ticking a selection or removing a
  // card changes it. The selection is cleared again before the removal, so only the removal
  // differs in the last check.
  EXPECT_TRUE(SameStructure(before, BuildAccessibleTree(Lay(view), "Tovalin Manager")));
  view.installations[1].selected = true;
  EXPECT_FALSE(SameStructure(before, BuildAccessibleTree(Lay(view), "Tovalin Manager")));
  view.installations[1].selected = false;
  view.installations.pop_back();
  EXPECT_FALSE(SameStructure(before, BuildAccessibleTree(Lay(view), "Tovalin Manager")));
}

// The layout's records are the tree: every widget it gave a role (and a name, where a
// name is needed) is exactly one node, and no node comes from anywhere else.
TEST_F(AccessibleTreeTest, EveryRecordedWidgetIsOneNodeAndNothingElseIs) {
  ManagerView view = View(ManagerPage::Main, 3);
  view.installations[0].hasMore = true;
  view.installations[1].busy = true;
  view.installations[1].state = CardState::Updating;
  view.notices.resultText = "Tovalin was removed.";
  view.notices.resultOk = true;
  view.checking = true;
  const Page page = Lay(view);
  const AccessibleTree tree = BuildAccessibleTree(page, "Tovalin Manager");
  std::size_t widgetNodes = 0;
  // Counts the nodes tied to a widget, to compare with the number of widgets the layout gave a
  // role.
  for (const AccessibleNode& node : tree.nodes) widgetNodes += node.widget >= 0 ? 1 : 0;
  std::size_t recorded = 0;
  for (std::size_t index = 0; index < page.widgets.size(); ++index) {
    const Widget& widget = page.widgets[index];
    const int node = tree.NodeOfWidget(static_cast<int>(index));
    // A widget the layout gave no role must have no node.
    if (widget.access.role == AccessibleRole::None) {
      EXPECT_LT(node, 0) << "widget " << index;
      continue;
    }
    ++recorded;
    ASSERT_GE(node, 0) << "widget " << index;
    EXPECT_EQ(tree.nodes[static_cast<std::size_t>(node)].role, widget.access.role) << "widget " << index;
  }
  EXPECT_EQ(widgetNodes, recorded);
  // Containers are the card list and one item per row, nothing more.
  EXPECT_EQ(OfRole(tree, AccessibleRole::List).size(), 1u);
  EXPECT_EQ(OfRole(tree, AccessibleRole::ListItem).size(), 3u);
  EXPECT_TRUE(OfRole(tree, AccessibleRole::Group).empty());
}

// Role, name, help text, state and announcement of the widgets a screen reader meets,
// one view each.
TEST_F(AccessibleTreeTest, WidgetsCarryTheirRoleNameAndState) {
  // Captureless lambdas convert to this function pointer, so each case can change its one card
  // before the view is built.
  const auto withCard = [](void (*change)(CardView&)) {
    ManagerView view = View(ManagerPage::Main, 1);
    change(view.installations[0]);
    return view;
  };
  ManagerView result = View(ManagerPage::Main, 1);
  result.notices.resultText = "Tovalin could not be removed.";
  ManagerView checked = View(ManagerPage::Main, 1);
  checked.checkMessage = "Tovalin is up to date.";
  ManagerView failedLine = View(ManagerPage::Main, 1);
  failedLine.infoLines = {{"The release service did not answer.", true}, {"Try it later.", false}};
  ManagerView checking = View(ManagerPage::Main, 1);
  checking.checking = true;
  ManagerView selection = View(ManagerPage::Setup, 1);
  selection.installations[0].selected = true;
  // Each row names the node to find and its expected help text, enabled, checked and live values.
  // Errors and failure lines are assertive, results and check messages polite, and the rest off.
  const struct {
    std::string label;
    ManagerView view;
    AccessibleRole role;
    std::string name;
    std::string helpText;
    bool enabled;
    bool checked;
    AccessibleLive live;
  } cases[] = {
      {"open button with its hint", withCard([](CardView& card) {
         card.buttonKind = CardButtonKind::Open;
         card.buttonLabel = "Open";
       }),
       AccessibleRole::Button, "Open", "Starts Illustrator if it is closed and opens the Tovalin panel.", true, false,
       AccessibleLive::Off},
      {"install button with its hint", withCard([](CardView& card) { card.buttonHint = "Needs Illustrator closed."; }),
       AccessibleRole::Button, "Install", "Needs Illustrator closed.", true, false, AccessibleLive::Off},
      {"disabled install button", withCard([](CardView& card) { card.buttonEnabled = false; }), AccessibleRole::Button,
       "Install", "", false, false, AccessibleLive::Off},
      {"card menu button", withCard([](CardView& card) { card.hasMore = true; }), AccessibleRole::MenuButton,
       "More for Illustrator 2014", "", true, false, AccessibleLive::Off},
      {"small reinstall button", withCard([](CardView& card) {
         card.canReinstall = true;
         card.reinstallEnabled = true;
       }),
       AccessibleRole::Button, "Reinstall", "", true, false, AccessibleLive::Off},
      {"busy card", withCard([](CardView& card) {
         card.busy = true;
         card.state = CardState::Removing;
       }),
       AccessibleRole::Busy, "Removing...", "", true, false, AccessibleLive::Off},
      {"card result", withCard([](CardView& card) { card.notice = {"Tovalin was installed.", NoticeTone::Success, false}; }),
       AccessibleRole::Text, "Tovalin was installed.", "", true, false, AccessibleLive::Polite},
      {"card error", withCard([](CardView& card) { card.notice = {"The download failed.", NoticeTone::Error, false}; }),
       AccessibleRole::Text, "The download failed.", "", true, false, AccessibleLive::Assertive},
      {"removal failed", result, AccessibleRole::Text, "Tovalin could not be removed.", "", true, false,
       AccessibleLive::Assertive},
      {"update check result", checked, AccessibleRole::Text, "Tovalin is up to date.", "", true, false,
       AccessibleLive::Polite},
      {"failure line", failedLine, AccessibleRole::Text, "The release service did not answer.", "", true, false,
       AccessibleLive::Assertive},
      {"muted line", failedLine, AccessibleRole::Text, "Try it later.", "", true, false, AccessibleLive::Off},
      {"update check running", checking, AccessibleRole::Busy, "Checking...", "", true, false, AccessibleLive::Off},
      {"language button", View(ManagerPage::Main, 0), AccessibleRole::MenuButton, "Language", "", true, false,
       AccessibleLive::Off},
      {"ticked selection", selection, AccessibleRole::CheckBox, "Illustrator 2014", "", true, true, AccessibleLive::Off},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.label);
    const AccessibleTree tree = BuildAccessibleTree(Lay(entry.view), "Tovalin Manager");
    // Named takes the first node of that role and name, so each case relies on its name picking
    // out the intended node.
    const AccessibleNode* node = Named(tree, entry.role, entry.name);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->helpText, entry.helpText);
    EXPECT_EQ(node->enabled, entry.enabled);
    EXPECT_EQ(node->checked, entry.checked);
    EXPECT_EQ(node->live, entry.live);
  }
}

// The names of the announced nodes NewAnnouncements picks from `after`.
std::vector<std::string> Announced(const ManagerView& before, const ManagerView& after) {
  const AccessibleTree old = BuildAccessibleTree(Lay(before), "Tovalin Manager");
  const AccessibleTree now = BuildAccessibleTree(Lay(after), "Tovalin Manager");
  std::vector<std::string> names;
  // Indices from NewAnnouncements refer to the new tree, so names are read from `now`.
  for (const int node : NewAnnouncements(old, now)) names.push_back(now.nodes.at(static_cast<std::size_t>(node)).name);
  return names;
}

TEST_F(AccessibleTreeTest, AResultIsAnnouncedOnceWhenItAppears) {
  const ManagerView idle = View(ManagerPage::Main, 2);
  ManagerView running = idle;
  running.installations[0].busy = true;
  running.installations[0].state = CardState::Installing;
  running.infoNotice = "Do not start Illustrator until this finishes.";
  ManagerView done = idle;
  done.installations[0].notice = {"Tovalin 1.2.0 was installed.", NoticeTone::Success, false};
  ManagerView failed = idle;
  failed.installations[1].notice = {"The download failed.", NoticeTone::Error, false};
  ManagerView doneAndScrolled = done;
  doneAndScrolled.installations.push_back(Card("Illustrator 2030"));

  // Starting an operation announces only its info notice, not the busy card. Finishing announces
  // the result, and an error on the other card is announced in its place.
  EXPECT_EQ(Announced(idle, running), std::vector<std::string>{"Do not start Illustrator until this finishes."});
  EXPECT_EQ(Announced(running, done), std::vector<std::string>{"Tovalin 1.2.0 was installed."});
  EXPECT_EQ(Announced(done, failed), std::vector<std::string>{"The download failed."});
  // The same result laid out again, even with the page around it changed, is not read twice.
  EXPECT_TRUE(Announced(done, done).empty());
  EXPECT_TRUE(Announced(done, doneAndScrolled).empty());
  // A result going away announces nothing.
  EXPECT_TRUE(Announced(done, idle).empty());
}

// A page cut to the screen takes rows out again after laying them out: their records
// must go with them, or the list would claim rows that are not drawn.
TEST_F(AccessibleTreeTest, RowsCutFromAShortScreenLeaveNoItemBehind) {
  ManagerView view = View(ManagerPage::Main, 12);
  // LayoutPage is called directly here, so the keys Lay would set are set by hand.
  for (std::size_t index = 0; index < view.installations.size(); ++index) {
    view.installations[index].key = CardKey(static_cast<int>(index));
  }
  testing::FixedWidthMeasurer measurer;
  // These arguments cut the page to the screen; moreBelow confirms that rows were left out.
  const Page page = LayoutPage({view, false, 2, 420}, measurer);
  ASSERT_TRUE(page.moreBelow);
  const AccessibleTree tree = BuildAccessibleTree(page, "Tovalin Manager");
  const std::vector<const AccessibleNode*> items = OfRole(tree, AccessibleRole::ListItem);
  int shownRows = 0;
  // The test counts each file icon widget as one drawn row and expects exactly that many list
  // items.
  for (const Widget& widget : page.widgets) shownRows += widget.kind == kFileIconWidget ? 1 : 0;
  ASSERT_GT(shownRows, 0);
  ASSERT_EQ(items.size(), static_cast<std::size_t>(shownRows));
  // The first item is the third card, so the cards before it are absent from the tree as well.
  EXPECT_EQ(items.front()->name, "Illustrator 2016");
  // A row that was cut must not leave an empty item behind.
  for (const AccessibleNode* item : items) EXPECT_FALSE(item->children.empty()) << item->name;
  ExpectWellFormed(page, tree, "cut to the screen");
}

}  // namespace
}  // namespace corvane
