/*
 * Sets up the folders and files that the plan-runner tests drive the Manager against.
 * FoundIllustrator adds a folder holding an Illustrator.exe to the multi-string list stored under
 * kIllustratorFoldersValue, and its destructor takes that folder back out. PlanSite lays out a
 * plug-in folder under the scratch folder, a uniquely named backup folder under the data folder's
 * backup root, and the new plug-in bytes in its work folder. It then builds install plans over
 * them and writes those plans to its plan path. The free functions write plan lists, build the "
 * --digests" argument from the SHA-256 of the named file and of each listed plan, and start the
 * Manager with it. A plan or list must therefore be written before its digests are taken.
 */
#include "PlanSite.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "installer/BackupFolder.h"
#include "installer/DataFolderWin.h"
#include "installer/FileTreeWin.h"
#include "installer/PlanBuilders.h"
#include "installer/PlanExchange.h"
#include "installer/WholeFilesWin.h"
#include "support/SettingsStoreWin.h"
#include "support/TextConversionWin.h"

namespace corvane::testing {

FoundIllustrator::FoundIllustrator(const std::wstring& folder) : folder_(folder) {
  const std::string standIn(CORVANE_FIXTURE_AI_2025);
  const std::wstring program = folder + L"\\Support Files\\Contents\\Windows\\Illustrator.exe";
  // An empty program file is written first; CopyFileW with FALSE then overwrites it with the
  // fixture file.
  PutFile(program, "");
  CopyFileW(std::wstring(standIn.begin(), standIn.end()).c_str(), program.c_str(), FALSE);
  // The folder is appended to the stored list, so any entries already there are kept.
  std::vector<std::wstring> folders = ReadMultiString(kIllustratorFoldersValue);
  folders.push_back(folder_);
  WriteMultiString(kIllustratorFoldersValue, folders);
}

FoundIllustrator::~FoundIllustrator() {
  std::vector<std::wstring> folders = ReadMultiString(kIllustratorFoldersValue);
  // Erase-remove drops every entry equal to folder_, duplicates included.
  folders.erase(std::remove(folders.begin(), folders.end(), folder_), folders.end());
  WriteMultiString(kIllustratorFoldersValue, folders);
}

std::wstring OwnBackupRoot() { return Utf8ToWide(BackupRoot(DataFolder())); }

std::wstring UniqueBackupName(const std::wstring& name) {
  // The process id and the tick count keep names from separate runs and sites apart, for example
  // test-1234-5678-A.
  return L"test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64()) + L"-" + name;
}

void RemoveBackup(const std::wstring& folder) {
  // The backup folder goes along with its .incoming and .owner siblings; the results are ignored.
  for (const wchar_t* suffix : {L"", L".incoming", L".owner"}) static_cast<void>(RemoveTree(folder + suffix));
}


PlanSite::PlanSite(const ScratchFolder& scratch, const std::wstring& name)
    : found(scratch / name),
      plugins(scratch / (name + L"\\Plug-ins")),
      backup(Utf8(OwnBackupRoot() + L"\\" + UniqueBackupName(name))),
      source(work / L"unpacked\\Tovalin.aip") {
  PutFile(source, kNewPluginBytes);
}

PlanSite::~PlanSite() { RemoveBackup(Utf8ToWide(backup)); }

InstallPlan PlanSite::Install() const {
  // The installed Tovalin.aip is listed as a copy to back up only when it exists, so the same call
  // builds either an update or a first install.
  const std::vector<std::string> copies = PathExists(plugins + L"\\Tovalin.aip")
                                              ? std::vector<std::string>{Utf8(plugins + L"\\Tovalin.aip")}
                                              : std::vector<std::string>{};
  InstallPlan plan = BuildInstallPlan(Utf8(source), Utf8(plugins), copies, backup);
  // The plan carries the digest of kNewPluginBytes, so its copy accepts only a source holding
  // exactly those bytes.
  plan.sourceSha256 = Sha256Hex(kNewPluginBytes);
  return plan;
}

std::wstring PlanSite::Write(const std::string& text) const {
  // A failed write shows up as a test failure, yet the plan path is still returned.
  EXPECT_TRUE(WriteNewFile(PlanPath(), text));
  return PlanPath();
}

std::wstring WriteList(const std::wstring& path, const std::vector<std::wstring>& plans) {
  std::string text;
  for (const std::wstring& plan : plans) text += Utf8(plan) + "\n";
  EXPECT_TRUE(WriteNewFile(path, text));
  return path;
}

std::wstring Quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

std::wstring DigestsOf(const std::wstring& named, const std::vector<std::wstring>& listed) {
  // The named file's digest comes first, followed by the digest of each listed plan in order.
  ExpectedDigests digests{Sha256Hex(FileText(named)), {}};
  for (const std::wstring& plan : listed) digests.listed.push_back(Sha256Hex(FileText(plan)));
  const std::string text = FormatDigests(digests);
  return L" --digests " + std::wstring(text.begin(), text.end());
}

long RunList(const std::wstring& list, const std::vector<std::wstring>& plans) {
  // The list file is the named file here, and each plan in it is listed.
  return RunManager(L"--run-plans " + Quoted(list) + DigestsOf(list, plans));
}

long RunSingle(const std::wstring& plan) { return RunManager(L"--run-plan " + Quoted(plan) + DigestsOf(plan, {})); }

}  // namespace corvane::testing
