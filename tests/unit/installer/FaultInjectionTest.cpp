// Every file-system call of each plan made to fail in turn (and every pair of calls,
// which reaches failures during the rollback): the result must say what is on disk.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "installer/PlanExecutor.h"
#include "InstallScene.h"

namespace corvane::testing {
namespace {

// Snapshot taken before any call is set to fail, so ExpectAgreement compares each exit code with
// the state the plan started from.
struct Before {
  std::map<std::string, std::string> plugins;  // files in Plug-ins
  std::map<std::string, std::string> backup;   // files in B
};

// The files in Plug-ins after a complete run.
std::map<std::string, std::string> PluginsWhenDone(Change change, const Before& before) {
  // Erasing first means an update and a first install both end with one "new" entry, and a removal
  // ends without it. For example, {"tovalin.aip": "old", "other plug-in.aip": x} becomes
  // {"tovalin.aip": "new", "other plug-in.aip": x} for an update and {"other plug-in.aip": x} for
  // a removal.
  std::map<std::string, std::string> plugins = before.plugins;
  plugins.erase("tovalin.aip");
  if (change != Change::Removal) plugins["tovalin.aip"] = "new";
  return plugins;
}

// Each code promises a different amount. Done and DoneBackupUntidy need Plug-ins in its finished
// state. FailedAsBefore needs both Plug-ins and the backup unchanged. FailedChanged needs Plug-ins
// to differ while the "old" content still exists somewhere, unless nothing was there before.
void ExpectAgreement(InstallScene& scene, const Before& before, PlanExitCode code, const std::string& where) {
  const std::map<std::string, std::string> plugins = scene.FilesIn(scene.pluginsFolder);
  switch (code) {
    case PlanExitCode::Done:
      EXPECT_EQ(plugins, PluginsWhenDone(scene.change, before)) << where;
      EXPECT_FALSE(scene.fs.IsFolder(scene.incoming)) << where;
      if (scene.change == Change::FirstInstall) {
        EXPECT_EQ(scene.BackedUpPlugins(), before.backup) << where;
      } else {
        EXPECT_EQ(scene.BackedUpPlugins(), (std::map<std::string, std::string>{{"1/tovalin.aip", "old"}})) << where;
      }
      break;
    case PlanExitCode::DoneBackupUntidy:
      EXPECT_EQ(plugins, PluginsWhenDone(scene.change, before)) << where;
      // An untidy backup may sit anywhere, so only the survival of the displaced content is
      // checked.
      EXPECT_TRUE(scene.ContentExists("old") || scene.change == Change::FirstInstall) << where;
      break;
    case PlanExitCode::FailedAsBefore:
      EXPECT_EQ(plugins, before.plugins) << where;
      EXPECT_EQ(scene.BackedUpPlugins(), before.backup) << where;
      break;
    case PlanExitCode::FailedChanged:
      EXPECT_TRUE(scene.ContentExists("old") || scene.change == Change::FirstInstall) << where;
      EXPECT_NE(plugins, before.plugins) << where << ": reported changed, but is as before";
      break;
    case PlanExitCode::NotRun:
      ADD_FAILURE() << where << ": a run never gives 5";
      break;
  }
  // The unpacked source must survive every outcome, so a failed run can be retried.
  EXPECT_EQ(scene.fs.Content(scene.source), "new") << where;
}

// Runs the plan with the given calls failing; the code it reports.
PlanExitCode RunFailing(Change change, const std::vector<int>& failing) {
  std::string where = std::string(NameOf(change)) + ", failing call";
  for (const int call : failing) where += " " + std::to_string(call);
  InstallScene scene(change);
  // Taken before FailCall arms the failures.
  const Before before{scene.FilesIn(scene.pluginsFolder), scene.BackedUpPlugins()};
  for (const int call : failing) scene.fs.FailCall(call);
  const PlanResult result = RunPlan(scene.Plan(), scene.fs);
  const PlanExitCode code = ExitCodeOf(result);
  ExpectAgreement(scene, before, code, where);
  return code;
}

TEST(InstallFaultInjection, EveryFailingCallGivesACodeThatMatchesTheDisk) {
  for (const Change change : {Change::FirstInstall, Change::Update, Change::Removal}) {
    InstallScene clean(change);
    static_cast<void>(RunPlan(clean.Plan(), clean.fs));
    // The clean run's call count bounds the call numbers. With n calls this tries n single
    // failures and n(n-1)/2 pairs, where a second failure can hit the rollback.
    const int calls = clean.fs.Calls();
    std::set<PlanExitCode> seen;
    for (int first = 1; first <= calls; ++first) {
      seen.insert(RunFailing(change, {first}));
      for (int second = first + 1; second <= calls; ++second) seen.insert(RunFailing(change, {first, second}));
    }
    // Single failures never leave the folders changed; a failed undo does.
    EXPECT_TRUE(seen.count(PlanExitCode::FailedAsBefore) && seen.count(PlanExitCode::Done)) << NameOf(change);
    // Only an update is required to reach all four codes.
    if (change == Change::Update) {
      EXPECT_EQ(seen, (std::set<PlanExitCode>{PlanExitCode::Done, PlanExitCode::DoneBackupUntidy,
                                              PlanExitCode::FailedAsBefore, PlanExitCode::FailedChanged}));
    }
  }
}

TEST(InstallFaultInjection, ASingleFailingCallLeavesTheFoldersAsBefore) {
  for (const Change change : {Change::FirstInstall, Change::Update, Change::Removal}) {
    InstallScene clean(change);
    static_cast<void>(RunPlan(clean.Plan(), clean.fs));
    // Each single failure may end done or undone, but never half-changed.
    for (int call = 1; call <= clean.fs.Calls(); ++call) {
      EXPECT_NE(RunFailing(change, {call}), PlanExitCode::FailedChanged) << NameOf(change) << ", call " << call;
    }
  }
}

}  // namespace
}  // namespace corvane::testing
