#include "illustrator/ProcessSnapshotWin.h"

#include <windows.h>
#include <tlhelp32.h>

#include "support/OwnedHandleWin.h"

namespace corvane {
namespace {

// The buffer for the full program path of a process that may run Illustrator.
constexpr unsigned kImagePathUnits = 1040;

}  // namespace

std::vector<ProcessEntry> ReadProcessList() {
  std::vector<ProcessEntry> processes;
  const KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return processes;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
    // szExeFile is NUL-terminated within its array; the bound guards a damaged entry.
    const std::wstring_view name(entry.szExeFile, wcsnlen(entry.szExeFile, std::size(entry.szExeFile)));
    processes.push_back({entry.th32ProcessID, std::wstring(name)});
  }
  return processes;
}

std::wstring ProcessImagePath(std::uint32_t processId, unsigned bufferUnits) {
  if (processId == 0 || bufferUnits == 0) return {};
  const KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (!process) return {};
  std::wstring path(bufferUnits, L'\0');
  DWORD units = bufferUnits;
  if (!QueryFullProcessImageNameW(process.Get(), 0, path.data(), &units) || units >= bufferUnits) return {};
  path.resize(units);
  return path;
}

ProcessSnapshot TakeProcessSnapshot() {
  return ProcessSnapshot(ReadProcessList(), [](std::uint32_t processId) {
    return ProcessImagePath(processId, kImagePathUnits);
  });
}

std::uint32_t RunningProcessId(const std::wstring& exePath) { return TakeProcessSnapshot().ProcessIdOf(exePath); }

std::vector<std::uint32_t> RunningProcessIds(const std::vector<std::wstring>& exePaths) {
  ProcessSnapshot snapshot = TakeProcessSnapshot();
  std::vector<std::uint32_t> ids;
  ids.reserve(exePaths.size());
  for (const std::wstring& exePath : exePaths) ids.push_back(snapshot.ProcessIdOf(exePath));
  return ids;
}

}  // namespace corvane
