// Builds the ManagerEnvironment once at start.
#pragma once

#include "controller/ManagerEnvironment.h"

namespace corvane {

ManagerEnvironment MakeManagerEnvironment();

}  // namespace corvane
