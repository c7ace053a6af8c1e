// The note the Manager leaves for the plug-in in the data folder ("update-ready.txt"):
// which Illustrators have an update waiting. Pure: any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr std::string_view kUpdateNoteFileName = "update-ready.txt";

struct UpdateNoteEntry {
  std::string exePath;           // the Illustrator's program path, UTF-8
  std::string installedVersion;  // the plug-in version in place there
  std::string offeredVersion;    // the release's version
  bool updateOffered = false;    // the card offers an update
};

// Three lines per entry that offers an update with two known versions that differ as
// texts ("app=", "installed=", "version="), each ended by a line feed; empty when no
// entry qualifies. An entry with a line break in any of its values is left out.
[[nodiscard]] std::string UpdateNoteText(const std::vector<UpdateNoteEntry>& entries);

}  // namespace corvane
