// The command-line operations through the model: which Illustrators each one touches,
// how a quiet run answers the close prompt, what the report says about each of them,
// and the exit code a deployment tool gets.
#include <gtest/gtest.h>

#include <optional>

#include "controller/QuietRun.h"
#include "service/Json.h"
#include "tests/unit/controller/ControllerFixture.h"

namespace corvane {
namespace {

using namespace corvane::testing;

// Only 2025 and 2026 are served, so a 2024 Illustrator is reported "not-served".
const ReleaseManifest kRelease = MakeRelease("1.0.3", {"2025", "2026"});
// Any non-zero process number marks an Illustrator as running, and the tests look for this one
// among the closed processes.
constexpr std::uint32_t kIllustratorProcess = 4242;

// --- The exit code from the outcomes -------------------------------------------------

struct ExitCase {
  const char* name;
  std::vector<IllustratorOutcome> outcomes;
  // This is whether the release was refused, which outranks every outcome.
  bool releaseRefused;
  QuietExit expected;
};

class ExitCodeTable : public ::testing::TestWithParam<ExitCase> {};

// The rows fix the ranking. A refused release beats all outcomes, and declined or skipped rights
// beat a running Illustrator. A failure beats a running Illustrator, and a named Illustrator that
// is not served counts as a failure. With nothing worse, an install, update or removal gives Done,
// while only up-to-date or untouched outcomes, or none, give NothingToDo.
TEST_P(ExitCodeTable, FollowsThePrecedence) {
  EXPECT_EQ(ExitCodeFor(GetParam().outcomes, GetParam().releaseRefused), GetParam().expected);
}

using enum IllustratorOutcome;
// Each row's name becomes its test's name, so a failing row is reported by name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitCodeTable,
    ::testing::Values(ExitCase{"NothingConcerned", {}, false, QuietExit::NothingToDo},
                      ExitCase{"AllUpToDate", {UpToDate, Untouched}, false, QuietExit::NothingToDo},
                      ExitCase{"Installed", {Installed, UpToDate}, false, QuietExit::Done},
                      ExitCase{"RemovedAndUpdatedCountAsDone", {Removed, Updated}, false, QuietExit::Done},
                      ExitCase{"ReleaseRefusedWinsOverAll", {Failed, Running}, true, QuietExit::ReleaseRefused},
                      ExitCase{"OneFailureIsPartlyFailed", {Installed, Failed, Running}, false,
                               QuietExit::PartlyFailed},
                      ExitCase{"ANamedIllustratorNotServedIsAFailure", {NotServed}, false, QuietExit::PartlyFailed},
                      ExitCase{"DeclinedRightsBeforeRunning", {Running, ElevationDeclined, Installed}, false,
                               QuietExit::ElevationDeclined},
                      ExitCase{"SkippedRightsAsDeclined", {ElevationSkipped}, false, QuietExit::ElevationDeclined},
                      ExitCase{"RunningLeftAlone", {Installed, Running}, false, QuietExit::IllustratorRunning}),
    [](const ::testing::TestParamInfo<ExitCase>& param) { return std::string(param.param.name); });

// --- Whole runs through the model ----------------------------------------------------

class QuietRunTest : public ControllerTest {
 protected:
  // Starts the model as the window does (its release fetch still out), runs the
  // command until it reports, and returns the report. `eachTick` plays the computer
  // meanwhile (an Illustrator that closes when asked).
  QuietReport Run(const CommandRequest& request, const ReleaseCheck& answer,
                  const std::function<void()>& eachTick = {}) {
    // The answer is set before Make so that the start-up fetch receives it.
    platform->SetReleaseAnswer(answer);
    Make();
    // Counting starts before StartUp, so the loop also drains the start-up fetch's completion.
    int completions = *jobsStarted;  // each job posts one completion
    state->StartUp(false);
    std::optional<QuietReport> report;
    QuietRunHost host;
    // The run's delayed calls go into the ui's delay queue, which the loop fires one per tick.
    host.later = [ui = ui](unsigned milliseconds, std::function<void()> call) {
      ui->PostDelayed(milliseconds, std::move(call));
    };
    // The report is kept for the caller, and a second report fails the test because a run must
    // finish once.
    host.finished = [&report](const QuietReport& done) {
      EXPECT_FALSE(report.has_value()) << "reported twice";
      report = done;
    };
    QuietRun run(*state, request, "2.0.0", host);
    run.Start();
    // Each tick runs every completion of the jobs started so far, lets eachTick change the
    // computer, then fires the earliest delayed call. The loop stops at a report, at 2000 ticks,
    // or when no delayed call is left, since then nothing could move the run on.
    for (int tick = 0; tick < 2000 && !report; ++tick) {
      while (completions < *jobsStarted) {
        if (!ui->RunNext()) ADD_FAILURE() << "a job posted no completion";
        ++completions;
      }
      if (eachTick) eachTick();
      if (!ui->FireFirstDelayed()) break;
    }
    EXPECT_TRUE(report.has_value()) << "the run never ended";
    // Once the run has reported, no job of the model may still be going.
    EXPECT_FALSE(state->IsBusy());
    // A run that never reported gives an empty report, so the checks that follow fail rather than
    // throw.
    return report.value_or(QuietReport{});
  }

