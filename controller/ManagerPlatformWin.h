// The model's platform on Windows: discovery and processes, the release service and
// downloads, install plans and records, the settings, the clock and the update note.
#pragma once

#include <memory>

#include "controller/ManagerPlatform.h"

namespace corvane {

// With `elevationAllowed` false, plans that need administrator rights are never handed
// to the elevated copy: no prompt shows, and they end as if it had been declined.
[[nodiscard]] std::shared_ptr<ManagerPlatform> MakeWindowsPlatform(bool elevationAllowed = true);

}  // namespace corvane
