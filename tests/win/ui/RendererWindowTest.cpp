// The renderer on a real window: painting through WM_PAINT, the pixels that reach the
// window, a released target, and the window icons.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "tests/win/ui/PaintedPixels.h"
#include "ui/Palette.h"
#include "ui/RendererWin.h"

namespace corvane {
namespace {

using testing::Hex;
using testing::Near;
using testing::ShowcasePage;

// The class is registered in every SetUp and unregistered in every TearDown.
constexpr wchar_t kClassName[] = L"CorvaneRendererTestWindow";

// A window that paints a page with the renderer on every WM_PAINT and remembers the result.
struct PaintedWindow {
  // Set before the window is created, because WM_PAINT uses it.
  Renderer* renderer = nullptr;
  Page page;
  int hovered = -1;
  // Every WM_PAINT appends the renderer's result here; Repaint reads the last entry.
  std::vector<Renderer::PaintResult> results;
};

LRESULT CALLBACK TestWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The PaintedWindow pointer arrives as the creation parameter and is stored in GWLP_USERDATA on
  // WM_NCCREATE; messages that come before that find no state and go to DefWindowProcW.
  auto* state = reinterpret_cast<PaintedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  } else if (message == WM_PAINT && state != nullptr) {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint validate the update region; without them Windows would keep sending
    // WM_PAINT.
    BeginPaint(window, &paint);
    state->results.push_back(state->renderer->Paint(window, 96, state->page, state->hovered, -1, -1, 0));
    EndPaint(window, &paint);
    return 0;
  } else if (message == WM_ERASEBKGND) {
    // Reports the background as erased, so nothing is drawn under the renderer's frame.
    return 1;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class RendererWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = TestWindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
    renderer_ = std::make_unique<Renderer>();
    // Must be set before CreateWindowExW, which passes the address of state_ to WM_NCCREATE.
    state_.renderer = renderer_.get();
    // A borderless popup of the showcase size at the screen origin, so client coordinates match
    // page coordinates; topmost, so that screen reads hit this window.
    window_ = CreateWindowExW(WS_EX_TOPMOST, kClassName, L"Renderer test", WS_POPUP, 0, 0, testing::kShowcaseWidth,
                              testing::kShowcaseHeight, nullptr, nullptr, GetModuleHandleW(nullptr), &state_);
    ASSERT_NE(window_, nullptr);
    // Shown without activation, so the window does not take focus.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
  }

  void TearDown() override {
    // The window is destroyed first, because UnregisterClassW fails while a window of the class
    // still exists.
    if (window_ != nullptr) DestroyWindow(window_);
    renderer_.reset();
    UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
    CoUninitialize();
  }

  // Paints now through WM_PAINT and returns the renderer's answer.
  Renderer::PaintResult Repaint() {
    // No erase is requested, and UpdateWindow sends WM_PAINT at once when the update region is not
    // empty.
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
    return state_.results.empty() ? Renderer::PaintResult::Skipped : state_.results.back();
  }

  // The colour the window shows at (x, y), read from the screen. The swap chain shows
  // a frame a little after it is presented, so this waits up to two seconds for `expected`.
  int ScreenColor(int x, int y, int expected) {
    POINT point{x, y};
    ClientToScreen(window_, &point);
    int color = -1;
    // Up to 40 reads 50 ms apart make about two seconds; colour starts as -1, so the first read
    // always runs, and the loop ends early once the expected colour shows.
    for (int attempt = 0; attempt < 40 && !Near(color, expected, 2); ++attempt) {
      if (attempt > 0) Sleep(50);
      HDC screen = GetDC(nullptr);
      const COLORREF pixel = GetPixel(screen, point.x, point.y);
      ReleaseDC(nullptr, screen);
      // GetPixel returns 0x00BBGGRR, which is reassembled into 0xRRGGBB to match the palette; an
      // unreadable pixel gives -1.
      color = pixel == CLR_INVALID ? -1
                                   : static_cast<int>(GetRValue(pixel)) << 16 |
                                         static_cast<int>(GetGValue(pixel)) << 8 | GetBValue(pixel);
    }
    return color;
  }

  std::unique_ptr<Renderer> renderer_;
  PaintedWindow state_;
  HWND window_ = nullptr;
};

TEST_F(RendererWindow, PaintsThroughWmPaintInBothThemes) {
  for (bool dark : {false, true}) {
    state_.page = ShowcasePage(dark);
    // The close button is hovered, so (338, 4) must show its red hover fill.
    state_.hovered = testing::kCloseButton;
    ASSERT_EQ(Repaint(), Renderer::PaintResult::Painted) << dark;
    const int ground = Palette::For(dark).Color(kGround);
    const int atGround = ScreenColor(200, 20, ground);
    const int atClose = ScreenColor(338, 4, 0xC42B1C);
    EXPECT_TRUE(Near(atGround, ground, 2)) << Hex(atGround);
    EXPECT_TRUE(Near(atClose, 0xC42B1C, 2)) << Hex(atClose);
  }
}

TEST_F(RendererWindow, PaintsAgainAfterTheTargetIsReleased) {
  state_.page = ShowcasePage(false);
  ASSERT_EQ(Repaint(), Renderer::PaintResult::Painted);
  // After release, the next paint has to create its target again and still report Painted.
  renderer_->ReleaseTarget();
  renderer_->ReleaseTarget();  // twice is harmless
  EXPECT_EQ(Repaint(), Renderer::PaintResult::Painted);
}

TEST_F(RendererWindow, NoWindowNoPaint) {
  // With no window there is nothing to paint into, so the result is Skipped.
  EXPECT_EQ(renderer_->Paint(nullptr, 96, ShowcasePage(false), -1, -1, -1, 0), Renderer::PaintResult::Skipped);
}

TEST_F(RendererWindow, WindowIconsComeFromTheMarkOrNotAtAll) {
  constexpr char kMark[] =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"
      R"(<rect width="16" height="16" fill="#0F766E"/></svg>)";
  for (unsigned dpi : {96u, 144u}) {
    // Both icon handles start out non-null, so the test sees that a failed call resets them to
    // nullptr.
    HICON big = reinterpret_cast<HICON>(1);
    HICON small = reinterpret_cast<HICON>(1);
    renderer_->SetImages("", "", "", "");
    EXPECT_FALSE(renderer_->MakeWindowIcons(window_, dpi, big, small)) << "without a mark";
    EXPECT_EQ(big, nullptr);
    EXPECT_EQ(small, nullptr);

    renderer_->SetImages("", kMark, "", kMark);
    if (!renderer_->MakeWindowIcons(window_, dpi, big, small)) {
      // No SVG support (as under Wine): the window keeps its class icon.
      EXPECT_EQ(big, nullptr);
      EXPECT_EQ(small, nullptr);
      continue;
    }
    // Each icon's colour bitmap must be exactly the system icon size for this DPI and 32 bits
    // deep; GetIconInfo returns bitmaps that the caller has to delete.
    for (const auto& [icon, metric] : {std::pair{big, SM_CXICON}, std::pair{small, SM_CXSMICON}}) {
      ICONINFO info{};
      ASSERT_TRUE(GetIconInfo(icon, &info));
      BITMAP bitmap{};
      GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
      EXPECT_EQ(bitmap.bmWidth, GetSystemMetricsForDpi(metric, dpi));
      EXPECT_EQ(bitmap.bmBitsPixel, 32);
      DeleteObject(info.hbmColor);
      DeleteObject(info.hbmMask);
      DestroyIcon(icon);
    }
  }
}

}  // namespace
}  // namespace corvane
