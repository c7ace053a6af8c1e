// The command line of TovalinManager.exe and what the process is started for. Portable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// What the window is opened for. The numbers travel between instances and come from callers.
enum class ManagerOpening : std::int32_t { None = 0, Update = 3, CheckUpdate = 4 };

struct ManagerCommandLine {
  bool runPlan = false;
  bool runPlans = false;  // the plan runner runs a list of plans (set together with runPlan)
  std::string planPath;
  bool uninstall = false;
  bool background = false;
  bool show = false;
  ManagerOpening opening = ManagerOpening::None;
  std::string illustrator;  // the Illustrator the Manager was opened from
};

// Options are matched exactly and as whole arguments; unknown or incomplete ones are
// ignored; a later option of the same kind wins. Then the modes clean each other up.
ManagerCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace corvane
