// The program as a black box: it starts, shows its window and ends cleanly when closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Widen(const char* text) {
  std::wstring wide;
  for (const char* c = text; *c != '\0'; ++c) wide += static_cast<wchar_t>(*c == '/' ? '\\' : *c);
  return wide;
}

HWND WaitForWindow(const wchar_t* windowClass, DWORD milliseconds) {
  for (DWORD waited = 0; waited < milliseconds; waited += 50) {
    if (HWND window = FindWindowW(windowClass, nullptr)) return window;
    Sleep(50);
  }
  return nullptr;
}

TEST(ManagerProcess, StartsShowsItsWindowAndExitsWithZeroWhenClosed) {
  std::wstring commandLine = L"\"" + Widen(CORVANE_MANAGER_EXE) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &process));
  HWND window = WaitForWindow(L"TovalinManagerWindow", 30000);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
  DWORD exitCode = 99;
  GetExitCodeProcess(process.hProcess, &exitCode);
  EXPECT_EQ(exitCode, 0u);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}  // namespace
