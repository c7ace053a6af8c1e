// A stand-in program started for one test and asked to close (WM_CLOSE to its
// windows, as a user would) when the object goes; ended by force only if it does not.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace corvane::testing {

class StandInProcess {
 public:
  explicit StandInProcess(const std::wstring& program) {
    std::wstring commandLine = L"\"" + program + L"\" --lifetime 120";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info_)) {
      info_ = {};
      return;
    }
    WaitForInputIdle(info_.hProcess, 10000);
    for (int tries = 0; tries < 100 && MainWindow() == nullptr; ++tries) Sleep(50);
  }
  ~StandInProcess() {
    if (info_.hProcess == nullptr) return;
    if (!Close()) TerminateProcess(info_.hProcess, 1);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  StandInProcess(const StandInProcess&) = delete;
  StandInProcess& operator=(const StandInProcess&) = delete;

  bool Started() const { return info_.hProcess != nullptr; }
  std::uint32_t Id() const { return info_.dwProcessId; }

  // Its top-level window, or null.
  HWND MainWindow() const {
    struct Search {
      DWORD processId;
      HWND found;
    } search{info_.dwProcessId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* wanted = reinterpret_cast<Search*>(data);
          DWORD owner = 0;
          GetWindowThreadProcessId(window, &owner);
          if (owner != wanted->processId || GetWindow(window, GW_OWNER) != nullptr) return TRUE;
          wanted->found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  // Asks it to close the way a user would and waits for it to end; true when it did.
  bool Close() {
    if (HWND window = MainWindow()) PostMessageW(window, WM_CLOSE, 0, 0);
    return WaitForSingleObject(info_.hProcess, 10000) == WAIT_OBJECT_0;
  }

 private:
  PROCESS_INFORMATION info_{};
};

}  // namespace corvane::testing
