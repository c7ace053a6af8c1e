// The rule by which the Manager records its own location in the "Path" setting, kept
// apart from the registry and file-system calls so that it can be tested anywhere.
#pragma once

#include <string_view>

namespace corvane {

// True when the running executable is the installed Manager: both paths are known
// and name the same place.
[[nodiscard]] bool IsInstalledCopy(std::wstring_view installedPath, std::wstring_view runningPath);

// True when "Path" is to name the running executable: it is the installed copy, or
// there is no installed location, or nothing exists there. A copy started from
// elsewhere never takes the place of an installed Manager, and a running path that
// could not be read is never recorded.
[[nodiscard]] bool ShouldRecordRunningPath(std::wstring_view installedPath, bool installedExists,
                                           std::wstring_view runningPath);

}  // namespace corvane
