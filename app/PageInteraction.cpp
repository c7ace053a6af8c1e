#include "app/PageInteraction.h"

#include <algorithm>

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

KeyStep StepForKey(const Page& page, int focus, PageKey key, bool shift) {
  switch (key) {
    case PageKey::Tab:
      return {NextFocus(page, focus, shift), -1, true};
    case PageKey::Enter:
    case PageKey::Space:
      if (focus < 0) return {focus, -1, false};
      if (!CanInvoke(page, focus)) return {-1, -1, true};
      return {focus, focus, true};
    case PageKey::Other:
      break;
  }
  return {focus, -1, false};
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
