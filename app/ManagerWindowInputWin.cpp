// The window's mouse and keyboard handling: hit testing, focus and invoking items.
#include "app/ManagerWindowWin.h"

#include <windowsx.h>

#include "app/LanguageMenu.h"
#include "app/ManagerWindowPrivateWin.h"
#include "app/PageActions.h"
#include "app/PageKeysWin.h"
#include "app/PageInteraction.h"
#include "app/PopupMenuWin.h"
#include "app/SupportContactWin.h"
#include "i18n/LanguageChoiceWin.h"
#include "i18n/PreferredLanguagesWin.h"
#include "ui/WidgetAction.h"

namespace corvane {

using namespace window_detail;

// Mouse lParam holds client pixels, and the layout is in DIPs: x = 150 with 1.5 pixels per DIP
// gives 100.
void ManagerWindow::ToDips(LPARAM lParam, float& x, float& y) const {
  x = static_cast<float>(GET_X_LPARAM(lParam)) / PixelsPerDip();
  y = static_cast<float>(GET_Y_LPARAM(lParam)) / PixelsPerDip();
}

int ManagerWindow::HitTestPixels(LPARAM lParam) const {
  float x = 0;
  float y = 0;
  ToDips(lParam, x, y);
  return HitTest(layout_, x, y);
}

// CanInvoke gates every route. Window-level actions are handled here, and only Model actions reach
// state_, which may be absent.
void ManagerWindow::Invoke(int item) {
  if (!CanInvoke(layout_, item)) return;
  const Widget& widget = layout_.widgets[static_cast<std::size_t>(item)];
  switch (RouteOf(widget.action)) {
    case ActionRoute::Minimize:
      ShowWindow(hwnd_, SW_MINIMIZE);
      return;
    case ActionRoute::CloseWindow:
      PostMessageW(hwnd_, WM_CLOSE, 0, 0);
      return;
    case ActionRoute::LanguageMenu:
      ShowLanguageMenu(widget.rect);
      return;
    case ActionRoute::ContactSupport:
      ContactSupport(hwnd_, dialogDepth_);
      return;
    case ActionRoute::CardMenu:
      ShowCardMenu(widget.key, widget.rect);
      return;
    case ActionRoute::ChooseFolder:
      ChooseFolder();
      return;
    case ActionRoute::ShowOtherCopy:
      ShowOtherCopy(widget.key);
      return;
    case ActionRoute::Model:
      if (state_) state_->InvokeAction(widget.action, widget.key);
      return;
    case ActionRoute::Nothing:
      return;
  }
}

void ManagerWindow::InvokeIdentity(const WidgetIdentity& identity) {
  const int item = FindByIdentity(layout_, identity);
  if (item >= 0) Invoke(item);
}

void ManagerWindow::ShowLanguageMenu(WidgetRect under) {
  const HMENU menu = MakePopupMenu(LanguageMenuItems(StoredLanguage(), WindowsLanguage()));
  // The button identity lets ShowMenuOf mark this menu as open while it shows; a dismissed or
  // unknown command gives no language and changes nothing.
  const std::optional<std::string> language = LanguageOfCommand(ShowMenuOf({kShowLanguageMenu, -1, {}}, menu, under));
  // SetLanguage reports the change, and the relayout translates every text anew.
  if (language && state_) state_->SetLanguage(*language);
}

LRESULT ManagerWindow::OnNcHitTest(LPARAM lParam) {
  // The lParam of WM_NCHITTEST is in screen pixels, so it is made client-relative before scaling;
  // caption points answer HTCAPTION, so dragging there moves the window.
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(hwnd_, &point);
  const float x = static_cast<float>(point.x) / PixelsPerDip();
  const float y = static_cast<float>(point.y) / PixelsPerDip();
  return IsCaptionPoint(layout_, x, y) ? HTCAPTION : HTCLIENT;
}

LRESULT ManagerWindow::OnKeyDown(WPARAM key, LPARAM lParam) {
  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  const KeyStep step = StepForKey(layout_, focusItem_, PageKeyOf(key), shift, IsKeyRepeat(lParam));
  // Keys the page does not use keep their default handling.
  if (!step.handled) return DefWindowProcW(hwnd_, WM_KEYDOWN, key, lParam);
  if (step.scroll != ScrollMove::None) {
    WidgetIdentity tabbedFrom;
    // Scrolling rebuilds the widgets, and their indexes can shift, so for Tab the focused widget
    // is remembered by identity and the next stop is chosen from the new layout.
    const bool tabbing = PageKeyOf(key) == PageKey::Tab && CanInvoke(layout_, focusItem_);
    if (tabbing) tabbedFrom = IdentityOf(layout_.widgets[static_cast<std::size_t>(focusItem_)]);
    ScrollTo(ScrolledOffset(layout_, step.scroll));
    if (tabbing) MoveFocus(TabAfterScroll(layout_, tabbedFrom, shift));
    return 0;
  }
  MoveFocus(step.focus);
  if (step.invoke >= 0) Invoke(step.invoke);
  return 0;
}

void ManagerWindow::MoveFocus(int item) {
  // No repaint when the focus does not move.
  if (item == focusItem_) return;
  RepaintChange(focusItem_, item);
  focusItem_ = item;
}

void ManagerWindow::ScrollTo(int offset) {
  // An unchanged offset skips the relayout. The focus is kept by identity because Layout replaces
  // layout_.
  if (!state_ || offset == scrollOffset_) return;
  const bool hadFocus = CanInvoke(layout_, focusItem_);
  WidgetIdentity focused;
  if (hadFocus) focused = IdentityOf(layout_.widgets[static_cast<std::size_t>(focusItem_)]);
  scrollOffset_ = offset;
  Layout();
  if (hadFocus) MoveFocus(FocusAfterScroll(layout_, focused));
}

LRESULT ManagerWindow::OnMouseMove(LPARAM lParam) {
  // WM_MOUSELEAVE is requested only when not already tracked; if TrackMouseEvent fails, the flag
  // stays false and the next move tries again.
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd_, 0};
    trackingLeave_ = TrackMouseEvent(&track) != FALSE;
  }
  const int hit = HitTestPixels(lParam);
  if (hit != hoverItem_) {
    RepaintChange(hoverItem_, hit);
    hoverItem_ = hit;
  }
  return 0;
}

