#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace corvane {
namespace {

struct CommandLineCase {
  const char* name;
  std::vector<std::string> arguments;
  ManagerCommandLine expected;
};

ManagerCommandLine Line(bool runPlan, bool runPlans, std::string planPath, bool uninstall, bool background, bool show,
                        ManagerOpening opening, std::string illustrator) {
  return {runPlan, runPlans, std::move(planPath), uninstall, background, show, opening, std::move(illustrator)};
}

constexpr auto kNone = ManagerOpening::None;
constexpr auto kUpdate = ManagerOpening::Update;
constexpr auto kCheck = ManagerOpening::CheckUpdate;

class ParseCommandLineTable : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ParseCommandLineTable, GivesTheExpectedFields) {
  const ManagerCommandLine actual = ParseCommandLine(GetParam().arguments);
  const ManagerCommandLine& expected = GetParam().expected;
  EXPECT_EQ(actual.runPlan, expected.runPlan);
  EXPECT_EQ(actual.runPlans, expected.runPlans);
  EXPECT_EQ(actual.planPath, expected.planPath);
  EXPECT_EQ(actual.uninstall, expected.uninstall);
  EXPECT_EQ(actual.background, expected.background);
  EXPECT_EQ(actual.show, expected.show);
  EXPECT_EQ(actual.opening, expected.opening);
  EXPECT_EQ(actual.illustrator, expected.illustrator);
  EXPECT_EQ(actual.usageError, "") << "lines without an operation are never refused";
  EXPECT_EQ(actual.command.kind, CommandKind::None);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLineTable,
    ::testing::Values(
        CommandLineCase{"NoArguments", {}, Line(false, false, "", false, false, false, kNone, "")},
        CommandLineCase{"RunPlanLastIsIgnored", {"--run-plan"}, Line(false, false, "", false, false, false, kNone, "")},
        CommandLineCase{"RunPlan", {"--run-plan", "C:\\t\\plan.txt"},
                        Line(true, false, "C:\\t\\plan.txt", false, false, false, kNone, "")},
        CommandLineCase{"RunPlansDropsOpeningAndName",
                        {"--run-plans", "C:\\t\\plans.txt", "--update", "--illustrator", "Illustrator 2025"},
                        Line(true, true, "C:\\t\\plans.txt", false, false, false, kNone, "")},
        CommandLineCase{"LaterRunPlanClearsRunPlans", {"--run-plans", "a", "--run-plan", "b"},
                        Line(true, false, "b", false, false, false, kNone, "")},
        CommandLineCase{"RunPlanClearsUninstallBackgroundShow", {"--uninstall", "--background", "--show", "--run-plan", "p"},
                        Line(true, false, "p", false, false, false, kNone, "")},
        CommandLineCase{"UninstallClearsOpening", {"--uninstall", "--check-update"},
                        Line(false, false, "", true, false, false, kNone, "")},
        CommandLineCase{"UninstallClearsBackgroundAndShow", {"--background", "--show", "--uninstall"},
                        Line(false, false, "", true, false, false, kNone, "")},
        CommandLineCase{"UninstallKeepsIllustrator", {"--uninstall", "--illustrator", "Illustrator 2024"},
                        Line(false, false, "", true, false, false, kNone, "Illustrator 2024")},
        CommandLineCase{"Background", {"--background"}, Line(false, false, "", false, true, false, kNone, "")},
        CommandLineCase{"UpdateShowsAndClearsBackground", {"--background", "--update"},
                        Line(false, false, "", false, false, true, kUpdate, "")},
        CommandLineCase{"UpdateFollowedByANameStaysTheOpening", {"--update", "Illustrator 2025"},
                        Line(false, false, "", false, false, true, kUpdate, "")},
        CommandLineCase{"CheckUpdateAloneIsHidden", {"--check-update"}, Line(false, false, "", false, false, false, kCheck, "")},
        CommandLineCase{"CheckUpdateHidesEvenWithShow", {"--show", "--check-update"},
                        Line(false, false, "", false, false, false, kCheck, "")},
        CommandLineCase{"LastOpeningWins", {"--update", "--check-update"},
                        Line(false, false, "", false, false, false, kCheck, "")},
        CommandLineCase{"SecondIllustratorWins", {"--illustrator", "A", "--illustrator", "B"},
                        Line(false, false, "", false, false, false, kNone, "B")},
        CommandLineCase{"IllustratorLastIsIgnored", {"--illustrator"}, Line(false, false, "", false, false, false, kNone, "")},
        CommandLineCase{"ValueIsConsumedEvenWhenItLooksLikeAnOption", {"--illustrator", "--update"},
                        Line(false, false, "", false, false, false, kNone, "--update")},
        CommandLineCase{"OptionsAreCaseSensitiveAndWhole", {"--UPDATE", "--update=1", "-update", "--show"},
                        Line(false, false, "", false, false, true, kNone, "")}),
    [](const ::testing::TestParamInfo<CommandLineCase>& param) { return std::string(param.param.name); });

