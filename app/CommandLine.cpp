#include "app/CommandLine.h"

namespace corvane {
namespace {

// Applies one argument (and the one after it, when the option takes a value).
// Returns how many arguments were used.
std::size_t ApplyOption(const std::vector<std::string>& arguments, std::size_t index, ManagerCommandLine& line) {
  const std::string& option = arguments[index];
  const bool hasValue = index + 1 < arguments.size();
  if ((option == "--run-plan" || option == "--run-plans") && hasValue) {
    line.runPlan = true;
    line.runPlans = option == "--run-plans";
    line.planPath = arguments[index + 1];
    return 2;
  }
  if (option == "--uninstall") line.uninstall = true;
  if (option == "--background") line.background = true;
  if (option == "--show") line.show = true;
  if (option == "--update") line.opening = ManagerOpening::Update;
  if (option == "--check-update") line.opening = ManagerOpening::CheckUpdate;
  if (option == "--digests" && hasValue) {
    line.digests = arguments[index + 1];
    return 2;
  }
  if (option == "--illustrator" && hasValue) {
    line.illustrator = arguments[index + 1];
    return 2;
  }
  return 1;
}

}  // namespace

ManagerCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  ManagerCommandLine line;
  for (std::size_t index = 0; index < arguments.size();) index += ApplyOption(arguments, index, line);
  if (!line.runPlan) line.digests.clear();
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
    line.show = line.opening != ManagerOpening::CheckUpdate;
    line.background = false;
  }
  return line;
}

}  // namespace corvane
