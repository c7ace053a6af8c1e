/*
 * Decides whether every step of a plan stays at the places the Manager found: plug-in folders,
 * target folders and entries under the backup root. Paths are matched as PlanPathKey keys, and any
 * component Windows would shorten rejects a match. IsConfinedPlan checks each phase step by step,
 * dispatching on the operation to shape rules built from IsFolder, IsInsideFolder and the
 * collection helpers. AddPluginFolders fills the confinement beforehand.
 */
#include "installer/PlanConfinement.h"

#include "illustrator/PathText.h"
#include "illustrator/PluginSearch.h"
#include "illustrator/PreferencesSearch.h"
#include "installer/PlanPaths.h"

namespace corvane {
namespace {

std::string FolderKey(std::string_view folder) {
  std::string key = PlanPathKey(folder);
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

// Windows drops a trailing "." or " " from a component, so "Plug-ins." names
// "Plug-ins"; such a component never appears in a path the Manager makes.
bool HasShortenedComponent(std::string_view key) {
  std::size_t start = 0;
  // The loop runs while start <= size, so the component after the last '/' is checked too: "a/b."
  // yields "a" and then "b.", which is flagged; empty components are skipped.
  while (start <= key.size()) {
    std::size_t end = key.find('/', start);
    if (end == std::string_view::npos) end = key.size();
    const std::string_view component = key.substr(start, end - start);
    if (component == ".." || (!component.empty() && (component.back() == '.' || component.back() == ' '))) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

// The folder itself, spelt in any case or with either separator.
bool IsFolder(std::string_view path, std::string_view folder) {
  // Both sides must pass IsSafePlanFolder and match after FolderKey, and an empty folder in the
  // confinement never matches anything.
  return !folder.empty() && IsSafePlanFolder(folder) && IsSafePlanFolder(path) && FolderKey(path) == FolderKey(folder) &&
         !HasShortenedComponent(FolderKey(path));
}

bool IsAtOrInsideFolder(std::string_view path, std::string_view folder) {
  return IsInsideFolder(path, folder) || IsFolder(path, folder);
}

bool IsOneOf(std::string_view path, const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (IsFolder(path, folder)) return true;
  }
  return false;
}

// An entry directly in one of the folders.
bool IsDirectlyIn(std::string_view path, const std::vector<std::string>& folders) {
  // Matching only the parent would let a '..' or shortened leaf through; the inside check rejects
  // it.
  return IsOneOf(ParentPlanPath(path), folders) && IsInsideFolder(path, ParentPlanPath(path));
}

// The backup root, when it and the plug-in folders stay apart.
bool BackupAreaApart(const PlanConfinement& where) {
  if (where.backupRoot.empty() || !IsSafePlanFolder(where.backupRoot)) return false;
  for (const std::string& folder : where.pluginFolders) {
    // Overlap in either direction disables every backup-root step, so a backup root inside a
    // plug-in folder can't make plug-in files count as removable root entries.
    if (IsAtOrInsideFolder(where.backupRoot, folder) || IsAtOrInsideFolder(folder, where.backupRoot)) return false;
  }
  return true;
}

bool IsRootEntry(std::string_view path, const PlanConfinement& where) {
  return BackupAreaApart(where) && IsFolder(ParentPlanPath(path), where.backupRoot) &&
         IsInsideFolder(path, where.backupRoot);
}

bool IsCollection(std::string_view path, const PlanConfinement& where) {
  return IsRootEntry(path, where) && PlanPathKey(path).ends_with(kIncomingSuffix);
}

bool IsNumber(std::string_view name) {
  // Accepts 1 to 999999999 written without leading zeros: "1" and "12" pass, but "0", "01" and any
  // ten-digit name fail.
  if (name.empty() || name.size() > 9 || name.front() == '0') return false;
  for (const char c : name) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// C\<number>, or C\done when `orDone`.
bool IsCollectionFolder(std::string_view path, const PlanConfinement& where, bool orDone) {
  const std::string leaf = LeafName(path);
  return IsCollection(ParentPlanPath(path), where) && IsInsideFolder(path, ParentPlanPath(path)) &&
         (IsNumber(leaf) || (orDone && leaf == kDoneMarkerName));
}

// A file named `name` directly in a numbered folder of a collection.
bool IsInCollectionFolder(std::string_view path, std::string_view name, const PlanConfinement& where) {
  return LeafName(path) == name && IsCollectionFolder(ParentPlanPath(path), where, false);
}

bool IsConfinedMove(const PlanStep& step, const PlanConfinement& where) {
  const std::string name = LeafName(step.from);
  const bool displaces = IsPluginFileName(name) && IsDirectlyIn(step.from, where.pluginFolders) &&
                         IsInCollectionFolder(step.to, name, where);
  const bool commits = IsCollection(step.from, where) && IsRootEntry(step.to, where);
  // Comparing the parents keeps the rename within one folder, so a part file in one target folder
  // can't become the plug-in of another.
  const bool finishes = name == kPartFileName && LeafName(step.to) == kPluginFileName &&
                        IsDirectlyIn(step.from, where.targetFolders) &&
                        FolderKey(ParentPlanPath(step.from)) == FolderKey(ParentPlanPath(step.to));
  return displaces || commits || finishes;
}

bool IsConfinedRemove(const PlanStep& step, const PlanConfinement& where) {
  const std::string name = LeafName(step.to);
  const bool tidiesPluginFolder =
      (name == kPartFileName || name == kMovingFileName) && IsDirectlyIn(step.to, where.pluginFolders);
  // Any direct entry of the backup root may be removed, which covers clearing a left-over
  // collection and replacing the kept backup in the commit.
  return IsRootEntry(step.to, where) || tidiesPluginFolder || IsInCollectionFolder(step.to, kMovingFileName, where);
}

bool IsConfinedStep(const PlanStep& step, const PlanConfinement& where) {
  switch (step.op) {
    case PlanOp::Mkdir:
      return IsOneOf(step.to, where.targetFolders) || IsCollectionFolder(step.to, where, true);
    case PlanOp::Copy:
      // Only the copy's destination is confined, and only as a part file directly in a target
      // folder; its source is not checked here.
      return LeafName(step.to) == kPartFileName && IsDirectlyIn(step.to, where.targetFolders);
    case PlanOp::Move:
      return IsConfinedMove(step, where);
    case PlanOp::Remove:
      return IsConfinedRemove(step, where);
    case PlanOp::Write:
      return IsInCollectionFolder(step.to, kOriginRecordName, where);
  }
  return false;
}

bool AreOnDrives(const std::vector<PlanStep>& steps) {
  for (const PlanStep& step : steps) {
    if (!HasDrivePaths(step)) return false;
  }
  return true;
}

bool AreConfinedSteps(const std::vector<PlanStep>& steps, const PlanConfinement& where) {
  for (const PlanStep& step : steps) {
    if (!IsConfinedStep(step, where)) return false;
  }
  return true;
}

}  // namespace

void AddPluginFolders(PlanConfinement& where, const IllustratorInstall& install, DiscoveryReads& reads) {
  // The install's Plug-ins folder is both tidied and installed into, while additional plug-ins
  // folders are only tidied, never installed into.
  const std::string plugins = PathToUtf8(JoinPath(install.folder, L"Plug-ins"));
  where.pluginFolders.push_back(plugins);
  where.targetFolders.push_back(plugins);
  for (const std::wstring& folder : AdditionalPluginFolders(install, reads)) where.pluginFolders.push_back(PathToUtf8(folder));
  // Each folder holding an existing plug-in file becomes both kinds, so the lists may hold
  // duplicates; IsOneOf simply matches any entry.
  for (const std::wstring& file : FindPluginFiles(install, reads)) {
    const std::string folder = PathToUtf8(std::wstring(FolderOf(file)));
    where.pluginFolders.push_back(folder);
    where.targetFolders.push_back(folder);
  }
}

bool IsInsideFolder(std::string_view path, std::string_view folder) {
  if (folder.empty() || !IsSafePlanFolder(folder)) return false;
  const std::string key = PlanPathKey(path);
  const std::string folderKey = FolderKey(folder) + "/";
  // For a folder key "c:/a" the prefix is "c:/a/": "c:/a/b" lies inside, while "c:/a" (not longer)
  // and "c:/ab" (no separator) do not.
  return key.size() > folderKey.size() && key.starts_with(folderKey) && !HasShortenedComponent(key) &&
         !HasShortenedComponent(folderKey.substr(0, folderKey.size() - 1));
}

bool IsPlanOnDrives(const InstallPlan& plan) {
  return AreOnDrives(plan.prepare) && AreOnDrives(plan.steps) && AreOnDrives(plan.commit);
}

bool IsConfinedPlan(const InstallPlan& plan, const PlanConfinement& where) {
  // A plan passes only when all three phases pass, and an empty phase passes on its own.
  return AreConfinedSteps(plan.prepare, where) && AreConfinedSteps(plan.steps, where) &&
         AreConfinedSteps(plan.commit, where);
}

}  // namespace corvane
