/*
 * Builds one install scene on the in-memory disk and reads it back for tests. The constructor lays
 * out the program and a Plug-ins folder holding a foreign plug-in. It also adds an older backup
 * copy, the new source and, for updates and removals, the old copy in the target folder. Plan
 * claims the backup folder, then searches that disk for plug-ins and builds the plan. The Recover
 * methods run cut-short recovery on the same disk with fixed answers to its checks.
 */
#include "InstallScene.h"

#include <vector>

#include "illustrator/PathText.h"
#include "illustrator/PluginSearch.h"
#include "installer/BackupClaim.h"
#include "installer/BackupFolder.h"
#include "installer/OwnPlan.h"
#include "installer/PlanBuilders.h"
#include "installer/PlanConfinement.h"
#include "installer/PlanExecutor.h"
#include "installer/PlanText.h"
#include "installer/PlanPaths.h"
#include "installer/Recovery.h"

namespace corvane::testing {

namespace {

// Each byte becomes two lower-case hex digits, high half first, so 0xC3 gives "c3". The cast keeps
// bytes above 0x7F from going negative before the shift.
std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex += kDigits[static_cast<unsigned char>(c) >> 4];
    hex += kDigits[static_cast<unsigned char>(c) & 15];
  }
  return hex;
}

}  // namespace

// Points RoamingFolder at a roaming folder and writes a preferences file there. The file sets the
// additional-plugins switch to 1 and lists one path, given as its byte length and hex bytes (17
// for D:\Extra Plug-ins). The folder itself is added so the listed path exists.
void InstallScene::SwitchOnExtraFolder(const std::string& settingsFolder) {
  fs.roamingFolder = L"C:\\Users\\ana\\AppData\\Roaming";
  fs.AddFile(PathToUtf8(fs.roamingFolder) + "\\Adobe\\" + settingsFolder + "\\en_US\\x64\\Adobe Illustrator Prefs",
             "/loadAdditionalPlugins 1\n/plugins [ " + std::to_string(extraFolder.size()) + "\n\t" + Hex(extraFolder) +
                 "\n]\n");
  fs.AddFolder(extraFolder);
}

IllustratorInstall InstallScene::AddIllustratorSharingTheExtraFolder() {
  IllustratorInstall other;
  other.productName = "Adobe Illustrator 2024";
  other.version = "28.7.1";
  other.folder = L"C:\\Program Files\\Adobe\\Adobe Illustrator 2024";
  other.exePath = IllustratorProgramPath(other.folder);
  fs.AddFile(PathToUtf8(other.exePath), "program");
  fs.AddFolder(PathToUtf8(other.folder) + "\\Plug-ins");
  SwitchOnExtraFolder("Adobe Illustrator 28 Settings");
  return other;
}

InstallScene::InstallScene(Change made, Place place) : change(made) {
  install.productName = "Adobe Illustrator 2025";
  install.version = "29.2.1";
  // With Place::OtherVolume the install sits on D: while the data folder stays on C:, so moves
  // between the Plug-ins folder and the backup cross drives and fail on this disk.
  install.folder = place == Place::OtherVolume ? L"D:\\Apps\\Adobe Illustrator 2025"
                                               : L"C:\\Program Files\\Adobe\\Adobe Illustrator 2025";
  install.exePath = IllustratorProgramPath(install.folder);
  pluginsFolder = PathToUtf8(install.folder) + "\\Plug-ins";
  backup = PlainBackupFolder(dataFolder, install);
  incoming = backup + ".incoming";
  source = "C:\\Users\\ana\\AppData\\Local\\Temp\\Tovalin-install-0a1b2c3d4e5f6071\\unpacked\\Tovalin.aip";
  fs.AddFile(PathToUtf8(install.exePath), "program");
  fs.AddFolder(pluginsFolder);
  fs.AddFile(pluginsFolder + "\\Other Plug-in.aip", "someone else's");
  fs.AddFile(backup + "\\1\\Tovalin.aip", "older");
  fs.AddFile(source, "new");
  targetFolder = pluginsFolder;
  if (place == Place::ExtraFolder) {
    SwitchOnExtraFolder("Adobe Illustrator 29 Settings");
    targetFolder = extraFolder;
  }
  if (change != Change::FirstInstall) fs.AddFile(targetFolder + "\\Tovalin.aip", "old");
}