  // Every operation built here is quiet and aims at every Illustrator unless a target is given.
  static CommandRequest Quiet(CommandKind kind, std::string target = kEveryIllustrator) {
    CommandRequest request;
    request.kind = kind;
    request.target = std::move(target);
    request.quiet = true;
    return request;
  }

  // This gives the outcomes as their report words, in the order of the report's Illustrators.
  static std::vector<std::string> Outcomes(const QuietReport& report) {
    std::vector<std::string> words;
    for (const ReportedIllustrator& one : report.illustrators) words.push_back(OutcomeWord(one.outcome));
    return words;
  }
};

// The 2025 card has no plug-in, the 2026 card an older one and the 2024 card no build, so two
// installs reach the platform.
TEST_F(QuietRunTest, InstallAllPutsThePluginIntoEveryServedIllustrator) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1"), FoundIllustrator("2026", "30.1.0", "1.0.2"),
                             FoundIllustrator("2024", "28.7.1")});
  const QuietReport report = Run(Quiet(CommandKind::Install), Accepted(kRelease));
  EXPECT_EQ(report.exit, QuietExit::Done);
  EXPECT_EQ(Outcomes(report), (std::vector<std::string>{"installed", "updated", "untouched"}));
  EXPECT_EQ(report.illustrators[0].pluginVersion, "1.0.3");
  EXPECT_EQ(report.illustrators[2].offered, "not-served");
  EXPECT_EQ(platform->Recorded().size(), 2u);
}

// Only the 2026 card has an update, so one download is fetched. The 2025 card, which has no
// plug-in, is left untouched.
TEST_F(QuietRunTest, UpdateAllTouchesOnlyIllustratorsWithAnUpdate) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1"), FoundIllustrator("2026", "30.1.0", "1.0.2")});
  const QuietReport report = Run(Quiet(CommandKind::Update), Accepted(kRelease));
  EXPECT_EQ(report.exit, QuietExit::Done);
  EXPECT_EQ(Outcomes(report), (std::vector<std::string>{"untouched", "updated"}));
  EXPECT_EQ(platform->Fetches(), 1);
}

// The plug-in already has the offered version, so nothing is downloaded.
TEST_F(QuietRunTest, UpdateAllWithNothingOfferedHasNothingToDo) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3")});
  const QuietReport report = Run(Quiet(CommandKind::Update), Accepted(kRelease));
  EXPECT_EQ(report.exit, QuietExit::NothingToDo);
  EXPECT_EQ(Outcomes(report), (std::vector<std::string>{"up-to-date"}));
  EXPECT_EQ(platform->Fetches(), 0);
}

// The answer carries only a message and no release. That message becomes both the report's message
// and the release reason.
TEST_F(QuietRunTest, ARefusedReleaseInstallsNothingAndSaysWhy) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  ReleaseCheck refused;
  refused.message = "The release is older than the one installed.";
  const QuietReport report = Run(Quiet(CommandKind::Install), refused);
  EXPECT_EQ(report.exit, QuietExit::ReleaseRefused);
  EXPECT_EQ(report.message, refused.message);
  EXPECT_EQ(report.releaseReason, refused.message);
  EXPECT_EQ(platform->Fetches(), 0);
}

// Without closeIllustrator, the running 2025 is skipped with a reason and the 2026 is still
// installed. No close request is made.
TEST_F(QuietRunTest, ARunningIllustratorIsLeftAloneWithoutCloseIllustrator) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1"), FoundIllustrator("2026", "30.1.0")});
  platform->SetRunning(0, kIllustratorProcess);
  const QuietReport report = Run(Quiet(CommandKind::Install), Accepted(kRelease));
  EXPECT_EQ(report.exit, QuietExit::IllustratorRunning);
  EXPECT_EQ(Outcomes(report), (std::vector<std::string>{"illustrator-running", "installed"}));
  EXPECT_FALSE(report.illustrators[0].reason.empty());
  EXPECT_TRUE(platform->ClosedProcesses().empty()) << "nobody agreed to close it";
}

