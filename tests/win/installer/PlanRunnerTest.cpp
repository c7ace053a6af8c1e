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
#include "support/NormalizePath.h"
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

// Recovery plans (marked "kind recovery") run as recoveries: one finishes a cut update
// whose collection is marked done, one without main steps sets a cut one aside.
TEST(PlanRunner, RunsRecoveryPlans) {
  ScratchFolder scratch;
  PlanSite done(scratch, L"A");
  PlanSite aside(scratch, L"B");
  const std::string doneIncoming = done.backup + ".incoming";
  PutFile(done.plugins + L"\\.Tovalin.aip.part", "new");
  PutFile(Utf8ToWide(doneIncoming) + L"\\1\\Tovalin.aip", "old");
  ASSERT_TRUE(CreateDirectoryW((Utf8ToWide(doneIncoming) + L"\\done").c_str(), nullptr));
  InstallPlan finish;
  finish.recovery = true;
  finish.installed = Utf8(done.plugins + L"\\Tovalin.aip");
  finish.backup = done.backup;
  finish.steps = {{PlanOp::Move, Utf8(done.plugins + L"\\.Tovalin.aip.part"), finish.installed}};
  finish.commit = {{PlanOp::Remove, "", done.backup}, {PlanOp::Move, doneIncoming, done.backup}};

  const std::string asideIncoming = aside.backup + ".incoming";
  PutFile(aside.plugins + L"\\.Tovalin.aip.part", "ne");
  PutFile(Utf8ToWide(asideIncoming) + L"\\1\\Tovalin.aip", "old");
  InstallPlan setAside;
  setAside.recovery = true;
  setAside.backup = aside.backup;
  setAside.prepare = {{PlanOp::Remove, "", Utf8(aside.plugins + L"\\.Tovalin.aip.part")}};
  setAside.commit = {{PlanOp::Remove, "", aside.backup}, {PlanOp::Move, asideIncoming, aside.backup}};

  const std::vector<std::wstring> plans = {done.Write(WritePlanText(finish)), aside.Write(WritePlanText(setAside))};
  EXPECT_EQ(RunList(WriteList(done.work / L"plans.txt", plans), plans), 0);
  EXPECT_EQ(done.Answer(), "0");
  EXPECT_EQ(aside.Answer(), "0");
  EXPECT_EQ(FileText(done.plugins + L"\\Tovalin.aip"), "new");
  EXPECT_EQ(FileText(Utf8ToWide(done.backup) + L"\\1\\Tovalin.aip"), "old");
  EXPECT_FALSE(PathExists(Utf8ToWide(doneIncoming)));
  EXPECT_FALSE(PathExists(aside.plugins + L"\\.Tovalin.aip.part"));
  EXPECT_EQ(FileText(Utf8ToWide(aside.backup) + L"\\1\\Tovalin.aip"), "old");
  EXPECT_FALSE(PathExists(Utf8ToWide(asideIncoming)));
}

// A collection that anything running as the user could have planted, with a file of its
// choice: no plan, recovery or not, moves a file out of the backup area into a plug-in
// folder.
// The identity of the file at `path` (its volume's file index); 0 when it can't be read.
unsigned long long FileIndex(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool read = GetFileInformationByHandle(file, &information) != FALSE;
  CloseHandle(file);
  return read ? (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) | information.nFileIndexLow : 0;
}

// An update whose copy fails after the old plug-in went into the backup area: the undo
// writes a new file with the bytes it read before the move; it never renames the file
// that lies in the backup area (which the user's programs can change) back into the
// plug-in folder.
TEST(PlanRunner, AnUndoneUpdatePutsBackANewFileWithTheDisplacedBytes) {
  ScratchFolder scratch;
  PlanSite site(scratch, L"A");
  const std::wstring installed = site.plugins + L"\\Tovalin.aip";
  PutFile(installed, "old");
  const unsigned long long before = FileIndex(installed);
  ASSERT_NE(before, 0u);
  InstallPlan failing = site.Install();
  failing.sourceSha256 = std::string(64, 'f');  // no file has it: the copy fails
  const std::vector<std::wstring> plans = {site.Write(WritePlanText(failing))};
  EXPECT_EQ(RunList(WriteList(site.work / L"plans.txt", plans), plans), 0);
  EXPECT_EQ(site.Answer(), "3");
  EXPECT_EQ(FileText(installed), "old");
  EXPECT_NE(FileIndex(installed), before) << "a new file, not the displaced one renamed back";
  EXPECT_FALSE(PathExists(Utf8ToWide(site.backup) + L".incoming\\1\\Tovalin.aip"));
}

