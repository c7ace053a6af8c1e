// A copy of the Manager started by a test, and its window. The process is ended, if it
// still runs, and its handles are closed with the object.
#pragma once

#include <windows.h>

#include <string>

namespace corvane::testing {

// The built TovalinManager.exe (CORVANE_MANAGER_EXE), with Windows separators.
inline std::wstring BuiltManagerPath() {
  std::wstring path;
  for (const char* c = CORVANE_MANAGER_EXE; *c != '\0'; ++c) path += static_cast<wchar_t>(*c == '/' ? '\\' : *c);
  return path;
}

class ManagerProcess {
 public:
  explicit ManagerProcess(const std::wstring& arguments, const std::wstring& program = BuiltManagerPath()) {
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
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
  ManagerProcess(const ManagerProcess&) = delete;
  ManagerProcess& operator=(const ManagerProcess&) = delete;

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
inline HWND WaitForManagerWindow(DWORD processId, DWORD milliseconds) {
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

}  // namespace corvane::testing
