// What assistive technology sees of a laid-out page: a tree with the window at its
// root and one node per widget the layout gave a role, in page order, inside the
// containers the layout recorded (the card list, its rows). Nothing is guessed from
// where widgets lie: the tree holds exactly what the layout said each widget is. Each
// actionable node records the widget it stands for, so invoking or toggling it runs
// the window's own dispatch, exactly as a click. Portable; rectangles are in DIPs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/Page.h"

namespace corvane {

struct AccessibleNode {
  AccessibleRole role = AccessibleRole::Text;
  std::string name;      // already translated
  std::string helpText;  // the widget's tooltip when it says more than the name
  WidgetRect rect;
  bool enabled = true;
  bool focusable = false;  // keyboard focus can rest on it
  bool checked = false;    // check boxes only
  AccessibleLive live = AccessibleLive::Off;
  int widget = -1;         // the page widget it stands for; -1 for the root and containers
  WidgetIdentity identity;  // that widget's identity, which outlives the layout
  int parent = -1;         // -1 for the root
  std::vector<int> children;
};

struct AccessibleTree {
  std::vector<AccessibleNode> nodes;  // nodes[0] is the root; children in reading order

  // The node that stands for `widget`, -1 for none.
  int NodeOfWidget(int widget) const;
  // The node of the widget with that identity, -1 for none.
  int NodeOfIdentity(const WidgetIdentity& identity) const;
  // The sibling after (or before) `node`, -1 for none.
  int NextSibling(int node) const;
  int PreviousSibling(int node) const;
};

// The tree for the page; `windowName` names the root.
AccessibleTree BuildAccessibleTree(const Page& page, std::string_view windowName);

// The same tree shape, names and states: the structure assistive technology must re-read
// when it differs.
bool SameStructure(const AccessibleTree& a, const AccessibleTree& b);

// The announced nodes of `after` whose text `before` did not show as announced: a result
// or an error that has just appeared and must be read out. A relayout that keeps the
// same notice announces nothing again.
std::vector<int> NewAnnouncements(const AccessibleTree& before, const AccessibleTree& after);

}  // namespace corvane
