// One Illustrator on the in-memory disk, before an install, an update or a removal, and
// the plan for that change made the way the Manager makes it (plug-in search, target
// folder, copies in it, backup folder).
//   Plug-ins\Tovalin.aip   "old"   (update and removal only)
//   Backup\<folder>\1\Tovalin.aip  "older"   (the backup of an earlier change)
//   the unpacked release's Tovalin.aip  "new"
#pragma once

#include <map>
#include <set>
#include <string>

#include "illustrator/IllustratorInstall.h"
#include "installer/InstallPlan.h"
#include "MemoryFileSystem.h"

namespace corvane::testing {

enum class Change { FirstInstall, Update, Removal };

inline const char* NameOf(Change change) {
  return change == Change::FirstInstall ? "first install" : change == Change::Update ? "update" : "removal";
}

struct InstallScene {
  explicit InstallScene(Change change);

  // The plan for the change, from what is on the disk now.
  InstallPlan Plan();
  // Recovery at a start with Illustrator closed and writable folders (unless told).
  bool Recover(bool illustratorRunning = false, bool writable = true);

  // The plug-in files Illustrator would load, by their content.
  std::multiset<std::string> LoadedPlugins();
  // Files (not folders) below a folder, by relative key.
  std::map<std::string, std::string> FilesIn(const std::string& folder) const;
  // True when a file with this content is anywhere on the disk.
  bool ContentExists(const std::string& content) const;

  Change change;
  MemoryFileSystem fs;
  IllustratorInstall install;
  std::string dataFolder = "C:\\Users\\ana\\AppData\\Roaming\\Tovalin";
  std::string pluginsFolder;  // UTF-8
  std::string backup;         // B
  std::string incoming;       // B + ".incoming"
  std::string source;
};

}  // namespace corvane::testing
