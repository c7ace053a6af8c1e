// The window's layout pass, painting and the events that change its size or theme.
#include "app/ManagerWindowWin.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

#include "app/ManagerWindowPrivateWin.h"
#include "app/PageInteraction.h"
#include "support/StartupTimelineWin.h"
#include "support/TextConversionWin.h"
#include "ui/PageLayout.h"
#include "ui/SystemColorsWin.h"
#include "ui/ThemeWin.h"

namespace corvane {

using namespace window_detail;

Page ManagerWindow::ComputeLayout(float availableHeight, int scrollOffset) {
  ManagerView view = state_->View();
  view.dark = dark_;
  return LayoutPage({view, dark_, scrollOffset, availableHeight}, drawing_);
}

void ManagerWindow::Layout() {
  if (hwnd_ == nullptr || !state_ || holdLayouts_) return;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
  const float available =
      static_cast<float>(monitor.rcWork.bottom - monitor.rcWork.top) / PixelsPerDip() - kWorkAreaReserveDips;
  const bool pageSwitched = state_->Page() != shownPage_;
  if (pageSwitched) scrollOffset_ = 0;  // another page starts at its first row
  shownPage_ = state_->Page();
  Page page = ComputeLayout(available, scrollOffset_);
  scrollOffset_ = page.scrollOffset;
  // At the end of the list, earlier rows are shown again while all rows to the end
  // still fit (End and Page Down ask for an offset past what fills the screen); a step
  // back that would cut the last row off again is not taken.
  while (scrollOffset_ >= 1 && !page.moreBelow) {
    Page shorter = ComputeLayout(available, scrollOffset_ - 1);
    if (shorter.moreBelow || shorter.height > available) break;
    page = std::move(shorter);
    scrollOffset_ = page.scrollOffset;
  }
  // Moved to where a keyboard user looks next, never dropped; the paint that shows it
  // tells assistive technology.
  focusItem_ = FocusAfterRelayout(layout_, focusItem_, page, pageSwitched);
  layout_ = std::move(page);
  ++layoutCount_;
  hoverItem_ = pressedItem_ = -1;
  FitWindowToPage();
  RegisterTooltips();
  const bool spinning = std::any_of(layout_.widgets.begin(), layout_.widgets.end(),
                                    [](const Widget& widget) { return widget.kind == kSpinnerWidget; });
  if (spinning) {
    SetTimer(hwnd_, kSpinnerTimer, kSpinnerInterval, nullptr);
  } else {
    KillTimer(hwnd_, kSpinnerTimer);
  }
  Repaint();
}

void ManagerWindow::FitWindowToPage() {
  const int width = Round(layout_.width * PixelsPerDip());
  const int height = Round(layout_.height * PixelsPerDip());
  SetWindowPos(hwnd_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
  RECT window{};
  GetWindowRect(hwnd_, &window);
  const LONG lowest = monitor.rcWork.bottom - Round(kBottomMarginDips * PixelsPerDip());
  if (window.bottom > lowest) {
    const LONG top = std::max(monitor.rcWork.top, window.top - (window.bottom - lowest));
    SetWindowPos(hwnd_, nullptr, window.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void ManagerWindow::RegisterTooltips() {
  if (tooltips_ == nullptr) return;
  for (std::size_t id = 1; id <= tooltipTexts_.size(); ++id) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = hwnd_;
    tool.uId = id;
    SendMessageW(tooltips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  tooltipTexts_.assign(layout_.widgets.size(), std::wstring());
  const float scale = PixelsPerDip();
  for (std::size_t index = 0; index < layout_.widgets.size(); ++index) {
    const Widget& widget = layout_.widgets[index];
    if (widget.tooltip.empty()) continue;
    tooltipTexts_[index] = Utf8ToWide(widget.tooltip);
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = index + 1;
    tool.rect = {Round(widget.rect.left * scale), Round(widget.rect.top * scale), Round(widget.rect.right * scale),
                 Round(widget.rect.bottom * scale)};
    tool.lpszText = tooltipTexts_[index].data();
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void ManagerWindow::Repaint() {
  if (hwnd_ != nullptr) InvalidateRect(hwnd_, nullptr, FALSE);
}

void ManagerWindow::RepaintChange(int before, int after) {
  const std::optional<WidgetRect> area = ChangedArea(layout_, before, after);
  if (hwnd_ == nullptr || !area) return;
  const float scale = PixelsPerDip();
  const RECT pixels{static_cast<LONG>(std::floor(area->left * scale)), static_cast<LONG>(std::floor(area->top * scale)),
                    static_cast<LONG>(std::ceil(area->right * scale)), static_cast<LONG>(std::ceil(area->bottom * scale))};
  InvalidateRect(hwnd_, &pixels, FALSE);
}

LRESULT ManagerWindow::OnPaint() {
  MarkStartup("first WM_PAINT begins");
  PAINTSTRUCT paint;
  BeginPaint(hwnd_, &paint);
  const Renderer::PaintResult result =
      drawing_.Paint(hwnd_, dpi_, layout_, hoverItem_, pressedItem_, ShownFocus(), spinnerPhase_);
  EndPaint(hwnd_, &paint);
  MarkStartup("first WM_PAINT ends");
  if (result == Renderer::PaintResult::RecreateTarget) Repaint();
  return 0;
}

LRESULT ManagerWindow::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
  dpi_ = HIWORD(wParam);
  const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
  SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
               suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  if (tooltips_ != nullptr) SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, Round(kTooltipWidthDips * PixelsPerDip()));
  MakeIcons();  // the title bar's and the taskbar's icon sizes follow the DPI too
  Layout();
  return 0;
}

LRESULT ManagerWindow::OnActivate(WPARAM wParam, LPARAM lParam) {
  const bool active = LOWORD(wParam) != WA_INACTIVE;
  if (active != active_) {
    active_ = active;
    RepaintChange(focusItem_, -1);  // the focus ring shows only in the active window
  }
  return DefWindowProcW(hwnd_, WM_ACTIVATE, wParam, lParam);  // gives the window the keyboard
}

LRESULT ManagerWindow::OnSettingChange(WPARAM wParam, LPARAM lParam) {
  const auto* area = reinterpret_cast<const wchar_t*>(lParam);
  bool changed = false;
  if (area != nullptr && lstrcmpW(area, L"ImmersiveColorSet") == 0) {
    const bool dark = ReadTheme(hwnd_);
    changed = dark != dark_;
    dark_ = dark;
  }
  // High contrast turned on or off: the palette follows (WM_SYSCOLORCHANGE brings new colours).
  if (wParam == SPI_SETHIGHCONTRAST && FollowSystemColors()) changed = true;
  if (changed) Layout();
  return DefWindowProcW(hwnd_, WM_SETTINGCHANGE, wParam, lParam);
}

}  // namespace corvane
