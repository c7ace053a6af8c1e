// A plan cut short at every point (the process dies: nothing on disk changes after
// that call, and a copy or a write may leave half a file), then the recovery of the
// next start, itself cut at every point, then two more recoveries. After each of them
// the plug-in files Illustrator loads are exactly those of before the change or exactly
// those of after it, and the kept backup is the old one or the new one to match. Moves
// between the C: and D: volumes are a copy and a delete on this disk, so a cut can fall
// inside them too.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "installer/PlanExecutor.h"
#include "installer/PlanPaths.h"
#include "InstallScene.h"

namespace corvane::testing {
namespace {

using Files = std::map<std::string, std::string>;

// The two states a change may leave: before it and after it.
struct Ends {
  Files loadedBefore;
  Files backupBefore;
  Files loadedAfter;
  Files backupAfter;
  int calls = 0;  // of the complete run
};

Ends EndsOf(Change change, Place place) {
  InstallScene scene(change, place);
  Ends ends{scene.LoadedPluginFiles(), scene.BackedUpPlugins(), {}, {}, 0};
  if (change != Change::FirstInstall) {
    EXPECT_EQ(ends.loadedBefore, (Files{{PlanPathKey(scene.targetFolder + "\\Tovalin.aip"), "old"}})) << NameOf(place);
  }
  const PlanResult result = RunPlan(scene.Plan(), scene.fs);
  EXPECT_TRUE(result.committed && !result.commitIncomplete) << NameOf(change) << " " << NameOf(place);
  ends.loadedAfter = scene.LoadedPluginFiles();
  ends.backupAfter = scene.BackedUpPlugins();
  ends.calls = scene.fs.Calls();
  return ends;
}

void ExpectBeforeOrAfter(InstallScene& scene, const Ends& ends, const std::string& where) {
  const Files loaded = scene.LoadedPluginFiles();
  const Files backup = scene.BackedUpPlugins();
  if (loaded == ends.loadedAfter) {
    EXPECT_EQ(backup, ends.backupAfter) << where << ": done, but the backup is not the new one";
  } else {
    EXPECT_EQ(loaded, ends.loadedBefore) << where << ": the plug-in files are neither before nor after";
    EXPECT_EQ(backup, ends.backupBefore) << where << ": undone, but the backup is not the old one";
  }
  EXPECT_FALSE(scene.fs.IsFile(scene.targetFolder + "\\.Tovalin.aip.part")) << where;
  EXPECT_FALSE(scene.fs.IsFile(scene.pluginsFolder + "\\.Tovalin.aip.part")) << where;
  EXPECT_FALSE(scene.fs.IsFolder(scene.incoming)) << where;
  for (const auto& [key, node] : scene.fs.Disk()) {
    EXPECT_FALSE(key.ends_with(".tovalin.aip.moving")) << where << ": a temporary copy stayed: " << key;
  }
  EXPECT_EQ(scene.fs.Content(scene.pluginsFolder + "\\Other Plug-in.aip"), "someone else's") << where;
  EXPECT_EQ(scene.fs.Content(scene.source), "new") << where;
}

// Two more recoveries: the first gives a state of before or after, the second keeps it.
void ExpectRecoveredTwice(InstallScene& scene, const Ends& ends, const std::string& where) {
  scene.fs.Restart();
  EXPECT_TRUE(scene.Recover()) << where;
  ExpectBeforeOrAfter(scene, ends, where);
  const MemoryFileSystem::State afterFirst = scene.fs.Disk();
  EXPECT_TRUE(scene.Recover()) << where;
  EXPECT_EQ(scene.fs.Disk(), afterFirst) << where << ": the second recovery changed something";
}

// The plan cut at `cut`; the disk as the next start finds it.
void RunCut(InstallScene& scene, int cut, bool halfCopy, const std::string& where) {
  scene.fs.CrashAtCall(cut, halfCopy);
  static_cast<void>(RunPlan(scene.Plan(), scene.fs));
  ASSERT_TRUE(scene.fs.Crashed()) << where;
  scene.fs.Restart();
}

TEST(InstallCrashMatrix, EveryCutAndEveryCutOfItsRecoveryEndsBeforeOrAfter) {
  for (const Place place : {Place::PlugIns, Place::ExtraFolder, Place::OtherVolume}) {
    for (const Change change : {Change::FirstInstall, Change::Update, Change::Removal}) {
      const Ends ends = EndsOf(change, place);
      for (const bool halfCopy : {false, true}) {
        for (int cut = 1; cut <= ends.calls; ++cut) {
          const std::string where = std::string(NameOf(change)) + " " + NameOf(place) + ", cut at call " +
                                    std::to_string(cut) + (halfCopy ? " with half a copy" : "");
          InstallScene scene(change, place);
          RunCut(scene, cut, halfCopy, where);
          ExpectRecoveredTwice(scene, ends, where);

          // The same cut, with the first recovery cut at each of its own calls.
          InstallScene counted(change, place);
          RunCut(counted, cut, halfCopy, where);
          static_cast<void>(counted.Recover());
          for (int recoveryCut = 1; recoveryCut <= counted.fs.Calls(); ++recoveryCut) {
            const std::string again = where + ", recovery cut at call " + std::to_string(recoveryCut);
            InstallScene twice(change, place);
            RunCut(twice, cut, halfCopy, again);
            twice.fs.CrashAtCall(recoveryCut, halfCopy);
            static_cast<void>(twice.Recover());
            ExpectRecoveredTwice(twice, ends, again);
          }
        }
      }
    }
  }
}

// Two Illustrators with the same additional plug-ins folder switched on: an update or a
// removal of the one whose copy is there, cut at every point, then the recoveries of
// both at the next start, in either order. The other Illustrator's recovery leaves the
// part file and the collection of the cut plan to that plan's own recovery, and both
// Illustrators then load the same files.
TEST(InstallCrashMatrix, AnIllustratorSharingTheAdditionalFolderLeavesAnotherPlansCutAlone) {
  for (const Change change : {Change::Update, Change::Removal}) {
    const Ends ends = EndsOf(change, Place::ExtraFolder);
    for (const bool halfCopy : {false, true}) {
      for (int cut = 1; cut <= ends.calls; ++cut) {
        for (const bool otherFirst : {true, false}) {
          const std::string where = std::string(NameOf(change)) + ", cut at call " + std::to_string(cut) +
                                    (halfCopy ? " with half a copy" : "") +
                                    (otherFirst ? ", the other Illustrator recovered first" : ", recovered first");
          InstallScene scene(change, Place::ExtraFolder);
          const IllustratorInstall other = scene.AddIllustratorSharingTheExtraFolder();
          RunCut(scene, cut, halfCopy, where);
          if (otherFirst) {
            EXPECT_TRUE(scene.Recover(other)) << where;
          }
          ExpectRecoveredTwice(scene, ends, where);
          if (!otherFirst) {
            EXPECT_TRUE(scene.Recover(other)) << where;
            ExpectBeforeOrAfter(scene, ends, where);
          }
          EXPECT_EQ(scene.LoadedPluginFiles(other), scene.LoadedPluginFiles()) << where;
        }
      }
    }
  }
}

// Illustrator running, or a folder that needs administrator rights: the cut stays as
// it is, and a later recovery that can fix it does.
TEST(InstallCrashMatrix, ARecoveryThatCanNotFixLeavesTheCutForOneThatCan) {
  for (const Change change : {Change::Update, Change::Removal}) {
    const Ends ends = EndsOf(change, Place::PlugIns);
    for (int cut = 1; cut <= ends.calls; ++cut) {
      for (const bool running : {true, false}) {
        const std::string where = std::string(NameOf(change)) + ", cut at call " + std::to_string(cut) +
                                  (running ? ", Illustrator running" : ", folders need administrator rights");
        InstallScene scene(change);
        RunCut(scene, cut, false, where);
        const MemoryFileSystem::State cutState = scene.fs.Disk();
        static_cast<void>(scene.Recover(running, /*writable=*/running));
        EXPECT_EQ(scene.fs.Disk(), cutState) << where << ": an unfixable cut was changed";
        ExpectRecoveredTwice(scene, ends, where);
      }
    }
  }
}

// The same cuts in folders that need administrator rights: the start-up recovery leaves
// them, and the next operation recovers them through the elevated copy before its own
// plan. That route never moves a copy out of the user's backup area into those folders
// (anything running as the user could have put a file there): an undone plan's copies
// stay in the backup, where the operation that follows finds the folder ready.
TEST(InstallCrashMatrix, TheNextOperationRecoversThroughTheElevatedCopyFirst) {
  for (const Place place : {Place::PlugIns, Place::OtherVolume}) {
    for (const Change change : {Change::Update, Change::Removal}) {
      const Ends ends = EndsOf(change, place);
      for (int cut = 1; cut <= ends.calls; ++cut) {
        const std::string where =
            std::string(NameOf(change)) + " " + NameOf(place) + ", cut at call " + std::to_string(cut);
        InstallScene scene(change, place);
        RunCut(scene, cut, true, where);
        const MemoryFileSystem::State cutState = scene.fs.Disk();
        static_cast<void>(scene.Recover(false, /*writable=*/false));
        static_cast<void>(scene.RecoverBeforeOperation(/*illustratorRunning=*/true));
        EXPECT_EQ(scene.fs.Disk(), cutState) << where << ": changed before an operation could fix it";
        EXPECT_TRUE(scene.elevatedPlans.empty()) << where << ": elevated while Illustrator runs";

        EXPECT_TRUE(scene.RecoverBeforeOperation()) << where;
        const Files loaded = scene.LoadedPluginFiles();
        const Files backup = scene.BackedUpPlugins();
        if (loaded == ends.loadedAfter) {
          EXPECT_EQ(backup, ends.backupAfter) << where << ": done, but the backup is not the new one";
        } else if (loaded == ends.loadedBefore) {
          EXPECT_EQ(backup, ends.backupBefore) << where << ": as before, but the backup is not the old one";
        } else {
          EXPECT_TRUE(loaded.empty()) << where << ": the plug-in files are a third state";
          EXPECT_EQ(backup, (Files{{"1/tovalin.aip", "old"}})) << where << ": the set-aside copy is not the backup";
        }
        EXPECT_FALSE(scene.fs.IsFolder(scene.incoming)) << where;
        for (const auto& [key, node] : scene.fs.Disk()) {
          EXPECT_FALSE(key.ends_with(".part") || key.ends_with(".moving")) << where << ": " << key;
        }
        const MemoryFileSystem::State recovered = scene.fs.Disk();
        EXPECT_TRUE(scene.RecoverBeforeOperation()) << where;
        EXPECT_EQ(scene.fs.Disk(), recovered) << where << ": the second recovery changed something";

        // The operation itself can now run: an update puts the new file in.
        scene.change = Change::Update;
        const PlanResult update = RunPlan(scene.Plan(), scene.fs);
        EXPECT_TRUE(update.committed) << where;
        EXPECT_EQ(scene.LoadedPluginFiles(), (Files{{PlanPathKey(scene.targetFolder + "\\Tovalin.aip"), "new"}})) << where;
      }
    }
  }
}

}  // namespace
}  // namespace corvane::testing
