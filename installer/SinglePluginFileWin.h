// The one plug-in file of an unpacked release. Any thread.
#pragma once

#include <string>

namespace corvane {

// The full path of the only file directly in `folder` whose name passes
// IsPluginFileName; empty with none or more than one. Subfolders are not entered.
[[nodiscard]] std::wstring FindSinglePluginFile(const std::wstring& folder);

}  // namespace corvane
