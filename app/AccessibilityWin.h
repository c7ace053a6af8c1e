// The window's face to assistive technology: a UI Automation provider tree built from
// the laid-out page. The window answers WM_GETOBJECT through AnswerAutomationRequest,
// calls RefreshAutomation after the first paint of a new layout or focus (which raises
// the events clients listen for) and DisconnectAutomation on WM_DESTROY; from then on every
// provider a client still holds answers that its element is gone. UI thread, except
// where a comment says otherwise.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "app/UiaDeclarationsWin.h"
#include "ui/Page.h"

namespace corvane {

// What the provider needs of its window. The pointers stay valid until
// DisconnectAutomation and are read on the UI thread only.
struct AutomationWindowAccess {
  const Page* page = nullptr;  // the current layout
  const UINT* dpi = nullptr;   // the window's DPI
  const int* focus = nullptr;  // the widget that has the keyboard focus, -1 for none
  // UI thread: activate the widget that has this identity now, exactly as a click
  // does. Requests are queued, and the page may be laid out anew before they run.
  std::function<void(const WidgetIdentity& widget)> invoke;
  // UI thread: move the keyboard focus to that widget (and show the focus ring).
  std::function<void(const WidgetIdentity& widget)> setFocus;
  // Any thread: run a call on the UI thread later; dropped when the window is gone.
  std::function<void(std::function<void()>)> post;
  // The menu button whose popup menu is open, if any: it reads as expanded, and while
  // the menu is open, as while a modal dialog disables the window, nothing behind it
  // may be invoked.
  const std::optional<WidgetIdentity>* openMenu = nullptr;
  // UI thread: close the open popup menu.
  std::function<void()> closeMenu;
};

// WM_GETOBJECT: the root provider's answer for UiaRootObjectId (made on the first
// request), nothing for other objects (pass them to DefWindowProc).
std::optional<LRESULT> AnswerAutomationRequest(HWND window, WPARAM wParam, LPARAM lParam,
                                               const AutomationWindowAccess& access);
// After a paint, and when a popup menu opens or closes: re-reads the page, the focus and
// the open menu; raises a structure change when the tree differs, a live-region change
// for each result or error that has just appeared, a property change when a menu
// button's expanded state changed and a focus change when the focus moved. Nothing
// before the first request.
void RefreshAutomation(HWND window);
// WM_DESTROY: disconnects every provider of the window.
void DisconnectAutomation(HWND window);

// The root provider the window answers with (one more reference for the caller), null
// before the first request and after disconnecting. Any thread.
IRawElementProviderSimple* AutomationRootOf(HWND window);

}  // namespace corvane
