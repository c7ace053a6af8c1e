#include "releases/UnpackArchiveWin.h"

#include <windows.h>

#include "support/OwnedHandleWin.h"

namespace corvane {
namespace {

std::wstring SystemTarProgram() {
  wchar_t folder[MAX_PATH + 1] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return {};
  return std::wstring(folder, length) + L"\\tar.exe";
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

}  // namespace

bool UnpackArchive(const std::wstring& archive, const std::wstring& destination) {
  const std::wstring program = SystemTarProgram();
  if (program.empty()) return false;
  return UnpackArchiveWith(program, archive, destination, kUnpackTimeoutMs);
}

bool UnpackArchiveWith(const std::wstring& program, const std::wstring& archive, const std::wstring& destination,
                       unsigned timeoutMs) {
  if (!CreateDirectoryW(destination.c_str(), nullptr)) return false;
  std::wstring commandLine = Quoted(program) + L" -xf " + Quoted(archive) + L" -C " + Quoted(destination);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      destination.c_str(), &startup, &started)) {
    return false;
  }
  const KernelHandle process(started.hProcess);
  const KernelHandle thread(started.hThread);
  if (WaitForSingleObject(process.Get(), timeoutMs) != WAIT_OBJECT_0) {
    TerminateProcess(process.Get(), 1);
    // Ending is asynchronous: wait until it has let go of the work folder.
    WaitForSingleObject(process.Get(), 5000);
    return false;
  }
  DWORD exitCode = 1;
  return GetExitCodeProcess(process.Get(), &exitCode) && exitCode == 0;
}

}  // namespace corvane
