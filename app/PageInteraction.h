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
enum class PageKey { Tab, Enter, Space, Escape, Up, Down, PageUp, PageDown, Home, End, Other };

// How a key moves the shown card rows of a page cut to the screen.
enum class ScrollMove { None, RowUp, RowDown, PageUp, PageDown, Top, Bottom };

// What a key press does: where the focus rests afterwards, the widget to invoke (-1 for
// none) and how the card rows scroll. Tab walks the interactive widgets; at the last
// shown card's last action with rows below (or the first shown card's first action with
// rows above) it scrolls one row instead, and the walk goes on on the new layout
// (TabAfterScroll). Enter and Space invoke the focused widget only while it may act and
// only on the first press, not the keyboard's auto-repeat; from a disabled widget the
// focus moves on as after a relayout. Escape answers an open prompt with its Cancel.
// The arrows, Page Up/Down, Home and End scroll.
struct KeyStep {
  int focus = -1;
  int invoke = -1;
  bool handled = false;  // false: the key is not the page's
  ScrollMove scroll = ScrollMove::None;
};
KeyStep StepForKey(const Page& page, int focus, PageKey key, bool shift, bool repeat);

// The first shown card row a scroll asks for; the layout clamps it to the list and the
// window steps back while an earlier row still fits. The page's own offset for None
// or where nothing lies in that direction.
int ScrolledOffset(const Page& page, ScrollMove move);

// Where Tab goes on the layout made after its scroll: the widget after (before, when
// `backwards`) the one that had the focus, or, if that one scrolled away, the first
// (last) action of the shown cards.
int TabAfterScroll(const Page& after, const WidgetIdentity& from, bool backwards);

// Where the keyboard focus rests after a scroll: on its widget while that is still shown
// and may act, else on the first action of the shown cards (-1 when they have none),
// so a scroll never leaves a keyboard user with no focus.
int FocusAfterScroll(const Page& after, const WidgetIdentity& focused);

// Where the keyboard focus goes when the page is laid out anew (an action ran, the
// model changed, another page shows): `focus` is its widget on `before` (-1 for none),
// the result its widget on `after`. Without a focus nothing gets one, so a mouse user
// sees no ring. Otherwise, in this order:
//  - a prompt or a result block that appeared: its first button;
//  - another page: its first action below the header;
//  - the same widget while it may still act;
//  - the next action of the same card ("Install" became a spinner: the card's menu);
//  - the next action after it on the old page that may still act here;
//  - the page's first action below the header, else its first action at all.
// The focus is moved, never dropped, while the page has an action.
int FocusAfterRelayout(const Page& before, int focus, const Page& after, bool pageSwitched);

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
