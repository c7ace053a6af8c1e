#include "installer/PlanContextWin.h"

#include <objbase.h>
#include <shellapi.h>

#include <vector>

#include "installer/DataFolderWin.h"
#include "installer/WriteTestWin.h"

namespace corvane {
namespace {

std::wstring OwnProgramPath() {
  std::vector<wchar_t> buffer(32768);
  const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  if (length == 0 || length >= buffer.size()) return {};
  return std::wstring(buffer.data(), length);
}

// COM for this thread while the shell starts the program: the shell may hand the start
// to extensions that need a single-threaded apartment. Left alone when the thread has
// another apartment already.
class ComForThisCall {
 public:
  ComForThisCall() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
  ~ComForThisCall() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComForThisCall(const ComForThisCall&) = delete;
  ComForThisCall& operator=(const ComForThisCall&) = delete;

 private:
  HRESULT result_;
};

}  // namespace

PlanContext ManagerPlanContext() {
  PlanContext context;
  context.dataFolder = DataFolder();
  context.canWriteFolder = CanWriteFolder;
  context.program = OwnProgramPath();
  context.startElevated = StartElevated;
  return context;
}

ElevatedProcess StartElevated(const std::wstring& program, const std::wstring& parameters) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC;
  info.lpVerb = L"runas";
  info.lpFile = program.c_str();
  info.lpParameters = parameters.c_str();
  info.nShow = SW_HIDE;
  ElevatedProcess started;
  const ComForThisCall com;
  if (!ShellExecuteExW(&info)) {
    started.error = GetLastError();
    return started;
  }
  started.process = KernelHandle(info.hProcess);
  if (!started.process) started.error = ERROR_INVALID_HANDLE;
  return started;
}

}  // namespace corvane
