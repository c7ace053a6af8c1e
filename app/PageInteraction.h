// Hit testing and keyboard focus over the widgets of a laid-out page. Positions are
// in DIPs. Portable; UI thread.
#pragma once

#include <optional>

#include "ui/Page.h"

namespace corvane {

// Height of the caption strip at the top of the window that drags it.
inline constexpr float kCaptionHeight = 40;

// The topmost interactive widget at (x, y), or -1. Widgets are tried from the last
// to the first; a point hits when left <= x < right and top - 2 <= y < bottom + 2.
int HitTest(const Page& page, float x, float y);

// True when (x, y) lies in the caption strip and on no interactive widget.
bool IsCaptionPoint(const Page& page, float x, float y);

// The next interactive widget after `current` (before it when `backwards`), cyclically;
// from -1, forwards starts at the first widget and backwards at the last. -1 when the
// page has no interactive widget, so the focus never rests on a disabled one.
int NextFocus(const Page& page, int current, bool backwards);

// The interactive widget with that identity, or -1. A relayout keeps the focus with it,
// and a request made on an older layout (a screen reader's Invoke) reaches it; a widget
// that became disabled, lost its action or is gone does not.
int FindByIdentity(const Page& page, const WidgetIdentity& identity);

// The keys the page acts on; the window maps its virtual keys to these.
enum class PageKey { Tab, Enter, Space, Other };

// What a key press does to the focus: where it rests afterwards, and the widget to
// invoke (-1 for none). Tab walks the interactive widgets; Enter and Space invoke the
// focused one only while it may act, and otherwise take the focus away from it.
struct KeyStep {
  int focus = -1;
  int invoke = -1;
  bool handled = false;  // false: the key is not the page's
};
KeyStep StepForKey(const Page& page, int focus, PageKey key, bool shift);

// True when `index` names a widget of the page that may act now (enabled, with an
// action, of a clickable kind). Clicks, Enter and Space invoke only such widgets.
bool CanInvoke(const Page& page, int index);

// The part of the window whose look changes when the hovered, pressed or focused widget
// moves from `before` to `after` (-1 for none): the rectangles of both widgets with room
// for the focus ring drawn around them and its antialiased edge. Nothing when the two
// are the same or neither names a widget of the page. A repaint for such a move
// invalidates only this area.
std::optional<WidgetRect> ChangedArea(const Page& page, int before, int after);

}  // namespace corvane
