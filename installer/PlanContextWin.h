// What applying plans needs from its surroundings: the data folder, the write test and
// the way to start the elevated copy. The Manager uses ManagerPlanContext(); tests
// replace single members to force the elevated route or a declined prompt.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "support/OwnedHandleWin.h"

namespace corvane {

// What starting a program behind the elevation prompt gave: its process, or none and
// the error (ERROR_CANCELLED when the user declined).
struct ElevatedProcess {
  KernelHandle process;
  DWORD error = 0;
};

struct PlanContext {
  std::string dataFolder;  // UTF-8; empty: no backups, so no plan can be made
  std::function<bool(const std::wstring& folder)> canWriteFolder;
  std::wstring program;  // the Manager's executable, started with "--run-plans"
  std::function<ElevatedProcess(const std::wstring& program, const std::wstring& parameters)> startElevated;
  DWORD elevatedWaitMilliseconds = 600000;  // 10 minutes
};

// The real surroundings: DataFolder(), CanWriteFolder, this process's executable and
// StartElevated.
[[nodiscard]] PlanContext ManagerPlanContext();

// ShellExecuteExW with the verb "runas", hidden, no working folder and no owner window.
[[nodiscard]] ElevatedProcess StartElevated(const std::wstring& program, const std::wstring& parameters);

}  // namespace corvane
