// The elevated copy as an attacker running with the user's rights sees it: every file
// it reads lies in the user's own folders and can be changed between the moment the
// Manager wrote it and the moment the elevated copy reads it. Each case: nothing runs,
// nothing outside the test's own folders changes, and the answer says why.
#include <gtest/gtest.h>

#include <windows.h>
#include <userenv.h>
#include <winioctl.h>

#include <cstring>
#include <string>
#include <vector>

#include "installer/FileTreeWin.h"
#include "installer/PlanBuilders.h"
#include "installer/PlanExchange.h"
#include "installer/PlanPaths.h"
#include "installer/PlanText.h"
#include "installer/WholeFilesWin.h"
#include "PlanSite.h"
#include "support/TextConversionWin.h"
#include "TestFolders.h"

namespace corvane::testing {
namespace {

// An Illustrator with an older plug-in in place: the update the Manager asked for.
struct UpdateSite : PlanSite {
  explicit UpdateSite(const ScratchFolder& scratch, const std::wstring& name = L"Illustrator") : PlanSite(scratch, name) {
    PutFile(plugins + L"\\Tovalin.aip", "old");
  }
  // The Illustrator's folder is as before the run and nothing was backed up (a plan
  // that was rolled back may leave its empty collection folders, which hold nothing).
  void ExpectUntouched() const {
    EXPECT_EQ(FileText(plugins + L"\\Tovalin.aip"), "old");
    EXPECT_FALSE(PathExists(plugins + L"\\.Tovalin.aip.part"));
    EXPECT_FALSE(PathExists(Wide(backup)));
    EXPECT_FALSE(PathExists(Wide(backup) + L".incoming\\1\\Tovalin.aip"));
  }
  static std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }
};

void Rewrite(const std::wstring& path, const std::string& text) {
  ASSERT_TRUE(DeleteFileW(path.c_str()));
  ASSERT_TRUE(WriteNewFile(path, text));
}

TEST(ElevatedAttack, APlanRewrittenAfterTheDigestsIsNotRun) {
  ScratchFolder scratch;
  UpdateSite site(scratch);
  PutFile(scratch / L"Program Files\\Adobe\\keep.txt", "keep");
  const std::wstring plan = site.Write(WritePlanText(site.Install()));
  const std::wstring list = WriteList(site.work / L"plans.txt", {plan});
  const std::wstring digests = DigestsOf(list, {plan});
  // Still a plan of the Manager's own shape, plus one step the Manager never wrote.
  InstallPlan changed = site.Install();
  changed.commit.push_back(PlanStep{PlanOp::Remove, "", Utf8(scratch / L"Program Files\\Adobe")});
  Rewrite(plan, WritePlanText(changed));
  EXPECT_EQ(RunManager(L"--run-plans " + Quoted(list) + digests), 0);
  EXPECT_EQ(site.Answer(), "5 changed since written");
  site.ExpectUntouched();
  EXPECT_EQ(FileText(scratch / L"Program Files\\Adobe\\keep.txt"), "keep");
}

TEST(ElevatedAttack, AListWithAnExtraLineRunsNothing) {
  ScratchFolder scratch;
  UpdateSite site(scratch, L"A");
  UpdateSite planted(scratch, L"B");
  const std::wstring plan = site.Write(WritePlanText(site.Install()));
  const std::wstring list = WriteList(site.work / L"plans.txt", {plan});
  const std::wstring digests = DigestsOf(list, {plan});
  // The attacker's own plan, of the Manager's shape, in a work folder of its own.
  const std::wstring extra = planted.Write(WritePlanText(planted.Install()));
  Rewrite(list, FileText(list) + Utf8(extra) + "\n");
  EXPECT_EQ(RunManager(L"--run-plans " + Quoted(list) + digests), 0);
  EXPECT_EQ(site.Answer(), "5 changed since written");
  EXPECT_EQ(planted.Answer(), "5 changed since written");
  site.ExpectUntouched();
  planted.ExpectUntouched();
}

TEST(ElevatedAttack, AListWhoseLinesWereReorderedRunsNothing) {
  ScratchFolder scratch;
  UpdateSite first(scratch, L"A");
  UpdateSite second(scratch, L"B");
  const std::vector<std::wstring> plans = {first.Write(WritePlanText(first.Install())),
                                           second.Write(WritePlanText(second.Install()))};
  // Even with the digest of the list as it is now, the plans' digests keep their order:
  // each plan is checked against the other's.
  const std::wstring swapped = WriteList(second.work / L"plans.txt", {plans[1], plans[0]});
  EXPECT_EQ(RunManager(L"--run-plans " + Quoted(swapped) + DigestsOf(swapped, plans)), 0);
  EXPECT_EQ(first.Answer(), "5 changed since written");
  EXPECT_EQ(second.Answer(), "5 changed since written");
  first.ExpectUntouched();
  second.ExpectUntouched();
}

// The source swapped after the plan was made: the copy takes only the plan's digest.
// (A swap before the plan is made: ApplyPlans.AnUnpackedFileSwappedBeforeThePlanIsMade.)
TEST(ElevatedAttack, ASourceSwappedAfterThePlanWasMadeIsNeverPlaced) {
  ScratchFolder scratch;
  UpdateSite site(scratch);
  const std::wstring plan = site.Write(WritePlanText(site.Install()));
  const std::wstring list = WriteList(site.work / L"plans.txt", {plan});
  const std::wstring digests = DigestsOf(list, {plan});
  // Same name, other bytes: what the attacker wants placed where Illustrator loads it.
  Rewrite(site.source, "evil");
  EXPECT_EQ(RunManager(L"--run-plans " + Quoted(list) + digests), 0);
  EXPECT_EQ(site.Answer(), "3");  // failed, the folders as before
  site.ExpectUntouched();
}

TEST(ElevatedAttack, ASourceThatIsAFolderOrMissingIsNeverPlaced) {
  ScratchFolder scratch;
  UpdateSite folder(scratch, L"A");
  ASSERT_TRUE(DeleteFileW(folder.source.c_str()));
  PutFile(folder.source + L"\\inner.txt", "new");
  EXPECT_EQ(RunSingle(folder.Write(WritePlanText(folder.Install()))), 3);
  folder.ExpectUntouched();
}

// Windows reads "/" as "\": a path in either spelling that names a share or a device is
// refused before anything runs.
TEST(ElevatedAttack, ShareAndDevicePathsInAPlanAreRefused) {
  ScratchFolder scratch;
  const std::string target = Utf8(scratch / L"Illustrator\\Plug-ins");
  std::string unc = "//localhost/C$/" + target.substr(3);
  std::string device = "\\\\?\\" + target;
  std::string forwardDevice = "//?/" + target;
  for (const std::string& plugins : {unc, device, forwardDevice}) {
    UpdateSite site(scratch);
    InstallPlan plan = site.Install();
    for (PlanStep& step : plan.steps) {
      if (step.op == PlanOp::Copy) step.to = plugins + "/.Tovalin.aip.part";
    }
    EXPECT_EQ(RunSingle(site.Write(WritePlanText(plan))), 5) << plugins;
    site.ExpectUntouched();
    EXPECT_TRUE(DeleteFileW(site.PlanPath().c_str()));
  }
}

TEST(ElevatedAttack, AListLineWithADevicePathIsNotRun) {
  ScratchFolder scratch;
  UpdateSite site(scratch);
  const std::wstring plan = site.Write(WritePlanText(site.Install()));
  for (const std::wstring& prefix : {std::wstring(L"\\\\?\\"), std::wstring(L"//?/")}) {
    const std::wstring list = site.work / (L"plans-" + std::to_wstring(prefix[0]) + L".txt");
    std::wstring spelled = prefix + plan;
    if (prefix[0] == L'/') {
      for (wchar_t& c : spelled) c = c == L'\\' ? L'/' : c;
    }
    ASSERT_TRUE(WriteNewFile(list, Utf8(spelled) + "\n"));
    EXPECT_EQ(RunManager(L"--run-plans " + Quoted(list) + DigestsOf(list, {plan})), 0);
    EXPECT_FALSE(PathExists(plan + L".exit"));
    site.ExpectUntouched();
  }
}

// A plan of the Manager's own shapes whose copy target is `target`: what an attacker
// would write if the digests did not stop it, run with digests that match it (as if the
// attacker had started the elevated copy itself).
std::wstring PlanCopyingTo(const UpdateSite& site, const std::string& target) {
  InstallPlan plan = site.Install();
  for (PlanStep& step : plan.steps) {
    if (step.op == PlanOp::Copy) step.to = target;
    if (step.op == PlanOp::Move && LeafName(step.from) == kPartFileName) {
      step.from = target;
      step.to = JoinPlanPath(ParentPlanPath(target), kPluginFileName);
    }
  }
  return site.Write(WritePlanText(plan));
}

TEST(ElevatedAttack, ACopyTargetOutsideThePlugInFoldersIsRefused) {
  ScratchFolder scratch;
  UpdateSite site(scratch);
  wchar_t system[MAX_PATH] = {};
  ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
  const std::wstring systemPart = std::wstring(system) + L"\\.Tovalin.aip.part";
  // An Illustrator-like folder the elevated copy did not find: not registered anywhere.
  const std::wstring unfound = scratch / L"Unfound\\Plug-ins\\.Tovalin.aip.part";
  for (const std::wstring& target : {systemPart, unfound}) {
    EXPECT_EQ(RunSingle(PlanCopyingTo(site, Utf8(target))), 5) << Utf8(target);
    EXPECT_FALSE(PathExists(target)) << Utf8(target);
    site.ExpectUntouched();
    ASSERT_TRUE(DeleteFileW(site.PlanPath().c_str()));
  }
  // The list form says why.
  const std::wstring plan = PlanCopyingTo(site, Utf8(systemPart));
  const std::wstring list = WriteList(site.work / L"plans.txt", {plan});
  EXPECT_EQ(RunList(list, {plan}), 0);
  EXPECT_EQ(site.Answer(), "5 outside its folders");
  EXPECT_FALSE(PathExists(systemPart));
  site.ExpectUntouched();
}

// Backups go exactly into this account's own backup root: not into a folder that merely
// ends in "Tovalin\Backup\...", not into another account's profile.
TEST(ElevatedAttack, BackupPathsOutsideTheOwnBackupRootAreRefused) {
  ScratchFolder scratch;
  wchar_t profiles[MAX_PATH] = {};
  DWORD size = MAX_PATH;
  ASSERT_TRUE(GetProfilesDirectoryW(profiles, &size));
  const std::string otherUser = Utf8(std::wstring(profiles) + L"\\tovalin-test-other\\AppData\\Roaming\\Tovalin\\Backup");
  const std::string lookAlike = Utf8(scratch / L"Tovalin\\Backup");
  for (const std::string& root : {otherUser, lookAlike}) {
    UpdateSite site(scratch);
    const std::string backup = root + "\\Illustrator";
    InstallPlan plan = BuildInstallPlan(Utf8(site.source), Utf8(site.plugins), {Utf8(site.plugins + L"\\Tovalin.aip")}, backup);
    plan.sourceSha256 = Sha256Hex(kNewPluginBytes);
    const std::wstring path = site.Write(WritePlanText(plan));
    EXPECT_EQ(RunList(WriteList(site.work / L"plans.txt", {path}), {path}), 0);
    EXPECT_EQ(site.Answer(), "5 outside its folders") << root;
    EXPECT_FALSE(PathExists(Utf8ToWide(root))) << root;
    site.ExpectUntouched();
  }
  static_cast<void>(RemoveTree(std::wstring(profiles) + L"\\tovalin-test-other"));
}

// Under Wine 8 no junction can be made (FSCTL_SET_REPARSE_POINT answers
// ERROR_NOT_SUPPORTED); the cases then say so and are skipped, never passed.
bool MakeJunction(const std::wstring& link, const std::wstring& target) {
  if (!CreateDirectoryW(link.c_str(), nullptr)) return false;
  HANDLE handle = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const std::wstring substitute = L"\\??\\" + target;
  const USHORT nameBytes = static_cast<USHORT>(substitute.size() * sizeof(wchar_t));
  std::vector<BYTE> buffer(8 + 8 + nameBytes + 2 * sizeof(wchar_t), 0);
  auto put16 = [&](std::size_t at, USHORT value) { std::memcpy(buffer.data() + at, &value, sizeof(value)); };
  const ULONG tag = IO_REPARSE_TAG_MOUNT_POINT;
  std::memcpy(buffer.data(), &tag, sizeof(tag));
  put16(4, static_cast<USHORT>(buffer.size() - 8));  // data length
  put16(8, 0);                                        // substitute name offset
  put16(10, nameBytes);                               // substitute name length
  put16(12, static_cast<USHORT>(nameBytes + sizeof(wchar_t)));  // print name offset
  put16(14, 0);                                                 // print name length
  std::memcpy(buffer.data() + 16, substitute.data(), nameBytes);
  DWORD returned = 0;
  const BOOL made = DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, buffer.data(), static_cast<DWORD>(buffer.size()),
                                    nullptr, 0, &returned, nullptr);
  const DWORD error = GetLastError();
  CloseHandle(handle);
  if (!made) {
    RemoveDirectoryW(link.c_str());
    SetLastError(error);
  }
  return made != FALSE;
}

