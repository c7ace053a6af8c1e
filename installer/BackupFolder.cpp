#include "installer/BackupFolder.h"

#include "installer/PlanPaths.h"

namespace corvane {

std::string BackupRoot(const std::string& dataFolder) {
  if (dataFolder.empty()) return {};
  return dataFolder + "\\Backup";
}

std::string BackupFolder(const std::string& dataFolder, const IllustratorInstall& install) {
  const std::string root = BackupRoot(dataFolder);
  const std::string name = FolderName(install);
  if (root.empty() || name.empty()) return {};
  std::string folder = root + "\\" + name;
  return IsBackupEntry(folder) ? folder : std::string();
}

}  // namespace corvane
