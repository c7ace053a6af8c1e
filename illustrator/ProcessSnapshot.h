// Which process runs a given program, answered from one walk of the process list.
// A refresh takes one snapshot and asks it for every installation: the walk is the
// costly part (under Wine about 0.27 ms per process), so one walk per card would make
// a refresh on a busy desktop take most of a second. The answers are the ones a fresh
// walk per question would give at the moment the snapshot was taken.
// One thread at a time; TakeProcessSnapshot (ProcessSnapshotWin.h) makes one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct ProcessEntry {
  std::uint32_t processId = 0;
  std::wstring exeFile;  // the program's file name as the process list gives it
};

// The full path of a process's program, or empty when the process cannot be opened
// or asked (another user's, a protected one, one that has ended).
using ProcessImagePathReader = std::function<std::wstring(std::uint32_t processId)>;

class ProcessSnapshot {
 public:
  // No processes: every question answers 0 (a snapshot that could not be taken).
  ProcessSnapshot() = default;
  // The processes in list order. `imagePath` is asked at most once per process, and
  // only for processes whose file name matches a question's.
  ProcessSnapshot(std::vector<ProcessEntry> processes, ProcessImagePathReader imagePath);

  // The id of the first process in list order whose full program path has the same
  // normalised form as `exePath`; 0 when none.
  [[nodiscard]] std::uint32_t ProcessIdOf(std::wstring_view exePath);

  [[nodiscard]] std::size_t ProcessCount() const { return processes_.size(); }

 private:
  struct Process {
    std::uint32_t id = 0;
    std::wstring normalName;   // NormalizePath of the file name
    bool imageRead = false;
    std::wstring normalImage;  // NormalizePath of the full path, once read
  };

  const std::wstring& NormalImage(Process& process);

  std::vector<Process> processes_;
  ProcessImagePathReader imagePath_;
};

}  // namespace corvane