#define MAKE_JUNCTION_OR_SKIP(link, target)                                                                     \
  if (!MakeJunction(link, target)) {                                                                            \
    GTEST_SKIP() << "NOT TESTED: no directory junction can be made here (error " << GetLastError() << ")"; \
  }

TEST(ElevatedAttack, AJunctionInABackupPathIsNotFollowed) {
  ScratchFolder scratch;
  UpdateSite site(scratch);
  PutFile(scratch / L"Victim\\keep.txt", "keep");
  // The collection's place is taken by a junction to the victim folder: the prepare
  // step's remove and the moves into it must not reach the victim.
  MAKE_JUNCTION_OR_SKIP(Utf8ToWide(site.backup) + L".incoming", scratch / L"Victim");
  const std::wstring plan = site.Write(WritePlanText(site.Install()));
  EXPECT_EQ(RunList(WriteList(site.work / L"plans.txt", {plan}), {plan}), 0);
  EXPECT_EQ(site.Answer().substr(0, 1), "3");
  EXPECT_EQ(FileText(scratch / L"Victim\\keep.txt"), "keep");
  EXPECT_EQ(FileText(site.plugins + L"\\Tovalin.aip"), "old");
}

TEST(ElevatedAttack, AJunctionInATargetPathIsNotFollowed) {
  ScratchFolder scratch;
  UpdateSite site(scratch);
  ASSERT_TRUE(DeleteFileW((site.plugins + L"\\Tovalin.aip").c_str()));
  ASSERT_TRUE(RemoveDirectoryW(site.plugins.c_str()));
  CreateDirectoryW((scratch / L"Victim").c_str(), nullptr);
  MAKE_JUNCTION_OR_SKIP(site.plugins, scratch / L"Victim");
  const std::wstring plan = site.Write(WritePlanText(site.Install()));
  EXPECT_EQ(RunList(WriteList(site.work / L"plans.txt", {plan}), {plan}), 0);
  EXPECT_EQ(site.Answer().substr(0, 1), "3");
  EXPECT_FALSE(PathExists(scratch / L"Victim\\Tovalin.aip"));
  EXPECT_FALSE(PathExists(scratch / L"Victim\\.Tovalin.aip.part"));
}

TEST(ElevatedAttack, AJunctionAsTheSourceIsNotFollowed) {
  ScratchFolder scratch;
  UpdateSite site(scratch);
  const std::wstring unpacked = site.work / L"unpacked";
  PutFile(scratch / L"Elsewhere\\Tovalin.aip", kNewPluginBytes);
  ASSERT_TRUE(DeleteFileW(site.source.c_str()));
  ASSERT_TRUE(RemoveDirectoryW(unpacked.c_str()));
  MAKE_JUNCTION_OR_SKIP(unpacked, scratch / L"Elsewhere");
  const std::wstring plan = site.Write(WritePlanText(site.Install()));
  EXPECT_EQ(RunList(WriteList(site.work / L"plans.txt", {plan}), {plan}), 0);
  EXPECT_EQ(site.Answer().substr(0, 1), "3");
  site.ExpectUntouched();
}

}  // namespace
}  // namespace corvane::testing
