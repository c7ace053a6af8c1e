// The window's UI-thread machinery, in process: posted calls, delayed calls, and
// calls that arrive after the window is gone.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "app/ManagerWindowWin.h"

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

TEST_F(ManagerWindowTest, CallsPostedAfterTheWindowIsGoneNeverRunAndAreFreed) {
  ManagerWindow window;
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  std::atomic<int> ranAfterClose{0};
  std::thread worker([&] {
    HWND handle = WaitForOwnWindow();
    if (handle == nullptr) return;
    // Closing first, then a burst of calls: the ones still queued when the loop ends are dropped.
    SendMessageW(handle, WM_CLOSE, 0, 0);
    for (int i = 0; i < 50; ++i) window.Post([token, &ranAfterClose] { ++ranAfterClose; });
  });
  EXPECT_EQ(window.Run(ManagerCommandLine{}), 0);
  worker.join();
  bool ran = false;
  window.Post([token, &ran] { ran = true; });
  token.reset();
  EXPECT_FALSE(ran);
  EXPECT_EQ(ranAfterClose.load(), 0);
  EXPECT_TRUE(watch.expired()) << "every posted call was destroyed";
}

}  // namespace
}  // namespace corvane
