// The executor's rules in the situations that matter, on the in-memory disk.
#include <gtest/gtest.h>

#include <functional>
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
  EXPECT_EQ(scene.BackedUpPlugins(), (Files{{"1/tovalin.aip", "old"}}));
  EXPECT_FALSE(scene.fs.IsFolder(scene.incoming));
}

TEST(RunPlan, FullDiskDuringTheCopyPutsTheOldFileBackAndLeavesTheBackupAlone) {
  for (const Change change : {Change::Update, Change::FirstInstall}) {
    InstallScene scene(change);
    const Files pluginsBefore = scene.FilesIn(scene.pluginsFolder);
    scene.fs.FillUpOnNextCopy();
    const InstallPlan plan = scene.Plan();
    const PlanResult result = RunPlan(plan, scene.fs);
    EXPECT_FALSE(result.committed);
    EXPECT_TRUE(result.rolledBack);
    EXPECT_EQ(plan.steps[static_cast<std::size_t>(result.failedStep)].op, PlanOp::Copy);
    EXPECT_EQ(ExitCodeOf(result), PlanExitCode::FailedAsBefore);
    EXPECT_EQ(scene.FilesIn(scene.pluginsFolder), pluginsBefore) << NameOf(change);
    EXPECT_EQ(scene.FilesIn(scene.backup), (Files{{"1/tovalin.aip", "older"}})) << NameOf(change);
  }
}

// An empty collection left by a rollback would make the next operation for an
// Illustrator in a protected folder ask for rights only to clear it. A rollback
// therefore leaves none, whichever call failed, the done marker made or not.
TEST(RunPlan, ARollbackLeavesNoCollectionBehind) {
  for (const Place place : {Place::PlugIns, Place::ExtraFolder}) {
    for (const Change change : {Change::Update, Change::Removal}) {
      InstallScene complete(change, place);
      const InstallPlan completePlan = complete.Plan();
      const int callsBefore = complete.fs.Calls();
      ASSERT_TRUE(RunPlan(completePlan, complete.fs).committed);
      int rolledBack = 0;
      for (int call = 1; call <= complete.fs.Calls() - callsBefore; ++call) {
        SCOPED_TRACE(std::string(NameOf(change)) + " " + NameOf(place) + ", call " + std::to_string(call) + " fails");
        InstallScene scene(change, place);
        const InstallPlan plan = scene.Plan();
        scene.fs.FailCall(scene.fs.Calls() + call);
        const PlanResult result = RunPlan(plan, scene.fs);
        if (result.committed) continue;  // a commit step failed
        if (!result.nothingChanged) ++rolledBack;
        EXPECT_EQ(ExitCodeOf(result), PlanExitCode::FailedAsBefore);
        EXPECT_FALSE(scene.fs.Exists(scene.incoming));
        EXPECT_EQ(scene.FilesIn(scene.backup), (Files{{"1/tovalin.aip", "older"}}));
      }
      EXPECT_GE(rolledBack, 4) << "every main step failed once";
    }
  }
}

