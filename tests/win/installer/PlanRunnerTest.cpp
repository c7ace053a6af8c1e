// The elevated copy as a black box: TovalinManager.exe with "--run-plans" and
// "--run-plan" and the digests of what it may run, on plan files in work folders of
// the temporary folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/ElevatedRunWin.h"
#include "installer/FileTreeWin.h"
#include "installer/PlanText.h"
#include "PlanSite.h"
#include "support/TextConversionWin.h"
#include "TestFolders.h"

namespace corvane::testing {
namespace {

TEST(PlanRunner, RunsEveryListedPlanAndAnswersEach) {
  ScratchFolder scratch;
  PlanSite update(scratch, L"Illustrator 2025");
  PlanSite first(scratch, L"Illustrator 2026");
  PutFile(update.plugins + L"\\Tovalin.aip", "old");
  const std::vector<std::wstring> plans = {update.Write(WritePlanText(update.Install())),
                                           first.Write(WritePlanText(first.Install()))};
  EXPECT_EQ(RunList(WriteList(update.work / L"plans.txt", plans), plans), 0);
  EXPECT_EQ(update.Answer(), "0");
  EXPECT_EQ(first.Answer(), "0");
  EXPECT_EQ(FileText(update.plugins + L"\\Tovalin.aip"), "new");
  EXPECT_EQ(FileText(first.plugins + L"\\Tovalin.aip"), "new");
  EXPECT_EQ(FileText(Utf8ToWide(update.backup) + L"\\1\\Tovalin.aip"), "old");
}

TEST(PlanRunner, RunsNoPlanOutsideAWorkFolder) {
  ScratchFolder scratch;
  PlanSite site(scratch, L"Illustrator");
  const std::string text = WritePlanText(site.Install());
  // A work folder of the same name outside the temporary folder, a plan in the
  // temporary folder but not in a work folder, and one two folders deep.
  const std::wstring elsewhere = L"C:\\tovalin-runner-test-" + std::to_wstring(GetCurrentProcessId());
  const std::wstring outside = elsewhere + L"\\Tovalin-install-0a1b2c3d\\plan.txt";
  const std::wstring loose = scratch / L"plan.txt";
  const std::wstring deeper = site.work / L"sub\\plan.txt";
  for (const std::wstring& plan : {outside, loose, deeper}) PutFile(plan, text);
  const std::wstring list = WriteList(site.work / L"plans.txt", {outside, loose, deeper});
  EXPECT_EQ(RunList(list, {outside, loose, deeper}), 0);
  for (const std::wstring& plan : {outside, loose, deeper}) EXPECT_FALSE(PathExists(plan + L".exit")) << Utf8(plan);
  EXPECT_FALSE(PathExists(site.plugins));
  EXPECT_TRUE(RemoveTree(elsewhere));
}

TEST(PlanRunner, AnswersWhyAPlanWasNotRun) {
  ScratchFolder scratch;
  PlanSite damaged(scratch, L"A");
  PlanSite foreign(scratch, L"B");
  PlanSite missing(scratch, L"C");
  PutFile(scratch / L"Program Files\\Adobe\\keep.txt", "keep");
  std::string damagedText = WritePlanText(damaged.Install());
  damagedText[0] = 'T';
  InstallPlan foreignPlan = foreign.Install();
  foreignPlan.commit.push_back(PlanStep{PlanOp::Remove, "", Utf8(scratch / L"Program Files\\Adobe")});
  const std::vector<std::wstring> plans = {damaged.Write(damagedText), foreign.Write(WritePlanText(foreignPlan)),
                                           missing.PlanPath()};
  EXPECT_EQ(RunList(WriteList(damaged.work / L"plans.txt", plans), plans), 0);
  EXPECT_EQ(damaged.Answer(), "5 read back");
  EXPECT_EQ(foreign.Answer(), "5 not Tovalin's own");
  EXPECT_EQ(missing.Answer(), "5 read");
  EXPECT_EQ(FileText(scratch / L"Program Files\\Adobe\\keep.txt"), "keep");
  EXPECT_FALSE(PathExists(foreign.plugins));
}

TEST(PlanRunner, APlanWhoseAnswerIsThereAlreadyIsNotRun) {
  ScratchFolder scratch;
  PlanSite site(scratch, L"Illustrator");
  const std::wstring plan = site.Write(WritePlanText(site.Install()));
  PutFile(plan + L".exit", "0");
  EXPECT_EQ(RunList(WriteList(site.work / L"plans.txt", {plan}), {plan}), 0);
  EXPECT_FALSE(PathExists(site.plugins));
  EXPECT_EQ(site.Answer(), "0");
}

TEST(PlanRunner, SingleFormGivesTheCodeAsExitCodeWithoutAnswerFile) {
  ScratchFolder scratch;
  PlanSite good(scratch, L"A");
  EXPECT_EQ(RunSingle(good.Write(WritePlanText(good.Install()))), 0);
  EXPECT_EQ(FileText(good.plugins + L"\\Tovalin.aip"), "new");
  EXPECT_FALSE(PathExists(good.PlanPath() + L".exit"));

  PlanSite failing(scratch, L"B");
  const std::string text = WritePlanText(failing.Install());
  DeleteFileW(failing.source.c_str());  // the copy fails, the plan is rolled back
  EXPECT_EQ(RunSingle(failing.Write(text)), 3);
  EXPECT_FALSE(PathExists(failing.plugins + L"\\Tovalin.aip"));

  EXPECT_EQ(RunSingle(scratch / L"missing.txt"), 5);
  EXPECT_EQ(RunList(scratch / L"missing.txt", {}), 5);
}

// A start that does not carry the digests of what it names was not made by the Manager.
TEST(PlanRunner, RunsNothingWithoutDigests) {
  ScratchFolder scratch;
  PlanSite single(scratch, L"A");
  PlanSite listed(scratch, L"B");
  const std::wstring plan = single.Write(WritePlanText(single.Install()));
  const std::wstring listedPlan = listed.Write(WritePlanText(listed.Install()));
  const std::wstring list = WriteList(listed.work / L"plans.txt", {listedPlan});
  const std::wstring good = DigestsOf(plan, {});
  for (const std::wstring& digests : {std::wstring(), std::wstring(L" --digests"), std::wstring(L" --digests x"),
                                      good.substr(0, good.size() - 1)}) {
    EXPECT_EQ(RunManager(L"--run-plan " + Quoted(plan) + digests), 5) << Utf8(digests);
    EXPECT_EQ(RunManager(L"--run-plans " + Quoted(list) + digests), 5) << Utf8(digests);
  }
  EXPECT_FALSE(PathExists(single.plugins));
  EXPECT_FALSE(PathExists(listed.plugins));
  EXPECT_FALSE(PathExists(listedPlan + L".exit"));
}

TEST(RunElevated, ReadsTheAnswersAndCountsAnOldAnswerAsNotRun) {
  ScratchFolder scratch;
  PlanSite fresh(scratch, L"A");
  PlanSite stale(scratch, L"B");
  const std::wstring freshPlan = fresh.Write(WritePlanText(fresh.Install()));
  const std::wstring stalePlan = stale.Write(WritePlanText(stale.Install()));
  PutFile(stalePlan + L".exit", "0");
  PlanContext context;
  context.program = ManagerProgram();
  context.startElevated = StartElevated;
  const std::vector<ElevatedAnswer> answers =
      RunElevated({stalePlan, freshPlan}, {FileText(stalePlan), FileText(freshPlan)}, context);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].startFailure, DownloadKind::Ok);
  EXPECT_EQ(answers[0].code, 3);
  EXPECT_EQ(answers[1].startFailure, DownloadKind::Ok);
  EXPECT_EQ(answers[1].code, 0);
  EXPECT_FALSE(PathExists(stale.plugins));
  EXPECT_EQ(FileText(fresh.work / L"plans.txt"), Utf8(freshPlan) + "\n");
}

}  // namespace
}  // namespace corvane::testing
