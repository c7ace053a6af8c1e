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

}  // namespace
}  // namespace corvane
