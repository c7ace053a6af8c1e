/*
 * Turns the process's argument list into a ManagerCommandLine in one left-to-right walk.
 * ApplyOption first offers each argument to ApplyCommandOption, which handles the strict operation
 * options, and then reads the mode options; each call returns how many arguments it used.
 * ParseState records what the walk saw beyond the fields and keeps only the first error. After the
 * walk, CheckOperation judges the operation, and ParseCommandLine then clears modes that cannot
 * stand together, in the order run-plan, uninstall, opening.
 */
#include "app/CommandLine.h"

namespace corvane {
namespace {

// What the walk has seen beyond the fields of the line.
struct ParseState {
  bool operationOption = false;  // "--quiet", "--report" and the like, with or without an operation
  bool standaloneUpdate = false;  // "--update" as the opening, not "--update all"
  std::string error;
};

void Fail(ParseState& state, std::string error) {
  // Only the first failure is kept, so usageError names the earliest problem in argument order.
  if (state.error.empty()) state.error = std::move(error);
}

// The value after an operation option; an argument that is itself an option is none.
bool TakeValue(const std::vector<std::string>& arguments, std::size_t index, std::string& value) {
  // An argument starting with "--" is not taken as a value: "--report --quiet" reports a missing
  // path, returns 1, and --quiet is still applied on the next step.
  if (index + 1 >= arguments.size()) return false;
  const std::string& next = arguments[index + 1];
  if (next.rfind("--", 0) == 0) return false;
  value = next;
  return true;
}

void SetCommand(ManagerCommandLine& line, ParseState& state, CommandKind kind, std::string target) {
  if (line.command.kind != CommandKind::None) {
    Fail(state, "Give one operation at a time: --install, --update all, --remove or --status.");
  }
  line.command.kind = kind;
  line.command.target = std::move(target);
}

// The options of an operation. Returns how many arguments were used; 0 when the
// argument is none of them.
std::size_t ApplyCommandOption(const std::vector<std::string>& arguments, std::size_t index, ManagerCommandLine& line,
                               ParseState& state) {
  const std::string& option = arguments[index];
  std::string value;
  if (option == "--install" || option == "--remove") {
    const CommandKind kind = option == "--install" ? CommandKind::Install : CommandKind::Remove;
    if (!TakeValue(arguments, index, value) || value.empty()) {
      Fail(state, option + " needs \"all\" or the name of an Illustrator.");
      // The kind is set even without a value, so CheckOperation still judges this operation and a
      // later operation still counts as a second one.
      SetCommand(line, state, kind, {});
      return 1;
    }
    SetCommand(line, state, kind, value);
    return 2;
  }
  // "--update" is an operation only when directly followed by kEveryIllustrator; otherwise this
  // returns 0 and ApplyOption reads it as the standalone opening.
  if (option == "--update" && index + 1 < arguments.size() && arguments[index + 1] == kEveryIllustrator) {
    SetCommand(line, state, CommandKind::Update, kEveryIllustrator);
    return 2;
  }
  if (option == "--status") {
    SetCommand(line, state, CommandKind::Status, {});
    return 1;
  }
  if (option == "--report") {
    state.operationOption = true;
    if (!TakeValue(arguments, index, value) || value.empty()) {
      Fail(state, "--report needs the path of the report file.");
      return 1;
    }
    line.command.reportPath = value;
    return 2;
  }
  // Maps each plain flag to its field; any other argument gives nullptr and returns 0, so
  // ApplyOption can try the mode options.
  bool* flag = option == "--quiet"                ? &line.command.quiet
               : option == "--close-illustrator" ? &line.command.closeIllustrator
               : option == "--no-elevation"      ? &line.command.noElevation
                                                 : nullptr;
  if (flag == nullptr) return 0;
  state.operationOption = true;
  *flag = true;
  return 1;
}

// Applies one argument (and the one after it, when the option takes a value).
// Returns how many arguments were used.
std::size_t ApplyOption(const std::vector<std::string>& arguments, std::size_t index, ManagerCommandLine& line,
                        ParseState& state) {
  // A nonzero count means an operation option used the argument or arguments.
  if (const std::size_t used = ApplyCommandOption(arguments, index, line, state)) return used;
  const std::string& option = arguments[index];
  const bool hasValue = index + 1 < arguments.size();
  // Unlike TakeValue, the plan path is taken even when it starts with "--"; without a following
  // argument the option is ignored.
  if ((option == "--run-plan" || option == "--run-plans") && hasValue) {
    line.runPlan = true;
    line.runPlans = option == "--run-plans";
    line.planPath = arguments[index + 1];
    return 2;
  }
  if (option == "--uninstall") line.uninstall = true;
  if (option == "--background") line.background = true;
  if (option == "--show") line.show = true;
  // Only reached when --update was not followed by kEveryIllustrator.
  if (option == "--update") {
    line.opening = ManagerOpening::Update;
    state.standaloneUpdate = true;
  }
  if (option == "--check-update") line.opening = ManagerOpening::CheckUpdate;
  if (option == "--digests" && hasValue) {
    line.digests = arguments[index + 1];
    return 2;
  }
  if (option == "--illustrator" && hasValue) {
    line.illustrator = arguments[index + 1];
    return 2;
  }
  // Unknown arguments, and value options with nothing after them, use one argument and are
  // ignored.
  return 1;
}

// An operation runs alone: no other mode and no opening beside it, and only the
// options that mean something for it.
void CheckOperation(const ManagerCommandLine& line, ParseState& state) {
  const CommandRequest& command = line.command;
  // Without an operation, only the flags that need one are an error.
  if (command.kind == CommandKind::None) {
    if (state.operationOption) {
      Fail(state, "--quiet, --report, --close-illustrator and --no-elevation need an operation: "
                  "--install, --update all, --remove or --status.");
    }
    return;
  }
  if (line.runPlan || line.uninstall || line.background || line.opening != ManagerOpening::None ||
      state.standaloneUpdate) {
    Fail(state, "An operation cannot be combined with --run-plan, --uninstall, --background, --update or "
                "--check-update.");
  }
  // --quiet and --report are allowed with --status.
  if (command.kind == CommandKind::Status && (command.closeIllustrator || command.noElevation)) {
    Fail(state, "--status changes nothing: --close-illustrator and --no-elevation do not go with it.");
  }
}

}  // namespace

ManagerCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  ManagerCommandLine line;
  ParseState state;
  // Each call returns 1 or 2, never 0, so the index always advances and the loop ends.
  for (std::size_t index = 0; index < arguments.size();) index += ApplyOption(arguments, index, line, state);
  CheckOperation(line, state);
  // Taken after CheckOperation so that its errors are included.
  line.usageError = std::move(state.error);
  if (!line.runPlan) line.digests.clear();
  // Run-plan outranks everything else, and uninstall outranks the openings: "--uninstall --update"
  // gives an uninstall with no opening.
  if (line.runPlan) {
    line.uninstall = false;
    line.background = false;
    line.show = false;
    line.opening = ManagerOpening::None;
    line.illustrator.clear();
  }
  if (line.uninstall) {
    line.background = false;
    line.show = false;
    line.opening = ManagerOpening::None;
  }
  if (line.opening != ManagerOpening::None) {
    // An Update opening shows the window; a CheckUpdate opening does not.
    line.show = line.opening != ManagerOpening::CheckUpdate;
    line.background = false;
  }
  // For a valid operation, --quiet alone decides whether the window shows, overriding everything
  // above.
  if (line.usageError.empty() && line.command.kind != CommandKind::None) line.show = !line.command.quiet;
  return line;
}

}  // namespace corvane