TEST(PlanRunner, NoRecoveryPlanMovesAFileOutOfTheBackupArea) {
  ScratchFolder scratch;
  PlanSite site(scratch, L"A");
  const std::string incoming = site.backup + ".incoming";
  const std::string planted = incoming + "\\1\\Tovalin.aip";
  PutFile(Utf8ToWide(planted), "planted");
  InstallPlan putBack;
  putBack.recovery = true;
  putBack.installed = Utf8(site.plugins + L"\\Tovalin.aip");
  putBack.backup = site.backup;
  putBack.steps = {{PlanOp::Mkdir, "", Utf8(site.plugins)}, {PlanOp::Move, planted, putBack.installed}};
  putBack.commit = {{PlanOp::Remove, "", incoming}};
  const std::vector<std::wstring> plans = {site.Write(WritePlanText(putBack))};
  EXPECT_EQ(RunList(WriteList(site.work / L"plans.txt", plans), plans), 0);
  EXPECT_EQ(site.Answer(), "5 not Tovalin's own");
  EXPECT_FALSE(PathExists(site.plugins + L"\\Tovalin.aip"));
  EXPECT_EQ(FileText(Utf8ToWide(planted)), "planted");
}

// The elevated copy's own temporary folder, set for the run and put back afterwards.
class TemporaryFolderSetting {
 public:
  explicit TemporaryFolderSetting(const std::wstring& folder) : temp_(Get(L"TEMP")), tmp_(Get(L"TMP")) {
    SetEnvironmentVariableW(L"TEMP", folder.c_str());
    SetEnvironmentVariableW(L"TMP", folder.c_str());
  }
  ~TemporaryFolderSetting() {
    SetEnvironmentVariableW(L"TEMP", temp_.empty() ? nullptr : temp_.c_str());
    SetEnvironmentVariableW(L"TMP", tmp_.empty() ? nullptr : tmp_.c_str());
  }
  TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
  TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;

 private:
  static std::wstring Get(const wchar_t* name) {
    wchar_t value[MAX_PATH + 1] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH + 1);
    return length == 0 || length > MAX_PATH ? std::wstring() : std::wstring(value, length);
  }
  std::wstring temp_;
  std::wstring tmp_;
};

// A temporary folder at a drive root: the work folders lie directly in it.
TEST(PlanRunner, RunsPlansOfATemporaryFolderAtADriveRoot) {
  ScratchFolder scratch;
  const TemporaryFolderSetting root(L"C:\\");
  PlanSite site(scratch, L"A");
  ASSERT_EQ(site.work.Path().rfind(L'\\'), 2u) << Utf8(site.work.Path());
  const std::vector<std::wstring> plans = {site.Write(WritePlanText(site.Install()))};
  EXPECT_EQ(RunList(WriteList(site.work / L"plans.txt", plans), plans), 0);
  EXPECT_EQ(site.Answer(), "0");
  EXPECT_EQ(FileText(site.plugins + L"\\Tovalin.aip"), "new");
}

// The Manager's plans lie in the long spelling of its temporary folder; the elevated
// copy's environment spells the same folder with short names.
TEST(PlanRunner, RunsPlansWhenItsTemporaryFolderIsSpelledWithShortNames) {
  ScratchFolder scratch;
  const std::wstring longFolder = scratch / L"Temporary files of a long name";
  ASSERT_TRUE(CreateDirectoryW(longFolder.c_str(), nullptr));
  const TemporaryFolderSetting spelledLong(longFolder);
  PlanSite site(scratch, L"A");
  ASSERT_EQ(site.work.Path().rfind(longFolder, 0), 0u) << Utf8(site.work.Path());
  wchar_t shortName[MAX_PATH + 1] = {};
  const DWORD length = GetShortPathNameW(longFolder.c_str(), shortName, MAX_PATH + 1);
  ASSERT_TRUE(length > 0 && length <= MAX_PATH);
  const std::wstring spelling(shortName, length);
  ASSERT_NE(NormalizePath(spelling), NormalizePath(longFolder));
  const TemporaryFolderSetting spelledShort(spelling);
  const std::vector<std::wstring> plans = {site.Write(WritePlanText(site.Install()))};
  EXPECT_EQ(RunList(WriteList(site.work / L"plans.txt", plans), plans), 0);
  EXPECT_EQ(site.Answer(), "0") << Utf8(spelling);
  EXPECT_EQ(FileText(site.plugins + L"\\Tovalin.aip"), "new");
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
