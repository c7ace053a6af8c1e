// One Illustrator on the in-memory disk, before an install, an update or a removal, and
// the plan for that change made the way the Manager makes it (plug-in search, target
// folder, copies in it, backup folder).
//   Plug-ins\Tovalin.aip   "old"   (update and removal only; with Place::ExtraFolder
//                                   in D:\Extra Plug-ins, the additional plug-ins folder
//                                   of the preferences, on another volume than the data;
//                                   with Place::OtherVolume Illustrator is on D:)
//   Backup\<folder>\1\Tovalin.aip  "older"   (the backup of an earlier change, from
//                                            before backup folders had owner records)
//   the unpacked release's Tovalin.aip  "new"
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "illustrator/IllustratorInstall.h"
#include "installer/InstallPlan.h"
#include "MemoryFileSystem.h"

namespace corvane::testing {

enum class Change { FirstInstall, Update, Removal };
// Where the installed copy is: Illustrator's Plug-ins folder, the additional folder, or
// the Plug-ins folder of an Illustrator installed on D:, another volume than the data.
enum class Place { PlugIns, ExtraFolder, OtherVolume };

inline const char* NameOf(Change change) {
  return change == Change::FirstInstall ? "first install" : change == Change::Update ? "update" : "removal";
}

inline const char* NameOf(Place place) {
  return place == Place::PlugIns ? "in Plug-ins" : place == Place::ExtraFolder ? "in the additional folder" : "on D:";
}

struct InstallScene {
  explicit InstallScene(Change change, Place place = Place::PlugIns);

  // The plan for the change, from what is on the disk now, after claiming the backup
  // folder (the plain one: no other Illustrator of that name claims it).
  InstallPlan Plan();
  // Recovery at a start with Illustrator closed and writable folders (unless told).
  bool Recover(bool illustratorRunning = false, bool writable = true);
  // The same for another Illustrator on this disk.
  bool Recover(const IllustratorInstall& which, bool illustratorRunning = false, bool writable = true);
  // A second Illustrator (2024, in C:\Program Files) whose preferences switch on the
  // additional plug-ins folder too; its Plug-ins folder holds no copy.
  IllustratorInstall AddIllustratorSharingTheExtraFolder();
  // Recovery before an operation, with folders that need administrator rights: a plan
  // goes to `elevatedCopy`, which stands in for the elevated copy (it reads the plan
  // back from its text, checks it as the elevated copy does and runs it on this disk).
  bool RecoverBeforeOperation(bool illustratorRunning = false);
  // Every plan the stand-in elevated copy was given, as it read them.
  std::vector<InstallPlan> elevatedPlans;

  // The plug-in files Illustrator would load, by their content.
  std::multiset<std::string> LoadedPlugins();
  // The same by path key (PlanPathKey) and content.
  std::map<std::string, std::string> LoadedPluginFiles();
  std::map<std::string, std::string> LoadedPluginFiles(const IllustratorInstall& which);
  // The plug-in files in the kept backup B, by relative key.
  std::map<std::string, std::string> BackedUpPlugins() const;
  // Files (not folders) below a folder, by relative key.
  std::map<std::string, std::string> FilesIn(const std::string& folder) const;
  // True when a file with this content is anywhere on the disk.
  bool ContentExists(const std::string& content) const;

  Change change;
  MemoryFileSystem fs;
  IllustratorInstall install;
  std::string dataFolder = "C:\\Users\\ana\\AppData\\Roaming\\Tovalin";
  std::string pluginsFolder;  // UTF-8
  std::string extraFolder = "D:\\Extra Plug-ins";
  std::string targetFolder;  // where the old copy is (update and removal)
  std::string backup;         // B
  std::string incoming;       // B + ".incoming"
  std::string source;

 private:
  // Writes preferences of the settings folder's Illustrator that list extraFolder.
  void SwitchOnExtraFolder(const std::string& settingsFolder);
};

}  // namespace corvane::testing
