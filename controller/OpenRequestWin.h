// Opening the plug-in's panel on Windows: the request file and its wake-up event, and
// starting Illustrator or bringing its main window to the front. UI thread.
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// Writes "open-request.txt" in the data folder and, for a running Illustrator, sets
// the event its plug-in created. False only when the file could not be written (or the
// path or the data folder is empty); a missing event is not a failure.
bool WriteOpenRequest(const std::string& dataFolder, const std::wstring& exePath, std::uint32_t processId);

// With a running Illustrator: its main window restored and brought to the front (true
// even when none was found). Otherwise Illustrator is started from its own folder.
bool StartOrRaiseIllustrator(const std::wstring& exePath, std::uint32_t processId);

}  // namespace corvane