InstallPlan InstallScene::Plan() {
  // As the Manager does: the backup folder is claimed first, and no plan is made without.
  const std::string claimed = ClaimBackupFolder(dataFolder, install, fs);
  if (claimed.empty()) return {};
  const std::vector<std::wstring> files = FindPluginFiles(install, fs);
  const std::wstring target = PluginTargetFolder(install, files);
  std::vector<std::string> copies;
  for (const std::wstring& copy : PluginCopiesInTarget(files, target)) copies.push_back(PathToUtf8(copy));
  // A removal needs no source. Install and update both build from the unpacked release's file into
  // the found target folder.
  if (change == Change::Removal) return BuildRemovePlan(copies, claimed);
  return BuildInstallPlan(source, PathToUtf8(target), copies, claimed);
}

bool InstallScene::Recover(bool illustratorRunning, bool writable) { return Recover(install, illustratorRunning, writable); }

// The two flags become fixed answers: the running check always returns the given value, and every
// folder counts alike as writable or not.
bool InstallScene::Recover(const IllustratorInstall& which, bool illustratorRunning, bool writable) {
  RecoveryChecks checks;
  checks.dataFolder = dataFolder;
  checks.illustratorRunning = [illustratorRunning] { return illustratorRunning; };
  checks.canWriteFolder = [writable](const std::wstring&) { return writable; };
  return RecoverCutShortInstall(which, checks, fs, fs);
}

bool InstallScene::RecoverBeforeOperation(bool illustratorRunning) {
  RecoveryChecks checks;
  checks.dataFolder = dataFolder;
  checks.illustratorRunning = [illustratorRunning] { return illustratorRunning; };
  checks.canWriteFolder = [](const std::wstring&) { return false; };
  checks.runElevated = [this](const InstallPlan& written) {
    InstallPlan plan;
    if (!ParsePlanText(WritePlanText(written), plan)) return false;
    elevatedPlans.push_back(plan);
    PlanConfinement where;
    where.backupRoot = BackupRoot(dataFolder);
    AddPluginFolders(where, install, fs);
    // The plan as read must be a recovery plan, pass IsOwnPlan and stay inside the backup root and
    // this install's plug-in folders before it runs. The answer is whether it committed.
    if (!plan.recovery || !IsOwnPlan(plan) || !IsConfinedPlan(plan, where)) return false;
    return RunRecoveryPlan(plan, fs).committed;
  };
  return RecoverCutShortInstall(install, checks, fs, fs);
}

// A multiset keeps duplicates, so two loaded files with the same content count twice and a doubled
// copy shows.
std::multiset<std::string> InstallScene::LoadedPlugins() {
  std::multiset<std::string> contents;
  for (const std::wstring& file : FindPluginFiles(install, fs)) contents.insert(fs.Content(PathToUtf8(file)));
  return contents;
}

std::map<std::string, std::string> InstallScene::LoadedPluginFiles() { return LoadedPluginFiles(install); }

std::map<std::string, std::string> InstallScene::LoadedPluginFiles(const IllustratorInstall& which) {
  std::map<std::string, std::string> files;
  for (const std::wstring& file : FindPluginFiles(which, fs)) {
    // Keying by PlanPathKey puts paths that differ only in case or separator on one entry.
    files[PlanPathKey(PathToUtf8(file))] = fs.Content(PathToUtf8(file));
  }
  return files;
}

std::map<std::string, std::string> InstallScene::BackedUpPlugins() const {
  std::map<std::string, std::string> files;
  for (const auto& [path, content] : FilesIn(backup)) {
    // Keys are lower case; the records and markers next to the copies are left out.
    if (path.ends_with(".aip")) files[path] = content;
  }
  return files;
}

std::map<std::string, std::string> InstallScene::FilesIn(const std::string& folder) const {
  std::map<std::string, std::string> files;
  for (const auto& [path, content] : fs.Tree(folder)) {
    if (content != "<folder>") files[path] = content;
  }
  return files;
}

bool InstallScene::ContentExists(const std::string& content) const {
  for (const auto& [key, node] : fs.Disk()) {
    if (!node.folder && node.content == content) return true;
  }
  return false;
}

}  // namespace corvane::testing
