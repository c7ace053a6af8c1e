// What assistive technology sees of a laid-out page: a tree with the window at its
// root, the page's buttons, check boxes, texts and busy indicators as nodes, and the
// card list as a list with one item per row. Decorative widgets (rules, boxes, marks,
// glyphs, file icons) are left out. Each actionable node records the widget it stands
// for, so invoking or toggling it runs the window's own dispatch, exactly as a click.
// Portable; rectangles are in DIPs, as the page's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/Page.h"

namespace corvane {

enum class AccessibleRole : int { Window, Button, CheckBox, Text, Link, List, ListItem, MenuButton, Busy, Group };

struct AccessibleNode {
  AccessibleRole role = AccessibleRole::Text;
  std::string name;  // already translated
  WidgetRect rect;
  bool enabled = true;
  bool focusable = false;  // keyboard focus can rest on it
  bool checked = false;    // check boxes only
  int widget = -1;         // the page widget it stands for; -1 for the root, lists and list items
  WidgetIdentity identity;  // that widget's identity, which outlives the layout
  int parent = -1;         // -1 for the root
  std::vector<int> children;
};

struct AccessibleTree {
  std::vector<AccessibleNode> nodes;  // nodes[0] is the root; children in reading order

  // The node that stands for `widget`, -1 for none.
  int NodeOfWidget(int widget) const;
  // The sibling after (or before) `node`, -1 for none.
  int NextSibling(int node) const;
  int PreviousSibling(int node) const;
};

// The tree for the page; `windowName` names the root.
AccessibleTree BuildAccessibleTree(const Page& page, std::string_view windowName);

// The same tree shape, names and states: the structure assistive technology must re-read
// when it differs.
bool SameStructure(const AccessibleTree& a, const AccessibleTree& b);

}  // namespace corvane