TEST_F(QuietRunTest, CloseIllustratorAsksItToCloseAndInstallsOnceItHas) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  platform->SetRunning(0, kIllustratorProcess);
  CommandRequest request = Quiet(CommandKind::Install);
  request.closeIllustrator = true;
  // The tick closes the Illustrator once a close was asked, so the install goes on at a later
  // tick.
  const QuietReport report = Run(request, Accepted(kRelease), [this] {
    if (!platform->ClosedProcesses().empty()) platform->SetRunning(0, 0);  // it closes when asked
  });
  EXPECT_EQ(report.exit, QuietExit::Done);
  EXPECT_EQ(Outcomes(report), (std::vector<std::string>{"installed"}));
  EXPECT_EQ(platform->ClosedProcesses(), (std::vector<std::uint32_t>{kIllustratorProcess}));
}

// Nothing closes the Illustrator here, so the run works through its delayed calls and then gives
// up without downloading.
TEST_F(QuietRunTest, AnIllustratorThatNeverClosesIsGivenUpAfterTheWait) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  platform->SetRunning(0, kIllustratorProcess);
  CommandRequest request = Quiet(CommandKind::Install);
  request.closeIllustrator = true;
  const QuietReport report = Run(request, Accepted(kRelease));
  EXPECT_EQ(report.exit, QuietExit::IllustratorRunning);
  EXPECT_EQ(platform->Fetches(), 0);
}

// The plan for the second card fails with a NotPutIn whose put-back worked. Its reason is the
// install failure text for that case.
TEST_F(QuietRunTest, OneFailedPlanMakesTheRunPartlyFailed) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1"), FoundIllustrator("2026", "30.1.0")});
  platform->FailPlan(1, Failure(DownloadKind::NotPutIn));
  const QuietReport report = Run(Quiet(CommandKind::Install), Accepted(kRelease));
  EXPECT_EQ(report.exit, QuietExit::PartlyFailed);
  EXPECT_EQ(Outcomes(report), (std::vector<std::string>{"installed", "failed"}));
  EXPECT_EQ(report.illustrators[1].reason, "Tovalin could not be put in. Everything was put back as it was.");
}

// Refused rights are reported as declined when the prompt was refused and as skipped under
// noElevation. Both end with the same exit code.
TEST_F(QuietRunTest, DeclinedRightsAreTheirOwnOutcome) {
  for (const bool noElevation : {false, true}) {
    SCOPED_TRACE(noElevation ? "--no-elevation" : "the prompt declined");
    platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
    platform->FailPlan(0, Failure(DownloadKind::RightsRefused));
    CommandRequest request = Quiet(CommandKind::Install);
    request.noElevation = noElevation;
    const QuietReport report = Run(request, Accepted(kRelease));
    EXPECT_EQ(report.exit, QuietExit::ElevationDeclined);
    EXPECT_EQ(Outcomes(report), (std::vector<std::string>{noElevation ? "elevation-skipped" : "elevation-declined"}));
  }
}

// A target matches a card by its name or by the key an earlier report gave it, and the other cards
// stay untouched.
TEST_F(QuietRunTest, ANamedTargetIsFoundByItsNameOrItsKey) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1"), FoundIllustrator("2026", "30.1.0")});
  const QuietReport byName = Run(Quiet(CommandKind::Install, "Illustrator 2026"), Accepted(kRelease));
  EXPECT_EQ(byName.exit, QuietExit::Done);
  EXPECT_EQ(Outcomes(byName), (std::vector<std::string>{"untouched", "installed"}));

  const QuietReport byKey = Run(Quiet(CommandKind::Install, byName.illustrators[0].key), Accepted(kRelease));
  EXPECT_EQ(Outcomes(byKey), (std::vector<std::string>{"installed", "untouched"}));
}

// A named Illustrator without a build counts as a failure. A name that matches no card only gives
// a message and nothing to do.
TEST_F(QuietRunTest, ANamedTargetThatDoesNotFitSaysWhy) {
  platform->SetIllustrators({FoundIllustrator("2024", "28.7.1")});
  const QuietReport notServed = Run(Quiet(CommandKind::Install, "Illustrator 2024"), Accepted(kRelease));
  EXPECT_EQ(notServed.exit, QuietExit::PartlyFailed);
  EXPECT_EQ(Outcomes(notServed), (std::vector<std::string>{"not-served"}));

  const QuietReport unknown = Run(Quiet(CommandKind::Install, "Illustrator 1999"), Accepted(kRelease));
  EXPECT_EQ(unknown.exit, QuietExit::NothingToDo);
  EXPECT_FALSE(unknown.message.empty());
}

