#include "app/PageInteraction.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "ui/WidgetAction.h"
#include "ui/WidgetGeometry.h"

namespace corvane {

int HitTest(const Page& page, float x, float y) {
  constexpr float kVerticalTolerance = 2;
  for (int index = static_cast<int>(page.widgets.size()) - 1; index >= 0; --index) {
    const Widget& widget = page.widgets[static_cast<std::size_t>(index)];
    if (!IsInteractive(widget)) continue;
    const WidgetRect& r = widget.rect;
    if (x >= r.left && x < r.right && y >= r.top - kVerticalTolerance && y < r.bottom + kVerticalTolerance) {
      return index;
    }
  }
  return -1;
}

bool IsCaptionPoint(const Page& page, float x, float y) {
  return y >= 0 && y < kCaptionHeight && HitTest(page, x, y) < 0;
}

int NextFocus(const Page& page, int current, bool backwards) {
  const int count = static_cast<int>(page.widgets.size());
  if (count == 0) return -1;
  int index = current;
  for (int step = 0; step < count; ++step) {
    if (index < 0 || index >= count) {
      index = backwards ? count - 1 : 0;
    } else {
      index = (index + (backwards ? count - 1 : 1)) % count;
    }
    if (IsInteractive(page.widgets[static_cast<std::size_t>(index)])) return index;
  }
  return -1;
}

int FindByIdentity(const Page& page, const WidgetIdentity& identity) {
  if (identity.action == 0) return -1;
  for (std::size_t index = 0; index < page.widgets.size(); ++index) {
    const Widget& widget = page.widgets[index];
    if (IdentityOf(widget) == identity && IsInteractive(widget)) return static_cast<int>(index);
  }
  return -1;
}

bool CanInvoke(const Page& page, int index) {
  return index >= 0 && index < static_cast<int>(page.widgets.size()) &&
         IsInteractive(page.widgets[static_cast<std::size_t>(index)]);
}

namespace {

bool IsCardAction(const Widget& widget) { return !widget.key.empty() && IsInteractive(widget); }

// The first (or last) interactive widget of the shown cards, or -1.
int EdgeCardAction(const Page& page, bool last) {
  const int count = static_cast<int>(page.widgets.size());
  for (int step = 0; step < count; ++step) {
    const int index = last ? count - 1 - step : step;
    if (IsCardAction(page.widgets[static_cast<std::size_t>(index)])) return index;
  }
  return -1;
}

// Tab leaves the shown cards at an edge where more rows lie beyond it.
ScrollMove TabScroll(const Page& page, int focus, bool backwards) {
  if (focus < 0) return ScrollMove::None;
  if (!backwards && page.moreBelow && focus == EdgeCardAction(page, true)) return ScrollMove::RowDown;
  if (backwards && page.scrollOffset > 0 && focus == EdgeCardAction(page, false)) return ScrollMove::RowUp;
  return ScrollMove::None;
}

ScrollMove ScrollOfKey(PageKey key) {
  switch (key) {
    case PageKey::Up:
      return ScrollMove::RowUp;
    case PageKey::Down:
      return ScrollMove::RowDown;
    case PageKey::PageUp:
      return ScrollMove::PageUp;
    case PageKey::PageDown:
      return ScrollMove::PageDown;
    case PageKey::Home:
      return ScrollMove::Top;
    case PageKey::End:
      return ScrollMove::Bottom;
    default:
      return ScrollMove::None;
  }
}

// How many cards the page shows, counted by the installations its widgets belong to.
int ShownCards(const Page& page) {
  std::set<std::string_view> keys;
  for (const Widget& widget : page.widgets) {
    if (!widget.key.empty()) keys.insert(widget.key);
  }
  return static_cast<int>(keys.size());
}

// The prompt's Cancel, or -1 when no prompt is open.
int CancelOfPrompt(const Page& page) {
  for (std::size_t index = 0; index < page.widgets.size(); ++index) {
    const Widget& widget = page.widgets[index];
    if (widget.action == kCancelClose && IsInteractive(widget)) return static_cast<int>(index);
  }
  return -1;
}

}  // namespace

KeyStep StepForKey(const Page& page, int focus, PageKey key, bool shift, bool repeat) {
  switch (key) {
    case PageKey::Tab: {
      const ScrollMove scroll = TabScroll(page, focus, shift);
      if (scroll != ScrollMove::None) return {focus, -1, true, scroll};
      return {NextFocus(page, focus, shift), -1, true};
    }
    case PageKey::Enter:
    case PageKey::Space:
      if (focus < 0) return {focus, -1, false};
      if (!CanInvoke(page, focus)) return {FocusAfterRelayout(page, focus, page, false), -1, true};
      return {focus, repeat ? -1 : focus, true};
    case PageKey::Escape: {
      const int cancel = CancelOfPrompt(page);
      if (cancel < 0) return {focus, -1, false};
      return {focus, repeat ? -1 : cancel, true};
    }
    case PageKey::Up:
    case PageKey::Down:
    case PageKey::PageUp:
    case PageKey::PageDown:
    case PageKey::Home:
    case PageKey::End: {
      const ScrollMove scroll = ScrollOfKey(key);
      const bool moves = ScrolledOffset(page, scroll) != page.scrollOffset;
      return {focus, -1, true, moves ? scroll : ScrollMove::None};
    }
    case PageKey::Other:
      break;
  }
  return {focus, -1, false};
}

int ScrolledOffset(const Page& page, ScrollMove move) {
  // Far enough past any list; the layout clamps it to the last row.
  constexpr int kPastTheEnd = 1 << 20;
  const int offset = page.scrollOffset;
  const int pageRows = std::max(1, ShownCards(page));
  switch (move) {
    case ScrollMove::RowUp:
      return std::max(0, offset - 1);
    case ScrollMove::RowDown:
      return page.moreBelow ? offset + 1 : offset;
    case ScrollMove::PageUp:
      return std::max(0, offset - pageRows);
    case ScrollMove::PageDown:
      return page.moreBelow ? offset + pageRows : offset;
    case ScrollMove::Top:
      return 0;
    case ScrollMove::Bottom:
      return page.moreBelow ? kPastTheEnd : offset;
    case ScrollMove::None:
      break;
  }
  return offset;
}

int TabAfterScroll(const Page& after, const WidgetIdentity& from, bool backwards) {
  const int found = FindByIdentity(after, from);
  if (found >= 0) return NextFocus(after, found, backwards);
  const int edge = EdgeCardAction(after, backwards);
  return edge >= 0 ? edge : NextFocus(after, -1, backwards);
}

int FocusAfterScroll(const Page& after, const WidgetIdentity& focused) {
  const int same = FindByIdentity(after, focused);
  return same >= 0 ? same : EdgeCardAction(after, false);
}

namespace {

// The header's Language, Minimize and Close, which every page starts with.
bool IsHeaderAction(int action) {
  return action == kShowLanguageMenu || action == kMinimize || action == kCloseWindow;
}

// The buttons of the close prompt and of an operation's result.
bool IsAnswerAction(int action) {
  return action == kConfirmClose || action == kCancelClose || action == kResultPrimary || action == kResultSecondary;
}

bool HasAction(const Page& page, int action) {
  return std::any_of(page.widgets.begin(), page.widgets.end(),
                     [action](const Widget& widget) { return widget.action == action; });
}

// The first interactive widget of `page` that `wanted` accepts, or -1.
template <typename Wanted>
int FirstInteractive(const Page& page, Wanted wanted) {
  for (std::size_t index = 0; index < page.widgets.size(); ++index) {
    const Widget& widget = page.widgets[index];
    if (IsInteractive(widget) && wanted(widget)) return static_cast<int>(index);
  }
  return -1;
}

// The first button of a prompt or result that `before` did not show at all.
int AppearedAnswer(const Page& before, const Page& after) {
  return FirstInteractive(after, [&before](const Widget& widget) {
    return IsAnswerAction(widget.action) && !HasAction(before, widget.action);
  });
}

int FirstPageAction(const Page& page) {
  const int content = FirstInteractive(page, [](const Widget& widget) { return !IsHeaderAction(widget.action); });
  return content >= 0 ? content : NextFocus(page, -1, false);
}

// The first widget after `focus` on `before`, of the same card when `sameCard`, that
// may still act on `after`; its index there, or -1.
int NextSurviving(const Page& before, int focus, const Page& after, bool sameCard) {
  const std::string& key = before.widgets[static_cast<std::size_t>(focus)].key;
  for (std::size_t index = static_cast<std::size_t>(focus) + 1; index < before.widgets.size(); ++index) {
    const Widget& widget = before.widgets[index];
    if (sameCard && widget.key != key) continue;
    const int found = FindByIdentity(after, IdentityOf(widget));
    if (found >= 0) return found;
  }
  return -1;
}

// An action of that card on `after`: the next one after the focus, else its first.
int SameCardAction(const Page& before, int focus, const Page& after) {
  const std::string& key = before.widgets[static_cast<std::size_t>(focus)].key;
  if (key.empty()) return -1;
  const int next = NextSurviving(before, focus, after, true);
  if (next >= 0) return next;
  return FirstInteractive(after, [&key](const Widget& widget) { return widget.key == key; });
}

}  // namespace

int FocusAfterRelayout(const Page& before, int focus, const Page& after, bool pageSwitched) {
  if (focus < 0 || focus >= static_cast<int>(before.widgets.size())) return -1;
  if (const int answer = AppearedAnswer(before, after); answer >= 0) return answer;
  if (pageSwitched) return FirstPageAction(after);
  if (const int same = FindByIdentity(after, IdentityOf(before.widgets[static_cast<std::size_t>(focus)])); same >= 0) {
    return same;
  }
  if (const int card = SameCardAction(before, focus, after); card >= 0) return card;
  if (const int next = NextSurviving(before, focus, after, false); next >= 0) return next;
  return FirstPageAction(after);
}

namespace {

// The widget's rectangle grown by its focus ring (2 DIPs out, 2 wide, centred on its
// edge) and one more DIP for antialiasing.
std::optional<WidgetRect> LookArea(const Page& page, int index) {
  if (index < 0 || index >= static_cast<int>(page.widgets.size())) return std::nullopt;
  constexpr float kRingOutside = 1 + 1;
  const WidgetRect ring = FocusRingRect(page.widgets[static_cast<std::size_t>(index)]);
  return WidgetRect{ring.left - kRingOutside, ring.top - kRingOutside, ring.right + kRingOutside,
                    ring.bottom + kRingOutside};
}

}  // namespace

std::optional<WidgetRect> ChangedArea(const Page& page, int before, int after) {
  if (before == after) return std::nullopt;
  const std::optional<WidgetRect> first = LookArea(page, before);
  const std::optional<WidgetRect> second = LookArea(page, after);
  if (!first) return second;
  if (!second) return first;
  return WidgetRect{std::min(first->left, second->left), std::min(first->top, second->top),
                    std::max(first->right, second->right), std::max(first->bottom, second->bottom)};
}

}  // namespace corvane
