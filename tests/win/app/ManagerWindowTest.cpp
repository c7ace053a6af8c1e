// The window's UI-thread machinery, in process: posted calls, delayed calls, and
// calls that arrive after the window is gone.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <wrl/client.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/AccessibilityWin.h"
#include "app/ManagerWindowWin.h"
#include "app/UiaDeclarationsWin.h"

namespace corvane {
namespace {

HWND WaitForOwnWindow() {
  for (int tries = 0; tries < 600; ++tries) {
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, kManagerWindowClass, nullptr)) != nullptr) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner == GetCurrentProcessId()) return window;
    }
    Sleep(50);
  }
  return nullptr;
}

class ManagerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { com_ = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  void TearDown() override {
    if (SUCCEEDED(com_)) CoUninitialize();
  }
  HRESULT com_ = E_FAIL;
};

TEST_F(ManagerWindowTest, PostedAndDelayedCallsRunOnTheUiThreadInOrder) {
  ManagerWindow window;
  const DWORD uiThread = GetCurrentThreadId();
  std::vector<int> order;
  std::atomic<bool> allOnUiThread{true};
  auto onUi = [&] { allOnUiThread = allOnUiThread && GetCurrentThreadId() == uiThread; };
  std::thread worker([&] {
    HWND handle = WaitForOwnWindow();
    if (handle == nullptr) return;
    window.Post([&] { onUi(); order.push_back(1); });
    window.Post([&, handle] {
      onUi();
      order.push_back(2);
      // A delayed call that schedules another from inside itself: it gets its own id and runs later.
      window.RunLater(30, [&, handle] {
        onUi();
        order.push_back(3);
        window.RunLater(30, [&, handle] {
          onUi();
          order.push_back(4);
          PostMessageW(handle, WM_CLOSE, 0, 0);
        });
      });
    });
  });
  EXPECT_EQ(window.Run(ManagerCommandLine{}), 0);
  worker.join();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(allOnUiThread);
}

// The window is closed by a WM_CLOSE that the UI thread queues ahead of a burst of calls,
// while a worker keeps posting: calls are still queued when the window is destroyed and
// others arrive as the loop ends. None may run, each must be freed by the time Run
// returns (the window object still alive), and nothing is left in the thread's queue.
TEST_F(ManagerWindowTest, CallsQueuedOrPostedAsTheWindowGoesNeverRunAndAreFreed) {
  ManagerWindow window;
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  std::atomic<int> ranAfterClose{0};
  std::atomic<bool> closing{false};
  std::atomic<bool> stop{false};
  std::thread worker([&] {
    HWND handle = WaitForOwnWindow();
    if (handle == nullptr) return;
    window.Post([&, handle] {
      PostMessageW(handle, WM_CLOSE, 0, 0);
      closing = true;
      for (int i = 0; i < 50; ++i) window.Post([token, &ranAfterClose] { ++ranAfterClose; });
    });
    while (!closing) Sleep(1);
    while (!stop) window.Post([token, &ranAfterClose] { ++ranAfterClose; });
  });
  EXPECT_EQ(window.Run(ManagerCommandLine{}), 0);
  stop = true;
  worker.join();
  token.reset();
  EXPECT_EQ(ranAfterClose.load(), 0);
  EXPECT_TRUE(watch.expired()) << "a call queued as the window went was not freed";
  MSG left;
  EXPECT_FALSE(PeekMessageW(&left, nullptr, WM_APP + 1, WM_APP + 1, PM_REMOVE)) << "a posted call was left queued";

  auto late = std::make_shared<int>(0);
  std::weak_ptr<int> lateWatch = late;
  bool ran = false;
  window.Post([late, &ran] { ran = true; });
  late.reset();
  EXPECT_FALSE(ran);
  EXPECT_TRUE(lateWatch.expired()) << "a call posted after Run returned was kept";
}