// The operations for deployment tools: strict, unlike the window's options, because a
// tool that mistypes one must learn it from the exit code rather than get a window.
struct OperationCase {
  const char* name;
  std::vector<std::string> arguments;
  CommandKind kind;
  std::string target;
  bool quiet;
  bool show;
  std::string reportPath;
  bool refused;  // a usage error
};

class OperationTable : public ::testing::TestWithParam<OperationCase> {};

TEST_P(OperationTable, ParsesOrRefuses) {
  const OperationCase& expected = GetParam();
  const ManagerCommandLine actual = ParseCommandLine(expected.arguments);
  EXPECT_EQ(!actual.usageError.empty(), expected.refused) << actual.usageError;
  if (expected.refused) return;
  EXPECT_EQ(actual.command.kind, expected.kind);
  EXPECT_EQ(actual.command.target, expected.target);
  EXPECT_EQ(actual.command.quiet, expected.quiet);
  EXPECT_EQ(actual.show, expected.show);
  EXPECT_EQ(actual.command.reportPath, expected.reportPath);
  EXPECT_EQ(actual.opening, kNone);
}

constexpr auto kInstall = CommandKind::Install;
constexpr auto kUpdateAll = CommandKind::Update;
constexpr auto kRemove = CommandKind::Remove;
constexpr auto kStatus = CommandKind::Status;
constexpr auto kNoCommand = CommandKind::None;

INSTANTIATE_TEST_SUITE_P(
    Cases, OperationTable,
    ::testing::Values(
        OperationCase{"QuietInstallAll", {"--install", "all", "--quiet"}, kInstall, "all", true, false, "", false},
        OperationCase{"InstallByNameShowsTheWindow", {"--install", "Illustrator 2025"}, kInstall, "Illustrator 2025",
                      false, true, "", false},
        OperationCase{"UpdateAllWithReport", {"--report", "C:\\r.json", "--update", "all", "--quiet"}, kUpdateAll, "all",
                      true, false, "C:\\r.json", false},
        OperationCase{"RemoveAll", {"--quiet", "--remove", "all", "--close-illustrator"}, kRemove, "all", true, false, "",
                      false},
        OperationCase{"Status", {"--status", "--report", "r.json"}, kStatus, "", false, true, "r.json", false},
        OperationCase{"QuietStatus", {"--quiet", "--status"}, kStatus, "", true, false, "", false},
        OperationCase{"InstallWithoutTarget", {"--install"}, kNoCommand, "", false, false, "", true},
        OperationCase{"InstallTargetMayNotBeAnOption", {"--install", "--quiet"}, kNoCommand, "", false, false, "", true},
        OperationCase{"RemoveWithEmptyTarget", {"--remove", ""}, kNoCommand, "", false, false, "", true},
        OperationCase{"TwoOperations", {"--install", "all", "--remove", "all"}, kNoCommand, "", false, false, "", true},
        OperationCase{"StatusTwice", {"--status", "--status"}, kNoCommand, "", false, false, "", true},
        OperationCase{"QuietAlone", {"--quiet"}, kNoCommand, "", false, false, "", true},
        OperationCase{"ReportWithoutPath", {"--status", "--report"}, kNoCommand, "", false, false, "", true},
        OperationCase{"CloseIllustratorWithoutOperation", {"--close-illustrator", "--update"}, kNoCommand, "", false,
                      false, "", true},
        OperationCase{"OperationWithTheUpdateOpening", {"--install", "all", "--update"}, kNoCommand, "", false, false,
                      "", true},
        OperationCase{"OperationWithCheckUpdate", {"--check-update", "--status"}, kNoCommand, "", false, false, "", true},
        OperationCase{"OperationWithUninstall", {"--uninstall", "--remove", "all"}, kNoCommand, "", false, false, "",
                      true},
        OperationCase{"OperationWithThePlanRunner", {"--run-plan", "p", "--install", "all"}, kNoCommand, "", false,
                      false, "", true},
        OperationCase{"StatusWithCloseIllustrator", {"--status", "--close-illustrator"}, kNoCommand, "", false, false,
                      "", true},
        OperationCase{"StatusWithNoElevation", {"--status", "--no-elevation"}, kNoCommand, "", false, false, "", true}),
    [](const ::testing::TestParamInfo<OperationCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace corvane
