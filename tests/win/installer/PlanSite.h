// One Illustrator's folders for the black-box runs of the elevated copy, and starting
// it the way the Manager does, with the digests of what it names.
#pragma once

#include <string>
#include <vector>

#include "installer/InstallPlan.h"
#include "TestFolders.h"

namespace corvane::testing {

// An Illustrator that the elevated copy finds by itself: the built stand-in as the
// program file of `folder`, and the folder added to the user's own Illustrator folders
// (the registry of the test prefix) for the life of the object.
class FoundIllustrator {
 public:
  explicit FoundIllustrator(const std::wstring& folder);
  ~FoundIllustrator();
  FoundIllustrator(const FoundIllustrator&) = delete;
  FoundIllustrator& operator=(const FoundIllustrator&) = delete;

 private:
  std::wstring folder_;
};

// The backup root of this account's data folder, where the elevated copy accepts
// backups, and a backup folder name in it that no other test run uses.
std::wstring OwnBackupRoot();
std::wstring UniqueBackupName(const std::wstring& name);
// Removes the backup folder, its collection and its owner record.
void RemoveBackup(const std::wstring& folder);

// The bytes of the verified plug-in file every site unpacks.
inline constexpr char kNewPluginBytes[] = "new";

// One Illustrator in the scratch folder that the elevated copy finds by itself, its
// Plug-ins folder, its backup folder in this account's own backup root (removed at the
// end) and a work folder with the unpacked plug-in file.
struct PlanSite {
  PlanSite(const ScratchFolder& scratch, const std::wstring& name);
  ~PlanSite();
  PlanSite(const PlanSite&) = delete;
  PlanSite& operator=(const PlanSite&) = delete;
  // The install plan the Manager would make, with the digest of the unpacked file.
  InstallPlan Install() const;
  // Writes the plan text as plan.txt in the work folder; its path.
  std::wstring Write(const std::string& text) const;
  std::wstring PlanPath() const { return work / L"plan.txt"; }
  std::string Answer() const { return FileText(PlanPath() + L".exit"); }

  WorkFolder work;
  FoundIllustrator found;
  std::wstring plugins;
  std::string backup;
  std::wstring source;
};

// Writes the paths one per line; the list's path.
std::wstring WriteList(const std::wstring& path, const std::vector<std::wstring>& plans);
std::wstring Quoted(const std::wstring& path);

// " --digests ..." as the Manager would give it for these files as they are now.
std::wstring DigestsOf(const std::wstring& named, const std::vector<std::wstring>& listed);

// The elevated copy on a list (with the digests of the list and of `plans`) or on one
// plan; its exit code.
long RunList(const std::wstring& list, const std::vector<std::wstring>& plans);
long RunSingle(const std::wstring& plan);

}  // namespace corvane::testing
