/*
 * Answers which listed process runs a given program path. It matches normalised file names first
 * and reads full image paths only for those processes, caching each read in the Process entry.
 */
#include "illustrator/ProcessSnapshot.h"

#include "illustrator/PathText.h"
#include "support/NormalizePath.h"

namespace corvane {

ProcessSnapshot::ProcessSnapshot(std::vector<ProcessEntry> processes, ProcessImagePathReader imagePath)
    : imagePath_(std::move(imagePath)) {
  processes_.reserve(processes.size());
  for (ProcessEntry& entry : processes) {
    Process process;
    process.id = entry.processId;
    process.normalName = NormalizePath(entry.exeFile);
    processes_.push_back(std::move(process));
  }
}

std::uint32_t ProcessSnapshot::ProcessIdOf(std::wstring_view exePath) {
  const std::wstring normalPath = NormalizePath(exePath);
  const std::wstring normalName(FileNameOf(normalPath));
  if (normalName.empty()) return 0;
  for (Process& process : processes_) {
    // The cheap test first: only processes of the same file name are opened.
    if (process.normalName != normalName) continue;
    if (NormalImage(process) == normalPath) return process.id;
  }
  return 0;
}

const std::wstring& ProcessSnapshot::NormalImage(Process& process) {
  if (!process.imageRead) {
    process.imageRead = true;
    // The flag is set before the read, so an empty or failing answer is not asked for again;
    // without a reader the path stays empty.
    if (imagePath_) process.normalImage = NormalizePath(imagePath_(process.id));
  }
  return process.normalImage;
}

}  // namespace corvane

