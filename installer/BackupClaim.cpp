#include "installer/BackupClaim.h"

#include "installer/BackupFolder.h"

namespace corvane {
namespace {

enum class Owner { Nobody, CutOff, ThisOne, Another, Unknown };

// Who the owner record of a plain folder names.
Owner OwnerOf(const std::string& plainFolder, const IllustratorInstall& install, InstallFileSystem& fs) {
  const std::string record = OwnerRecordPath(plainFolder);
  std::string text;
  if (fs.ReadTextFile(record, text)) {
    if (text == OwnerRecordText(install)) return Owner::ThisOne;
    // A record ends with a line feed; one without was cut off while being written, and
    // its writer never went on to use the folder.
    return text.ends_with('\n') ? Owner::Another : Owner::CutOff;
  }
  return fs.Exists(record) ? Owner::Unknown : Owner::Nobody;
}

bool WriteClaim(const std::string& dataFolder, const std::string& plainFolder, const IllustratorInstall& install,
                Owner owner, InstallFileSystem& fs) {
  const std::string record = OwnerRecordPath(plainFolder);
  if (!fs.CreateFolders(BackupRoot(dataFolder))) return false;
  if (owner == Owner::CutOff && !fs.RemoveTree(record)) return false;
  return fs.CreateTextFile(record, OwnerRecordText(install));
}

// The folder for this owner; `claim` writes the record of an unclaimed one.
std::string BackupFolderFor(const std::string& dataFolder, const IllustratorInstall& install, InstallFileSystem& fs,
                            bool claim) {
  const std::string plain = PlainBackupFolder(dataFolder, install);
  if (plain.empty()) return KeyedBackupFolder(dataFolder, install);
  const Owner owner = OwnerOf(plain, install, fs);
  switch (owner) {
    case Owner::ThisOne:
      return plain;
    case Owner::Another:
      return KeyedBackupFolder(dataFolder, install);
    case Owner::Nobody:
    case Owner::CutOff:
      if (!claim || WriteClaim(dataFolder, plain, install, owner, fs)) return plain;
      break;
    case Owner::Unknown:
      break;
  }
  return {};
}

}  // namespace

std::string FindBackupFolder(const std::string& dataFolder, const IllustratorInstall& install, InstallFileSystem& fs) {
  return BackupFolderFor(dataFolder, install, fs, false);
}

std::string ClaimBackupFolder(const std::string& dataFolder, const IllustratorInstall& install, InstallFileSystem& fs) {
  return BackupFolderFor(dataFolder, install, fs, true);
}

}  // namespace corvane
