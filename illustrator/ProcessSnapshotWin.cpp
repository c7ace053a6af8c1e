#include "illustrator/ProcessSnapshotWin.h"

#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <cstddef>
#include <memory>

#include "support/OwnedHandleWin.h"

namespace corvane {
namespace {

// The buffer for the full program path of a process that may run Illustrator.
constexpr unsigned kImagePathUnits = 1040;

// Room for the process list on a busy desktop (a few hundred processes with their
// threads) in the first ask; a larger list is asked again with the size it needs.
constexpr ULONG kFirstListBytes = 512 * 1024;
constexpr int kListAsks = 4;

// The system's process records, or null when the list cannot be read. Asked with room
// for the whole list at once: every ask makes the system walk each process and thread
// (under Wine in its server), and a toolhelp snapshot asks again and again with a
// buffer doubling from 4 KiB.
std::unique_ptr<std::byte[]> QueryProcessRecords(ULONG& bytes) {
  bytes = kFirstListBytes;
  for (int ask = 0; ask < kListAsks; ++ask) {
    // new[] of std::byte is aligned for any standard type, as the records need.
    auto records = std::make_unique_for_overwrite<std::byte[]>(bytes);
    ULONG needed = 0;
    const NTSTATUS status = NtQuerySystemInformation(SystemProcessInformation, records.get(), bytes, &needed);
    if (NT_SUCCESS(status)) return records;
    if (status != static_cast<NTSTATUS>(0xC0000004L) /* STATUS_INFO_LENGTH_MISMATCH */) return nullptr;
    // Processes may start between two asks: leave room for some more.
    bytes = std::max(needed, bytes) + 64 * 1024;
  }
  return nullptr;
}

}  // namespace

std::vector<ProcessEntry> ReadProcessList() {
  std::vector<ProcessEntry> processes;
  ULONG bytes = 0;
  const std::unique_ptr<std::byte[]> records = QueryProcessRecords(bytes);
  if (!records) return processes;
  for (std::size_t offset = 0; offset + sizeof(SYSTEM_PROCESS_INFORMATION) <= bytes;) {
    const auto* record = reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(records.get() + offset);
    const std::size_t units = record->ImageName.Buffer != nullptr ? record->ImageName.Length / sizeof(wchar_t) : 0;
    processes.push_back({static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(record->UniqueProcessId)),
                         std::wstring(record->ImageName.Buffer, units)});
    if (record->NextEntryOffset == 0) break;
    offset += record->NextEntryOffset;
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