// A removal goes ahead without an answer from the server. The card with the plug-in is emptied and
// forgotten, and the other card is untouched.
TEST_F(QuietRunTest, RemoveAllTakesThePluginOutWhereItIs) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.3"), FoundIllustrator("2026", "30.1.0")});
  const QuietReport report = Run(Quiet(CommandKind::Remove), NoAnswer());
  EXPECT_EQ(report.exit, QuietExit::Done) << "a removal needs no release";
  EXPECT_EQ(Outcomes(report), (std::vector<std::string>{"removed", "untouched"}));
  EXPECT_EQ(report.illustrators[0].pluginVersion, "");
  EXPECT_EQ(platform->Forgotten().size(), 1u);
}

// Status downloads nothing but reports what each card is offered. The JSON "updateAll" lists only
// the card with an update, not the one that would get a first install.
TEST_F(QuietRunTest, StatusChangesNothingAndTellsWhatUpdateAllWouldDo) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1", "1.0.2"), FoundIllustrator("2026", "30.1.0")});
  CommandRequest request;
  request.kind = CommandKind::Status;
  const QuietReport report = Run(request, Accepted(kRelease));
  EXPECT_EQ(report.exit, QuietExit::Done);
  EXPECT_EQ(platform->Fetches(), 0);
  EXPECT_TRUE(report.releaseOffered);
  EXPECT_EQ(report.releaseVersion, "1.0.3");
  EXPECT_EQ(report.illustrators[0].offered, "update");
  EXPECT_EQ(report.illustrators[0].pluginVersion, "1.0.2");
  EXPECT_EQ(report.illustrators[1].offered, "install");

  JsonValue document;
  ASSERT_TRUE(ParseJson(FormatQuietReport(report), document));
  const JsonValue& updateAll = JsonMember(document, "updateAll");
  ASSERT_EQ(updateAll.Kind(), JsonKind::Array);
  ASSERT_EQ(updateAll.Elements().size(), 1u);
  EXPECT_EQ(updateAll.Elements()[0].StringValue(), "Illustrator 2025");
}

TEST_F(QuietRunTest, AWindowClosedBeforeTheEndIsNoSuccess) {
  platform->SetIllustrators({FoundIllustrator("2025", "29.2.1")});
  platform->SetReleaseAnswer(Accepted(kRelease));
  Make();
  state->StartUp(false);  // the release fetch is still out
  CommandRequest request;
  request.kind = CommandKind::Install;
  request.target = kEveryIllustrator;
  // The host is left empty, since Abandon hands back the report itself.
  QuietRun run(*state, request, "2.0.0", {});
  const QuietReport report = run.Abandon();
  EXPECT_EQ(report.exit, QuietExit::PartlyFailed);
  EXPECT_FALSE(report.message.empty());
  EXPECT_TRUE(run.Finished());
  RunCompletion();  // the fetch, which changes nothing for the ended run
}

// --- The report's text ----------------------------------------------------------------

TEST(QuietReportTest, NamesAndReasonsAreEscapedAndAMissingPluginIsNull) {
  // The name, target and reason hold quotes, backslashes, a tab, a line feed, a non-ASCII letter
  // and a control byte. Each must come back unchanged after the formatted JSON is parsed.
  QuietReport report;
  report.managerVersion = "2.0.0";
  report.operation = CommandKind::Install;
  report.target = "Illustrator \"2025\"\\";
  report.exit = QuietExit::PartlyFailed;
  ReportedIllustrator one;
  one.name = "Illustrator\t\"Ä\"\n";
  one.key = "c:\\program files\\adobe\\illustrator.exe";
  one.outcome = IllustratorOutcome::Failed;
  one.reason = std::string("line\x01") + "two";
  report.illustrators.push_back(one);

  JsonValue document;
  ASSERT_TRUE(ParseJson(FormatQuietReport(report), document));
  EXPECT_EQ(JsonString(document, "target"), report.target);
  // PartlyFailed is written as exit code 4 with the result "partly-failed".
  EXPECT_EQ(JsonInteger(document, "exitCode", -1), 4);
  EXPECT_EQ(JsonString(document, "result"), "partly-failed");
  const JsonValue& illustrators = JsonMember(document, "illustrators");
  ASSERT_EQ(illustrators.Elements().size(), 1u);
  const JsonValue& first = illustrators.Elements()[0];
  EXPECT_EQ(JsonString(first, "name"), one.name);
  EXPECT_EQ(JsonString(first, "key"), one.key);
  EXPECT_EQ(JsonString(first, "reason"), one.reason);
  EXPECT_EQ(JsonString(first, "outcome"), "failed");
  // With no plug-in version, "plugin" is null rather than an empty string. "release.offered" is a
  // boolean even on a report that never set it.
  EXPECT_EQ(JsonMember(first, "plugin").Kind(), JsonKind::Null);
  EXPECT_EQ(JsonMember(JsonMember(document, "release"), "offered").Kind(), JsonKind::Boolean);
}

}  // namespace
}  // namespace corvane
