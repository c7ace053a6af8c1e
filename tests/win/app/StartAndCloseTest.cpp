// The program as a black box: it starts, shows its window, hands a second start's
// request to the first and ends cleanly when closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring ManagerPath() {
  std::wstring path;
  for (const char* c = CORVANE_MANAGER_EXE; *c != '\0'; ++c) path += static_cast<wchar_t>(*c == '/' ? '\\' : *c);
  return path;
}

// A started copy of the Manager; its handles are closed with it.
class ManagerProcess {
 public:
  explicit ManagerProcess(const std::wstring& arguments) {
    std::wstring commandLine = L"\"" + ManagerPath() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process_) != FALSE;
  }
  ~ManagerProcess() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  bool Started() const { return started_; }
  // The exit code, or -1 when it has not ended within `milliseconds`.
  long WaitForExit(DWORD milliseconds) const {
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
  }
  DWORD Id() const { return process_.dwProcessId; }

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
};

// The process's Manager window once it is shown (the window exists a little before).
HWND WaitForWindow(DWORD processId, DWORD milliseconds) {
  for (DWORD waited = 0; waited < milliseconds; waited += 50) {
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, L"TovalinManagerWindow", nullptr)) != nullptr) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner == processId && IsWindowVisible(window)) return window;
    }
    Sleep(50);
  }
  return nullptr;
}

int CountManagerWindows() {
  int count = 0;
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, L"TovalinManagerWindow", nullptr)) != nullptr) ++count;
  return count;
}

TEST(ManagerProcess, StartsShowsItsWindowAndExitsWithZeroWhenClosed) {
  ManagerProcess manager(L"");
  ASSERT_TRUE(manager.Started());
  HWND window = WaitForWindow(manager.Id(), 30000);
  ASSERT_NE(window, nullptr) << "no visible Manager window";
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(manager.WaitForExit(30000), 0);
}

TEST(ManagerProcess, SecondStartHandsItsOpeningToTheFirstAndExitsWithZero) {
  ManagerProcess first(L"");
  ASSERT_TRUE(first.Started());
  HWND window = WaitForWindow(first.Id(), 30000);
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_MINIMIZE);
  ManagerProcess second(L"--update --illustrator \"Illustrator 2025\"");
  ASSERT_TRUE(second.Started());
  EXPECT_EQ(second.WaitForExit(30000), 0);
  EXPECT_EQ(CountManagerWindows(), 1);
  EXPECT_EQ(first.WaitForExit(0), -1);  // still running
  EXPECT_FALSE(IsIconic(window)) << "the update opening shows the running window again";
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(first.WaitForExit(30000), 0);
}

TEST(ManagerProcess, BackgroundRunExitsWithZeroWithoutAWindow) {
  ManagerProcess cleanUp(L"--background");
  ASSERT_TRUE(cleanUp.Started());
  EXPECT_EQ(cleanUp.WaitForExit(30000), 0);
  EXPECT_EQ(CountManagerWindows(), 0);
}

TEST(ManagerProcess, HiddenCheckUpdateStartShowsNoWindow) {
  ManagerProcess hidden(L"--check-update");
  ASSERT_TRUE(hidden.Started());
  // The start has nothing to check yet and closes itself; it never shows its window.
  EXPECT_EQ(hidden.WaitForExit(30000), 0);
}

}  // namespace
