// The command line, which any program starting the Manager chooses. The input's NUL
// bytes separate the arguments. Whatever they are, the modes come out consistent: the
// plan runner runs nothing else, "--digests" only goes with it, a removal opens no page,
// and the hidden check never shows the window; an operation for a deployment tool is
// either refused with a usage error or runs alone.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvane;
  using fuzz::Require;
  std::vector<std::string> arguments;
  if (size > 0) {
    for (const std::string_view part : fuzz::SplitInput(fuzz::AsText(data, size), '\0')) arguments.emplace_back(part);
  }
  const ManagerCommandLine line = ParseCommandLine(arguments);

  if (line.runPlan) {
    Require(!line.uninstall && !line.background && !line.show && line.opening == ManagerOpening::None &&
                line.illustrator.empty(),
            "the plan runner runs nothing else");
    bool named = false;
    for (const std::string& argument : arguments) named = named || argument == line.planPath;
    Require(named, "the plan path is one of the arguments");
  } else {
    Require(!line.runPlans && line.digests.empty() && line.planPath.empty(), "plan options only with a plan");
  }
  if (line.uninstall) {
    Require(!line.background && !line.show && line.opening == ManagerOpening::None, "a removal does nothing else");
  }
  if (line.opening == ManagerOpening::CheckUpdate) Require(!line.show && !line.background, "the check stays hidden");
  if (line.opening == ManagerOpening::Update) Require(line.show && !line.background, "the update page is shown");
  if (line.command.kind != CommandKind::None && line.usageError.empty()) {
    Require(!line.runPlan && !line.uninstall && !line.background && line.opening == ManagerOpening::None,
            "an operation runs alone");
    Require(line.show == !line.command.quiet, "a quiet operation never shows the window");
    Require(line.command.kind == CommandKind::Status || !line.command.target.empty(), "an operation has a target");
  }
  Require(line.opening == ManagerOpening::None || line.opening == ManagerOpening::Update ||
              line.opening == ManagerOpening::CheckUpdate,
          "only known openings");
  return 0;
}
