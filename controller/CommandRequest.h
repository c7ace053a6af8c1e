// A Manager operation asked for on the command line by a deployment tool or an
// administrator: what to do, to which Illustrators, and how to behave without a user.
// Plain data, parsed by app/CommandLine, run by QuietRun. Portable.
#pragma once

#include <string>

namespace corvane {

enum class CommandKind : int { None = 0, Install = 1, Update = 2, Remove = 3, Status = 4 };

// The target that names every Illustrator the operation applies to.
inline constexpr char kEveryIllustrator[] = "all";

struct CommandRequest {
  CommandKind kind = CommandKind::None;
  // "all", or one Illustrator by the name its card shows or by its installation key.
  std::string target;
  bool quiet = false;             // no window is ever shown
  bool closeIllustrator = false;  // a running Illustrator is asked to close
  bool noElevation = false;       // folders that need administrator rights are skipped
  std::string reportPath;         // where the JSON report goes; empty for none
};

}  // namespace corvane
