// The model's platform on Windows: discovery and processes, the release service and
// downloads, install plans and records, the settings, the clock and the update note.
#pragma once

#include <memory>

#include "controller/ManagerPlatform.h"

namespace corvane {

[[nodiscard]] std::shared_ptr<ManagerPlatform> MakeWindowsPlatform();

}  // namespace corvane
