// A plan cut short at every point (the process dies: nothing on disk changes after
// that call, and a copy may leave half a file), then the recovery of the next start.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "installer/PlanExecutor.h"
#include "InstallScene.h"

namespace corvane::testing {
namespace {

// How many file-system calls the whole plan makes.
int CallsOfCompleteRun(Change change) {
  InstallScene scene(change);
  const PlanResult result = RunPlan(scene.Plan(), scene.fs);
  EXPECT_TRUE(result.committed && !result.commitIncomplete) << NameOf(change);
  return scene.fs.Calls();
}

// What must hold after any recovery: one plug-in file where there was one (the old or
// the new one, never half of one), the old one never lost, no part file, nothing of
// anyone else's touched, no collection left.
void ExpectRecovered(InstallScene& scene, const std::string& where) {
  const std::multiset<std::string> loaded = scene.LoadedPlugins();
  if (scene.change == Change::FirstInstall) {
    EXPECT_LE(loaded.size(), 1u) << where;
    if (loaded.size() == 1) {
      EXPECT_EQ(*loaded.begin(), "new") << where;
    }
  } else {
    ASSERT_EQ(loaded.size(), 1u) << where;
    const std::string& content = *loaded.begin();
    EXPECT_TRUE(content == "old" || content == "new") << where << ": " << content;
    EXPECT_TRUE(scene.ContentExists("old")) << where;
  }
  EXPECT_FALSE(scene.fs.IsFile(scene.pluginsFolder + "\\.Tovalin.aip.part")) << where;
  EXPECT_EQ(scene.fs.Content(scene.pluginsFolder + "\\Other Plug-in.aip"), "someone else's") << where;
  EXPECT_FALSE(scene.fs.IsFolder(scene.incoming)) << where;
}

TEST(InstallCrashMatrix, EveryCutIsFinishedOrUndoneAndASecondRecoveryChangesNothing) {
  for (const Change change : {Change::FirstInstall, Change::Update, Change::Removal}) {
    const int calls = CallsOfCompleteRun(change);
    for (const bool halfCopy : {false, true}) {
      for (int cut = 1; cut <= calls; ++cut) {
        const std::string where = std::string(NameOf(change)) + ", cut at call " + std::to_string(cut) +
                                  (halfCopy ? " with half a copy" : "");
        InstallScene scene(change);
        const std::map<std::string, std::string> backupBefore = scene.fs.Tree(scene.backup);
        scene.fs.CrashAtCall(cut, halfCopy);
        static_cast<void>(RunPlan(scene.Plan(), scene.fs));
        ASSERT_TRUE(scene.fs.Crashed()) << where;
        const bool incomingAtCrash = scene.fs.IsFolder(scene.incoming);
        std::map<std::string, std::string> expectedBackup = incomingAtCrash ? scene.fs.Tree(scene.incoming) : backupBefore;
        const bool putBack = incomingAtCrash && scene.LoadedPlugins().empty() && expectedBackup.count("1/tovalin.aip");
        if (putBack) expectedBackup.erase("1/tovalin.aip");

        scene.fs.Restart();
        EXPECT_TRUE(scene.Recover()) << where;
        ExpectRecovered(scene, where);
        EXPECT_EQ(scene.fs.Tree(scene.backup), expectedBackup) << where;

        const MemoryFileSystem::State afterFirst = scene.fs.Disk();
        EXPECT_TRUE(scene.Recover()) << where;
        EXPECT_EQ(scene.fs.Disk(), afterFirst) << where << ": the second recovery changed something";
      }
    }
  }
}

}  // namespace
}  // namespace corvane::testing