LRESULT ManagerWindow::OnLeftButtonDown(LPARAM lParam) {
  const int pressed = HitTestPixels(lParam);
  RepaintChange(pressedItem_, pressed);
  pressedItem_ = pressed;
  // Capture makes the button-up arrive even when it is released outside the window.
  if (pressedItem_ >= 0) SetCapture(hwnd_);
  SetFocus(hwnd_);
  return 0;
}

LRESULT ManagerWindow::OnLeftButtonUp(LPARAM lParam) {
  ReleaseCapture();
  const int pressed = pressedItem_;
  pressedItem_ = -1;
  RepaintChange(pressed, -1);
  // A click counts only when the button is released over the item it went down on, so dragging off
  // cancels it.
  if (pressed >= 0 && HitTestPixels(lParam) == pressed) {
    RepaintChange(focusItem_, -1);  // a click hides the keyboard's focus ring
    focusItem_ = -1;
    Invoke(pressed);
  }
  return 0;
}

LRESULT ManagerWindow::OnMouseWheel(WPARAM wParam) {
  const short delta = GET_WHEEL_DELTA_WPARAM(wParam);
  // Each wheel message moves one row, whatever its size: a delta of -120 or -240 both give one
  // RowDown.
  if (delta != 0) ScrollTo(ScrolledOffset(layout_, delta < 0 ? ScrollMove::RowDown : ScrollMove::RowUp));
  return 0;
}

}  // namespace corvane
