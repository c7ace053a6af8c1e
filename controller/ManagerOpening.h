// What the Manager's window is opened for. The numbers travel between instances and
// come from callers' command lines, so they never change.
#pragma once

#include <cstdint>

namespace corvane {

enum class ManagerOpening : std::int32_t { None = 0, Update = 3, CheckUpdate = 4 };

}  // namespace corvane