// The displaced copy lies in the backup area, which anything running as the user can
// change. Another program swaps it after the move and then makes a later step fail:
// the undo writes back only the bytes that were moved away, as a new file, and leaves
// anything else in the backup, saying that the folders were not left as before.
TEST(RunPlan, TheUndoPutsBackOnlyTheBytesThatWereMovedAway) {
  const struct {
    const char* what;
    std::function<void(MemoryFileSystem&, const std::string&)> change;
    bool putBack;
  } cases[] = {
      {"left alone", [](MemoryFileSystem&, const std::string&) {}, true},
      {"another file put in its place",
       [](MemoryFileSystem& fs, const std::string& moved) {
         static_cast<void>(fs.RemoveTree(moved));
         fs.AddFile(moved, "planted");
       },
       false},
      {"a folder put in its place",
       [](MemoryFileSystem& fs, const std::string& moved) {
         static_cast<void>(fs.RemoveTree(moved));
         fs.AddFile(moved + "\\Tovalin.aip", "planted");
       },
       false},
  };
  for (const auto& c : cases) {
    for (const Place place : {Place::PlugIns, Place::ExtraFolder}) {
      SCOPED_TRACE(std::string(c.what) + ", " + NameOf(place));
      InstallScene scene(Change::Update, place);
      const InstallPlan plan = scene.Plan();
      const std::string moved = scene.incoming + "\\1\\Tovalin.aip";
      scene.fs.BeforeCopyTo(scene.targetFolder + "\\.Tovalin.aip.part", [&] {
        c.change(scene.fs, moved);
        scene.fs.FailCall(scene.fs.Calls() + 1);  // this copy
      });
      const PlanResult result = RunPlan(plan, scene.fs);
      EXPECT_FALSE(result.committed);
      EXPECT_EQ(result.rolledBack, c.putBack);
      EXPECT_EQ(ExitCodeOf(result), c.putBack ? PlanExitCode::FailedAsBefore : PlanExitCode::FailedChanged);
      const std::string installed = scene.targetFolder + "\\Tovalin.aip";
      if (c.putBack) {
        EXPECT_EQ(scene.fs.Content(installed), "old");
        EXPECT_FALSE(scene.fs.Exists(moved));
      } else {
        EXPECT_FALSE(scene.ContentExists("old")) << "nothing else had those bytes";
        EXPECT_FALSE(scene.fs.Exists(installed));
        EXPECT_TRUE(scene.ContentExists("planted"));
        EXPECT_EQ(scene.LoadedPlugins().count("planted"), 0u) << "the planted bytes stay in the backup";
      }
    }
  }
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

// The last main step moves the new file into place. No later step can undo it, so it
// reads no digest, but what goes into place must still be a plain file: here the
// unpacked file has become a folder or a link that the copy takes along (the verifying
// copy of the real disk would already refuse it).
TEST(RunPlan, TheFinalMovePutsOnlyAPlainFileInPlace) {
  const struct {
    const char* what;
    std::function<void(MemoryFileSystem&, const std::string&)> makeSource;
    bool committed;
  } cases[] = {
      {"a file", [](MemoryFileSystem& fs, const std::string& source) { fs.AddFile(source, "new"); }, true},
      {"a folder", [](MemoryFileSystem& fs, const std::string& source) { fs.AddFile(source + "\\x.aip", "new"); },
       false},
      {"a link", [](MemoryFileSystem& fs, const std::string& source) { fs.AddLink(source, "C:\\Windows"); }, false},
  };
  for (const auto& c : cases) {
    for (const Change change : {Change::Update, Change::FirstInstall}) {
      SCOPED_TRACE(std::string(c.what) + ", " + NameOf(change));
      InstallScene scene(change);
      ASSERT_TRUE(scene.fs.RemoveTree(scene.source));
      c.makeSource(scene.fs, scene.source);
      const Files pluginsBefore = scene.FilesIn(scene.pluginsFolder);
      const InstallPlan plan = scene.Plan();
      const PlanResult result = RunPlan(plan, scene.fs);
      EXPECT_EQ(result.committed, c.committed);
      if (c.committed) continue;
      EXPECT_EQ(result.failedStep, static_cast<int>(plan.steps.size()) - 1);
      EXPECT_EQ(ExitCodeOf(result), PlanExitCode::FailedAsBefore);
      EXPECT_EQ(scene.FilesIn(scene.pluginsFolder), pluginsBefore);
    }
  }
}

TEST(RunPlan, PhasesAndTheirCodes) {
  InstallScene scene(Change::Update);
  const InstallPlan valid = scene.Plan();
  const Files pluginsBefore = scene.FilesIn(scene.pluginsFolder);

  InstallPlan noSteps = valid;
  noSteps.steps.clear();
  const int callsBefore = scene.fs.Calls();  // those of claiming the backup folder
  PlanResult result = RunPlan(noSteps, scene.fs);
  EXPECT_TRUE(result.nothingChanged);
  EXPECT_EQ(scene.fs.Calls(), callsBefore) << "a plan without main steps runs nothing";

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

TEST(RunRecoveryPlan, IgnoresPrepareFailuresAndLeavesTheCollectionAfterAFailedMainStep) {
  InstallScene scene(Change::Update);
  scene.fs.AddFile(scene.incoming + "\\1\\Tovalin.aip", "old copy");
  InstallPlan plan;
  plan.prepare.push_back(PlanStep{PlanOp::Move, scene.pluginsFolder + "\\missing.aip", scene.pluginsFolder + "\\x.aip"});
  plan.steps.push_back(PlanStep{PlanOp::Mkdir, "", scene.pluginsFolder});
  plan.steps.push_back(PlanStep{PlanOp::Move, scene.incoming + "\\1\\Tovalin.aip", scene.pluginsFolder + "\\Tovalin.aip"});
  plan.commit.push_back(PlanStep{PlanOp::Remove, "", scene.incoming});
  const PlanResult result = RunRecoveryPlan(plan, scene.fs);
  EXPECT_FALSE(result.committed);  // Tovalin.aip is there already
  EXPECT_EQ(result.failedStep, 1);
  EXPECT_EQ(scene.FilesIn(scene.incoming), (Files{{"1/tovalin.aip", "old copy"}})) << "the commit must not run";
  EXPECT_EQ(scene.FilesIn(scene.backup), (Files{{"1/tovalin.aip", "older"}}));
  EXPECT_EQ(scene.fs.Content(scene.pluginsFolder + "\\Tovalin.aip"), "old");
}

// Collections of an earlier version carry no record of where a copy came from: such a
// copy goes back into Plug-ins.
TEST(RecoverCutShortInstall, ACollectionWithoutOriginRecordsGoesBackIntoPlugIns) {
  InstallScene scene(Change::FirstInstall);
  scene.fs.AddFile(scene.incoming + "\\1\\Tovalin.aip", "old");
  scene.fs.AddFile(scene.pluginsFolder + "\\.Tovalin.aip.part", "ne");
  EXPECT_TRUE(scene.Recover());
  EXPECT_EQ(scene.FilesIn(scene.pluginsFolder), (Files{{"other plug-in.aip", "someone else's"}, {"tovalin.aip", "old"}}));
  EXPECT_EQ(scene.FilesIn(scene.backup), (Files{{"1/tovalin.aip", "older"}}));
  EXPECT_FALSE(scene.fs.IsFolder(scene.incoming));
}

// The copy of the additional folder goes back there, though Plug-ins holds another copy.
TEST(RecoverCutShortInstall, ACopyGoesBackToTheFolderItCameFromWhenItsPlaceIsEmpty) {
  InstallScene scene(Change::Update, Place::ExtraFolder);
  scene.fs.AddFile(scene.pluginsFolder + "\\Tovalin.aip", "second");
  const InstallPlan plan = scene.Plan();
  ASSERT_FALSE(plan.steps.empty());
  std::size_t moveOut = 0;
  while (plan.steps[moveOut].op != PlanOp::Move) ++moveOut;
  InstallPlan cut = plan;
  cut.steps.resize(moveOut + 1);  // the process dies after the old copy moved out
  cut.commit.clear();
  ASSERT_FALSE(RunPlan(cut, scene.fs).commitIncomplete);
  ASSERT_FALSE(scene.fs.IsFile(scene.extraFolder + "\\Tovalin.aip"));
  EXPECT_TRUE(scene.Recover());
  EXPECT_EQ(scene.fs.Content(scene.extraFolder + "\\Tovalin.aip"), "old");
  EXPECT_EQ(scene.fs.Content(scene.pluginsFolder + "\\Tovalin.aip"), "second");
  EXPECT_EQ(scene.FilesIn(scene.backup), (Files{{"1/tovalin.aip", "older"}}));
  EXPECT_FALSE(scene.fs.IsFolder(scene.incoming));
}

TEST(RecoverCutShortInstall, ACopyThatCanNotGoBackBecomesTheBackup) {
  InstallScene scene(Change::FirstInstall);
  scene.fs.AddFile(scene.incoming + "\\1\\Tovalin.aip", "old");
  scene.fs.AddFolder(scene.pluginsFolder + "\\Tovalin.aip");  // a folder where the file would go
  EXPECT_TRUE(scene.Recover());
  EXPECT_EQ(scene.FilesIn(scene.backup), (Files{{"1/tovalin.aip", "old"}}));
  EXPECT_FALSE(scene.fs.IsFolder(scene.incoming));
}

// What a move between two volumes cut short leaves: the temporary copy goes wherever it
// is, and a copy that arrived while its source stayed counts as put back only when both
// hold the same bytes.
TEST(RecoverCutShortInstall, TracesOfACutMoveBetweenVolumes) {
  const std::string moving = "\\.Tovalin.aip.moving";
  {
    InstallScene scene(Change::FirstInstall);
    scene.fs.AddFile(scene.incoming + "\\1\\Tovalin.aip", "old");
    scene.fs.AddFile(scene.incoming + "\\1" + moving, "ol");
    scene.fs.AddFolder(scene.pluginsFolder + "\\Tovalin.aip");  // the copy can't go back
    EXPECT_TRUE(scene.Recover());
    EXPECT_EQ(scene.FilesIn(scene.backup), (Files{{"1/tovalin.aip", "old"}})) << "no temporary copy in the backup";
  }
  {
    InstallScene scene(Change::Update);
    scene.fs.AddFile(scene.pluginsFolder + moving, "ne");  // the only trace
    EXPECT_TRUE(scene.Recover());
    EXPECT_FALSE(scene.fs.IsFile(scene.pluginsFolder + moving));
    EXPECT_EQ(scene.fs.Content(scene.pluginsFolder + "\\Tovalin.aip"), "old");
  }
  for (const std::string& inPlace : {std::string("old"), std::string("other")}) {
    InstallScene scene(Change::Update);  // Plug-ins holds "old"
    scene.fs.AddFile(scene.incoming + "\\1\\Tovalin.aip", inPlace);
    scene.fs.AddFile(scene.incoming + "\\1\\origin", scene.pluginsFolder);
    EXPECT_TRUE(scene.Recover());
    EXPECT_EQ(scene.fs.Content(scene.pluginsFolder + "\\Tovalin.aip"), "old") << inPlace;
    const Files backup = inPlace == "old" ? Files{{"1/tovalin.aip", "older"}} : Files{{"1/tovalin.aip", "other"}};
    EXPECT_EQ(scene.BackedUpPlugins(), backup) << inPlace;
    EXPECT_FALSE(scene.fs.IsFolder(scene.incoming)) << inPlace;
  }
}

TEST(RecoverCutShortInstall, ARunningOrUnwritableIllustratorIsLeftAsItIs) {
  for (const bool running : {true, false}) {
    InstallScene scene(Change::FirstInstall);
    scene.fs.AddFile(scene.pluginsFolder + "\\.Tovalin.aip.part", "ne");
    scene.fs.AddFile(scene.incoming + "\\1\\Tovalin.aip", "old");
    const MemoryFileSystem::State before = scene.fs.Disk();
    EXPECT_FALSE(scene.Recover(running, /*writable=*/running));
    EXPECT_EQ(scene.fs.Disk(), before) << "left for a recovery that can fix it";
  }
}

TEST(RecoverCutShortInstall, NothingWithoutTracesOrWithoutADataFolder) {
  InstallScene scene(Change::Update);
  const MemoryFileSystem::State untouched = scene.fs.Disk();
  EXPECT_TRUE(scene.Recover());
  EXPECT_EQ(scene.fs.Disk(), untouched);

  scene.fs.AddFile(scene.incoming + "\\1\\Tovalin.aip", "old");
  scene.dataFolder.clear();
  scene.fs.Restart();  // counting anew
  const MemoryFileSystem::State withCollection = scene.fs.Disk();
  EXPECT_TRUE(scene.Recover());
  EXPECT_EQ(scene.fs.Disk(), withCollection);
  EXPECT_EQ(scene.fs.Calls(), 0) << "without a data folder nothing is changed";
  EXPECT_EQ(scene.fs.Reads(), 0) << "without a data folder nothing is even read";
}

}  // namespace
}  // namespace corvane::testing