// A worker that finishes after its window (and the object that owned it) is gone
// still holds the window's poster. Its call must be dropped and freed, and must not
// reach a later window that happens to live at the same address.
TEST_F(ManagerWindowTest, APosterThatOutlivesItsWindowNeverReachesTheNextOne) {
  std::optional<ManagerWindow> slot;
  slot.emplace();
  PostFunction oldPoster = slot->Poster();
  std::thread closer([] {
    HWND handle = WaitForOwnWindow();
    if (handle != nullptr) PostMessageW(handle, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(slot->Run(ManagerCommandLine{}), 0);
  closer.join();
  slot.reset();

  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  std::atomic<bool> lateCallRan{false};
  bool ownCallRan = false;
  slot.emplace();  // the same storage as the first window
  ManagerWindow& second = *slot;
  std::thread worker([&] {
    HWND handle = WaitForOwnWindow();
    if (handle == nullptr) return;
    oldPoster([token, &lateCallRan] { lateCallRan = true; });
    second.Post([&ownCallRan, handle] {
      ownCallRan = true;
      PostMessageW(handle, WM_CLOSE, 0, 0);
    });
  });
  EXPECT_EQ(second.Run(ManagerCommandLine{}), 0);
  worker.join();
  token.reset();
  EXPECT_TRUE(ownCallRan);
  EXPECT_FALSE(lateCallRan) << "the first window's late call ran in the second window";
  EXPECT_TRUE(watch.expired()) << "the late call was destroyed";
}


// Any program can post the posted-call message to the window. Whatever its lParam
// holds (a number, or the address of something that looks like one of our calls), it
// must neither run nor free anything; the window's own calls still run.
TEST_F(ManagerWindowTest, APostedCallMessageFromElsewhereRunsAndFreesNothing) {
  ManagerWindow window;
  auto foreign = std::make_unique<std::function<void()>>();
  std::atomic<bool> foreignRan{false};
  *foreign = [&foreignRan] { foreignRan = true; };
  bool ownRan = false;
  std::thread worker([&] {
    HWND handle = WaitForOwnWindow();
    if (handle == nullptr) return;
    for (LPARAM value : {LPARAM{1}, LPARAM{0x7FFF0000}, reinterpret_cast<LPARAM>(foreign.get())}) {
      PostMessageW(handle, WM_APP + 1, 0, value);
    }
    window.Post([&ownRan, handle] {
      ownRan = true;
      PostMessageW(handle, WM_CLOSE, 0, 0);
    });
  });
  EXPECT_EQ(window.Run(ManagerCommandLine{}), 0);
  worker.join();
  EXPECT_TRUE(ownRan);
  EXPECT_FALSE(foreignRan);
  ASSERT_TRUE(*foreign) << "the foreign object was not freed or emptied";
}

// The clean-up of old start entries can take a second (it asks the Task Scheduler), so
// the window paints first. An old Run value made for the test shows when it ran: it must
// still be there when the first WM_PAINT is taken from the queue, and gone afterwards.
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kOldRunValue[] = L"Tovalin Manager (old start made by the window test)";

bool OldRunValueExists() {
  return RegGetValueW(HKEY_CURRENT_USER, kRunKey, kOldRunValue, RRF_RT_ANY, nullptr, nullptr, nullptr) ==
         ERROR_SUCCESS;
}

// What the message hook saw of the first WM_PAINT: -1 none yet, 1 with the value still
// there, 0 with it already removed.
std::atomic<int> g_oldValueAtFirstPaint{-1};

LRESULT CALLBACK WatchFirstPaint(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && message->message == WM_PAINT && g_oldValueAtFirstPaint == -1) {
    g_oldValueAtFirstPaint = OldRunValueExists() ? 1 : 0;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(ManagerWindowTest, OldStartsAreRemovedAfterTheFirstPaint) {
  const wchar_t command[] = L"\"C:\\old\\Tovalin.exe\"";
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kRunKey, kOldRunValue, REG_SZ, command, sizeof(command)),
            ERROR_SUCCESS);
  g_oldValueAtFirstPaint = -1;
  HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, WatchFirstPaint, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  ManagerWindow window;
  std::thread closer([] {
    HWND handle = WaitForOwnWindow();
    // Closed once the first paint was seen and the clean-up has run, or after 30 s.
    for (int tries = 0; tries < 600 && (g_oldValueAtFirstPaint == -1 || OldRunValueExists()); ++tries) Sleep(50);
    if (handle != nullptr) PostMessageW(handle, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(window.Run(ManagerCommandLine{}), 0);
  closer.join();
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(g_oldValueAtFirstPaint.load(), 1) << "-1: the window never painted; 0: the clean-up ran before it";
  EXPECT_FALSE(OldRunValueExists()) << "the clean-up never ran";
}

// The tooltip control of the window `owner`; null when it has none.
HWND TooltipsOf(HWND owner) {
  struct Search {
    HWND owner;
    HWND found;
  } search{owner, nullptr};
  EnumThreadWindows(
      GetWindowThreadProcessId(owner, nullptr),
      [](HWND window, LPARAM lParam) -> BOOL {
        auto* asked = reinterpret_cast<Search*>(lParam);
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (lstrcmpiW(name, TOOLTIPS_CLASSW) != 0 || GetWindow(window, GW_OWNER) != asked->owner) return TRUE;
        asked->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Whether the window had its tooltip control when its first WM_PAINT was taken from the
// queue: -1 no paint yet, 1 it had, 0 it had not.
std::atomic<int> g_tooltipsAtFirstPaint{-1};

LRESULT CALLBACK WatchTooltipsAtFirstPaint(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && message->message == WM_PAINT && g_tooltipsAtFirstPaint == -1) {
    g_tooltipsAtFirstPaint = TooltipsOf(message->hwnd) != nullptr ? 1 : 0;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The tooltips only show when the pointer rests on a widget, so the window makes them
// after its first paint; they must then know the page's widgets that have a tooltip
// (the header's buttons have).
TEST_F(ManagerWindowTest, TooltipsAreMadeAfterTheFirstPaintForThePageShown) {
  g_tooltipsAtFirstPaint = -1;
  HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, WatchTooltipsAtFirstPaint, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  ManagerWindow window;
  std::atomic<LRESULT> tools{0};
  std::thread closer([&tools] {
    HWND handle = WaitForOwnWindow();
    // Closed once the tooltips know some widgets, or after 30 s.
    for (int tries = 0; tries < 600 && handle != nullptr && tools == 0; ++tries) {
      Sleep(50);
      if (g_tooltipsAtFirstPaint == -1) continue;
      HWND tooltips = TooltipsOf(handle);
      if (tooltips != nullptr) tools = SendMessageW(tooltips, TTM_GETTOOLCOUNT, 0, 0);
    }
    if (handle != nullptr) PostMessageW(handle, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(window.Run(ManagerCommandLine{}), 0);
  closer.join();
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(g_tooltipsAtFirstPaint.load(), 0) << "-1: the window never painted; 1: the tooltips came before it";
  EXPECT_GT(tools.load(), 0) << "no widget of the page has its tooltip";
}

// Hovering a widget repaints that widget, not the window: moving onto the caption's
// close button and off the window again each invalidates a small area around it.
TEST_F(ManagerWindowTest, AHoverInvalidatesOnlyTheWidgetItChanges) {
  ManagerWindow window;
  RECT client{};
  std::vector<RECT> invalid;  // the update area after entering, then after leaving
  std::thread worker([&] {
    HWND handle = WaitForOwnWindow();
    if (handle == nullptr) return;
    Sleep(500);  // past the first paint
    window.Post([&, handle] {
      GetClientRect(handle, &client);
      const POINT onClose{client.right - 10, 20};
      for (const UINT message : {static_cast<UINT>(WM_MOUSEMOVE), static_cast<UINT>(WM_MOUSELEAVE)}) {
        UpdateWindow(handle);
        SendMessageW(handle, message, 0, MAKELPARAM(onClose.x, onClose.y));
        RECT area{};
        GetUpdateRect(handle, &area, FALSE);
        invalid.push_back(area);
      }
      PostMessageW(handle, WM_CLOSE, 0, 0);
    });
  });
  EXPECT_EQ(window.Run(ManagerCommandLine{}), 0);
  worker.join();
  ASSERT_EQ(invalid.size(), 2u);
  for (const RECT& area : invalid) {
    EXPECT_LT(area.left, client.right - 10);
    EXPECT_GT(area.right, client.right - 10);
    EXPECT_LT(area.top, 20);
    EXPECT_GT(area.bottom, 20);
    EXPECT_LE(area.right - area.left, 80) << "more than the close button was invalidated";
    EXPECT_LE(area.bottom - area.top, 60) << "more than the close button was invalidated";
  }
}


// The width in pixels of the window's icon of that kind; 0 when it has none.
int IconWidth(HWND window, WPARAM kind) {
  const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, kind, 0));
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) return 0;
  BITMAP bitmap{};
  GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

// Moved to a monitor of 144 DPI, the window draws its big and small icons again at the
// sizes of that DPI, as it does the rest of the window.
TEST_F(ManagerWindowTest, WindowIconsAreMadeAgainForANewDpi) {
  ManagerWindow window;
  int smallBefore = 0;
  int smallAfter = 0;
  int bigAfter = 0;
  std::thread worker([&] {
    HWND handle = WaitForOwnWindow();
    if (handle == nullptr) return;
    window.Post([&, handle] {
      smallBefore = IconWidth(handle, ICON_SMALL);
      RECT bounds{};
      GetWindowRect(handle, &bounds);
      SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&bounds));
      smallAfter = IconWidth(handle, ICON_SMALL);
      bigAfter = IconWidth(handle, ICON_BIG);
      PostMessageW(handle, WM_CLOSE, 0, 0);
    });
  });
  EXPECT_EQ(window.Run(ManagerCommandLine{}), 0);
  worker.join();
  if (smallBefore != GetSystemMetricsForDpi(SM_CXSMICON, 96)) {
    GTEST_SKIP() << "the mark could not be drawn into icons here (small icon " << smallBefore << " px)";
  }
  EXPECT_EQ(smallAfter, GetSystemMetricsForDpi(SM_CXSMICON, 144));
  EXPECT_EQ(bigAfter, GetSystemMetricsForDpi(SM_CXICON, 144));
}


// Whether the window's automation root names a focused element now.
bool ReportsAFocus(HWND window) {
  Microsoft::WRL::ComPtr<IRawElementProviderSimple> root;
  root.Attach(AutomationRootOf(window));
  Microsoft::WRL::ComPtr<IRawElementProviderFragmentRoot> fragmentRoot;
  if (!root || FAILED(root.As(&fragmentRoot))) return false;
  Microsoft::WRL::ComPtr<IRawElementProviderFragment> focus;
  return SUCCEEDED(fragmentRoot->GetFocus(focus.GetAddressOf())) && focus != nullptr;
}

// While another window is active the window shows no focus ring, and assistive
// technology is told of no focused element; both come back when it is active again.
TEST_F(ManagerWindowTest, AnInactiveWindowReportsNoFocus) {
  ManagerWindow window;
  std::vector<bool> reported;  // active with a focus, inactive, active again
  std::thread worker([&] {
    HWND handle = WaitForOwnWindow();
    if (handle == nullptr) return;
    window.Post([&, handle] {
      SendMessageW(handle, WM_GETOBJECT, 0, uia::kRootObjectId);  // the provider, as a client's first request makes it
      SendMessageW(handle, WM_ACTIVATE, WA_ACTIVE, 0);
      SendMessageW(handle, WM_KEYDOWN, VK_TAB, 1);
      for (const WPARAM state : {WPARAM{WA_ACTIVE}, WPARAM{WA_INACTIVE}, WPARAM{WA_ACTIVE}}) {
        SendMessageW(handle, WM_ACTIVATE, state, 0);
        UpdateWindow(handle);  // the paint that tells assistive technology
        reported.push_back(ReportsAFocus(handle));
      }
      PostMessageW(handle, WM_CLOSE, 0, 0);
    });
  });
  EXPECT_EQ(window.Run(ManagerCommandLine{}), 0);
  worker.join();
  if (reported.empty() || !reported[0]) GTEST_SKIP() << "no automation provider here";
  EXPECT_EQ(reported, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace corvane
