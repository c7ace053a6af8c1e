// The release check on Windows: the request through WinHTTP and the releases seen in
// "releases-seen.json" in the data folder. Blocking; worker threads only.
#pragma once

#include "controller/ManagerEnvironment.h"
#include "releases/ReleaseCheck.h"

namespace corvane {

// The stored releases seen live in this file of the data folder.
inline constexpr wchar_t kSeenReleasesFileName[] = L"releases-seen.json";
// A damaged list is moved to this name beside it (replacing an earlier one).
inline constexpr wchar_t kDamagedSeenReleasesFileName[] = L"releases-seen.damaged.json";

[[nodiscard]] ReleaseCheck AskForRelease(const ManagerEnvironment& environment);

}  // namespace corvane
