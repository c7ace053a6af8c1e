#include "controller/UpdateNote.h"

namespace corvane {
namespace {

// A line break inside a value would let it pose as further lines of the note.
bool IsOneLine(const std::string& value) { return value.find_first_of("\r\n") == std::string::npos; }

}  // namespace

std::string UpdateNoteText(const std::vector<UpdateNoteEntry>& entries) {
  std::string text;
  for (const UpdateNoteEntry& entry : entries) {
    if (!entry.updateOffered || entry.installedVersion.empty() || entry.offeredVersion.empty()) continue;
    if (entry.installedVersion == entry.offeredVersion) continue;
    if (!IsOneLine(entry.exePath) || !IsOneLine(entry.installedVersion) || !IsOneLine(entry.offeredVersion)) continue;
    text += "app=" + entry.exePath + "\n";
    text += "installed=" + entry.installedVersion + "\n";
    text += "version=" + entry.offeredVersion + "\n";
  }
  return text;
}

}  // namespace corvane
