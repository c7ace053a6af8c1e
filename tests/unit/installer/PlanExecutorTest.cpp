// The executor's rules in the situations that matter, on the in-memory disk.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "installer/PlanExecutor.h"
#include "InstallScene.h"

namespace corvane::testing {
namespace {

using Files = std::map<std::string, std::string>;

TEST(RunPlan, CompleteUpdateReplacesTheCopyAndKeepsItAsTheOneBackup) {
  InstallScene scene(Change::Update);
  const PlanResult result = RunPlan(scene.Plan(), scene.fs);
  EXPECT_EQ(ExitCodeOf(result), PlanExitCode::Done);
  EXPECT_EQ(scene.FilesIn(scene.pluginsFolder), (Files{{"other plug-in.aip", "someone else's"}, {"tovalin.aip", "new"}}));
  EXPECT_EQ(scene.FilesIn(scene.backup), (Files{{"1/tovalin.aip", "old"}}));
  EXPECT_FALSE(scene.fs.IsFolder(scene.incoming));
}

TEST(RunPlan, FullDiskDuringTheCopyPutsTheOldFileBackAndLeavesTheBackupAlone) {
  InstallScene scene(Change::Update);
  scene.fs.FillUpOnNextCopy();
  const PlanResult result = RunPlan(scene.Plan(), scene.fs);
  EXPECT_FALSE(result.committed);
  EXPECT_TRUE(result.rolledBack);
  EXPECT_EQ(result.failedStep, 3);  // mkdir, move, mkdir, copy
  EXPECT_EQ(ExitCodeOf(result), PlanExitCode::FailedAsBefore);
  EXPECT_EQ(scene.FilesIn(scene.pluginsFolder), (Files{{"other plug-in.aip", "someone else's"}, {"tovalin.aip", "old"}}));
  EXPECT_EQ(scene.FilesIn(scene.backup), (Files{{"1/tovalin.aip", "older"}}));
  // The empty collection left behind becomes the backup at the next recovery.
  EXPECT_EQ(scene.fs.Tree(scene.incoming), (Files{{"1", "<folder>"}}));
  EXPECT_TRUE(scene.Recover());
  EXPECT_FALSE(scene.fs.IsFolder(scene.incoming));
  EXPECT_EQ(scene.fs.Tree(scene.backup), (Files{{"1", "<folder>"}}));
  EXPECT_EQ(scene.FilesIn(scene.pluginsFolder).at("tovalin.aip"), "old");
}

TEST(RunPlan, APlugInFilePutInPlaceMeanwhileStopsTheFinalMove) {
  InstallScene scene(Change::FirstInstall);
  const InstallPlan plan = scene.Plan();
  // Another program puts one there after the plan was made.
  scene.fs.AddFile(scene.pluginsFolder + "\\Tovalin.aip", "foreign");
  const PlanResult result = RunPlan(plan, scene.fs);
  EXPECT_FALSE(result.committed);
  EXPECT_EQ(result.failedStep, static_cast<int>(plan.steps.size()) - 1);
  EXPECT_TRUE(result.rolledBack);
  EXPECT_EQ(scene.FilesIn(scene.pluginsFolder),
            (Files{{"other plug-in.aip", "someone else's"}, {"tovalin.aip", "foreign"}}));
}

TEST(RunPlan, PhasesAndTheirCodes) {
  InstallScene scene(Change::Update);
  const InstallPlan valid = scene.Plan();
  const Files pluginsBefore = scene.FilesIn(scene.pluginsFolder);

  InstallPlan noSteps = valid;
  noSteps.steps.clear();
  PlanResult result = RunPlan(noSteps, scene.fs);
  EXPECT_TRUE(result.nothingChanged);
  EXPECT_EQ(scene.fs.Calls(), 0) << "a plan without main steps runs nothing";

  InstallPlan badPrepare = valid;
  badPrepare.prepare.insert(badPrepare.prepare.begin() + 1, PlanStep{static_cast<PlanOp>(7), "", scene.backup});
  result = RunPlan(badPrepare, scene.fs);
  EXPECT_TRUE(result.nothingChanged && result.rolledBack);
  EXPECT_EQ(result.failedStep, 1);
  EXPECT_EQ(ExitCodeOf(result), PlanExitCode::FailedAsBefore);
  EXPECT_EQ(scene.FilesIn(scene.pluginsFolder), pluginsBefore);

  InstallPlan badMain = valid;
  badMain.steps.push_back(PlanStep{static_cast<PlanOp>(-1), "", scene.backup});
  result = RunPlan(badMain, scene.fs);
  EXPECT_TRUE(result.rolledBack);
  EXPECT_EQ(ExitCodeOf(result), PlanExitCode::FailedAsBefore);
  EXPECT_EQ(scene.FilesIn(scene.pluginsFolder), pluginsBefore);
}

TEST(RunRecoveryPlan, IgnoresPrepareFailuresAndCommitsAfterAFailedMainStep) {
  InstallScene scene(Change::Update);
  scene.fs.AddFile(scene.incoming + "\\1\\Tovalin.aip", "old copy");
  InstallPlan plan;
  plan.prepare.push_back(PlanStep{PlanOp::Move, scene.pluginsFolder + "\\missing.aip", scene.pluginsFolder + "\\x.aip"});
  plan.steps.push_back(PlanStep{PlanOp::Mkdir, "", scene.pluginsFolder});
  plan.steps.push_back(PlanStep{PlanOp::Move, scene.incoming + "\\1\\Tovalin.aip", scene.pluginsFolder + "\\Tovalin.aip"});
  plan.commit.push_back(PlanStep{PlanOp::Remove, "", scene.backup});
  plan.commit.push_back(PlanStep{PlanOp::Move, scene.incoming, scene.backup});
  const PlanResult result = RunRecoveryPlan(plan, scene.fs);
  EXPECT_FALSE(result.committed);  // Tovalin.aip is there already
  EXPECT_EQ(result.failedStep, 1);
  EXPECT_FALSE(result.commitIncomplete);
  EXPECT_EQ(scene.FilesIn(scene.backup), (Files{{"1/tovalin.aip", "old copy"}}));
  EXPECT_EQ(scene.fs.Content(scene.pluginsFolder + "\\Tovalin.aip"), "old");
}

TEST(RecoverCutShortInstall, CutBetweenTheBackupMoveAndTheCopyBringsThePreviousFileBack) {
  InstallScene scene(Change::FirstInstall);
  scene.fs.AddFile(scene.incoming + "\\1\\Tovalin.aip", "old");
  scene.fs.AddFile(scene.pluginsFolder + "\\.Tovalin.aip.part", "ne");
  EXPECT_TRUE(scene.Recover());
  EXPECT_EQ(scene.FilesIn(scene.pluginsFolder), (Files{{"other plug-in.aip", "someone else's"}, {"tovalin.aip", "old"}}));
  EXPECT_EQ(scene.fs.Tree(scene.backup), (Files{{"1", "<folder>"}}));
  EXPECT_FALSE(scene.fs.IsFolder(scene.incoming));
}

TEST(RecoverCutShortInstall, ACopyThatCanNotGoBackStaysInTheBackup) {
  InstallScene scene(Change::FirstInstall);
  scene.fs.AddFile(scene.incoming + "\\1\\Tovalin.aip", "old");
  scene.fs.AddFolder(scene.pluginsFolder + "\\Tovalin.aip");  // a folder where the file would go
  EXPECT_FALSE(scene.Recover());
  EXPECT_EQ(scene.FilesIn(scene.backup), (Files{{"1/tovalin.aip", "old"}}));
  EXPECT_FALSE(scene.fs.IsFolder(scene.incoming));
}

TEST(RecoverCutShortInstall, ARunningOrUnwritableIllustratorOnlyGetsItsBackupAreaTidied) {
  for (const bool running : {true, false}) {
    InstallScene scene(Change::FirstInstall);
    scene.fs.AddFile(scene.pluginsFolder + "\\.Tovalin.aip.part", "ne");
    scene.fs.AddFile(scene.incoming + "\\1\\Tovalin.aip", "old");
    EXPECT_TRUE(scene.Recover(running, /*writable=*/running));
    EXPECT_EQ(scene.fs.Content(scene.pluginsFolder + "\\.Tovalin.aip.part"), "ne") << "left for the next time";
    EXPECT_TRUE(scene.LoadedPlugins().empty());
    EXPECT_EQ(scene.FilesIn(scene.backup), (Files{{"1/tovalin.aip", "old"}}));
    EXPECT_FALSE(scene.fs.IsFolder(scene.incoming));
  }
}

TEST(RecoverCutShortInstall, NothingWithoutTracesOrWithoutADataFolder) {
  InstallScene scene(Change::Update);
  EXPECT_TRUE(scene.Recover());
  EXPECT_EQ(scene.fs.Calls(), 0);

  scene.fs.AddFile(scene.incoming + "\\1\\Tovalin.aip", "old");
  scene.dataFolder.clear();
  EXPECT_TRUE(scene.Recover());
  EXPECT_EQ(scene.fs.Calls(), 0);
}

}  // namespace
}  // namespace corvane::testing
