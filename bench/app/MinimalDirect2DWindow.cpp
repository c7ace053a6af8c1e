// The floor for the first-paint benchmark: a window that creates a Direct2D HWND
// render target and paints itself once, as little as a Direct2D program can do.
// Arguments: REPORT_FILE [IDLE_MILLISECONDS].
#include <windows.h>
#include <d2d1.h>

#include <shellapi.h>

#include <cwchar>

#include "bench/app/PaintWatchWin.h"
#include "support/StartupTimelineWin.h"

namespace {

ID2D1Factory* g_factory = nullptr;
ID2D1HwndRenderTarget* g_target = nullptr;

void Paint(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  if (g_target == nullptr) {
    g_factory->CreateHwndRenderTarget(
        D2D1::RenderTargetProperties(),
        D2D1::HwndRenderTargetProperties(window, D2D1::SizeU(static_cast<UINT32>(client.right),
                                                             static_cast<UINT32>(client.bottom))),
        &g_target);
  }
  if (g_target == nullptr) return;
  corvane::MarkStartup("render target created");
  g_target->BeginDraw();
  g_target->Clear(D2D1::ColorF(0xF3F4F8));
  g_target->EndDraw();
  corvane::MarkStartup("first page drawn");
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      corvane::MarkStartup("first WM_PAINT begins");
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      Paint(window);
      EndPaint(window, &paint);
      corvane::MarkStartup("first WM_PAINT ends");
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  corvane::StartStartupTimeline();
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  const DWORD idle = count > 2 ? static_cast<DWORD>(std::wcstoul(arguments[2], nullptr, 10)) : 0;
  corvane::bench::WatchPaints(idle);
  D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, &g_factory);
  corvane::MarkStartup("Direct2D factory");
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"FirstPaintFloor";
  RegisterClassExW(&windowClass);
  HWND window = CreateWindowExW(0, L"FirstPaintFloor", L"Floor", WS_POPUP | WS_CAPTION, CW_USEDEFAULT, CW_USEDEFAULT,
                                380, 400, nullptr, nullptr, instance, nullptr);
  corvane::MarkStartup("window created");
  ShowWindow(window, SW_SHOW);
  corvane::MarkStartup("window shown");
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  if (g_target != nullptr) g_target->Release();
  if (g_factory != nullptr) g_factory->Release();
  corvane::bench::ReportPaints(count > 1 ? arguments[1] : nullptr);
  LocalFree(arguments);
  return 0;
}
