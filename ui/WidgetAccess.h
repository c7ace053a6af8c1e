// What a widget is to assistive technology, recorded by the layout when it places the
// widget: its role, its name when that is not its label, its checked state and whether
// a change of its text must be announced. Containers (the card list and its rows) are
// recorded on the page as ranges of widgets. The accessibility tree is made from these
// records alone, so it says what is drawn and cannot drift from it. Portable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// None: decoration (rules, boxes, glyphs, icons, the mark), left out of the tree.
enum class AccessibleRole : int { None, Window, Button, CheckBox, Text, Link, List, ListItem, MenuButton, Busy, Group };

// How a text that appears or changes is announced: not at all, after what is being
// said (results), or at once (errors).
enum class AccessibleLive : std::uint8_t { Off, Polite, Assertive };

struct WidgetAccess {
  AccessibleRole role = AccessibleRole::None;
  std::string name;  // already translated; empty: the widget's text, else its tooltip
  bool checked = false;  // check boxes
  AccessibleLive live = AccessibleLive::Off;
};

// A container node: the widgets [begin, end) of the page, in page order. Groups nest
// (a row inside the list) and never overlap otherwise.
struct AccessibleGroup {
  AccessibleRole role = AccessibleRole::Group;
  std::string name;  // already translated
  std::size_t begin = 0;
  std::size_t end = 0;
};

}  // namespace corvane
