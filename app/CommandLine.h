// The command line of TovalinManager.exe and what the process is started for. Portable.
#pragma once

#include <string>
#include <vector>

#include "controller/CommandRequest.h"
#include "controller/ManagerOpening.h"

namespace corvane {

struct ManagerCommandLine {
  bool runPlan = false;
  bool runPlans = false;  // the plan runner runs a list of plans (set together with runPlan)
  std::string planPath;
  bool uninstall = false;
  bool background = false;
  bool show = false;
  ManagerOpening opening = ManagerOpening::None;
  std::string illustrator;  // the Illustrator the Manager was opened from
  // "--digests", only with runPlan: what the plan runner may run. Last, with its own
  // initializer, so that lists of the fields before it stay complete.
  std::string digests = {};
  // An operation for a deployment tool ("--install", "--update all", "--remove",
  // "--status" and their options).
  CommandRequest command = {};
  // Why the command line cannot be run as given; empty when it can. Only options of
  // an operation are judged: every other unknown or incomplete option stays ignored.
  std::string usageError = {};
};

// Options are matched exactly and as whole arguments; unknown or incomplete ones are
// ignored; a later option of the same kind wins. Then the modes clean each other up.
// The operation options are strict instead: a missing value, two operations, or an
// option that does not fit the operation gives a usage error.
ManagerCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace corvane
