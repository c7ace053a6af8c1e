/*
 * Turns a data folder and an Illustrator into backup paths and owner-record text without touching
 * any file. BackupRoot is the base, and both folder names pass through EntryOrEmpty, so each
 * result is one entry directly in that root. BackupClaim compares the record helpers' output with
 * what it reads from disk.
 */
#include "installer/BackupFolder.h"

#include "installer/InstallPlan.h"
#include "installer/PlanPaths.h"
#include "service/Encodings.h"
#include "service/Sha256.h"

namespace corvane {
namespace {

// Eight hex digits are 32 bits of the digest; the suffix depends only on InstallKey(install).
constexpr std::size_t kKeySuffixDigits = 8;

std::string EntryOrEmpty(const std::string& dataFolder, const std::string& name) {
  const std::string root = BackupRoot(dataFolder);
  if (root.empty() || name.empty()) return {};
  std::string folder = root + "\\" + name;
  return IsBackupEntry(folder) ? folder : std::string();
}

// A name that a collection or an owner record of another folder could have.
bool EndsLikeAnotherFolder(const std::string& name) {
  const std::string key = PlanPathKey(name);
  // Both sides pass through PlanPathKey, so the endings compare in the same form that plan paths
  // are compared in.
  return key.ends_with(PlanPathKey(kIncomingSuffix)) || key.ends_with(PlanPathKey(kOwnerRecordSuffix));
}

}  // namespace

std::string BackupRoot(const std::string& dataFolder) {
  if (dataFolder.empty()) return {};
  return dataFolder + "\\Backup";
}

std::string PlainBackupFolder(const std::string& dataFolder, const IllustratorInstall& install) {
  const std::string name = FolderName(install);
  // Such a name gets an empty result here, and BackupFolderFor then uses the keyed name instead,
  // whose "-" and hex ending matches neither suffix.
  if (EndsLikeAnotherFolder(name)) return {};
  return EntryOrEmpty(dataFolder, name);
}

std::string KeyedBackupFolder(const std::string& dataFolder, const IllustratorInstall& install) {
  const std::string name = FolderName(install);
  if (name.empty()) return {};
  const std::string digest = HexLower(Sha256(AsBytes(InstallKey(install))));
  return EntryOrEmpty(dataFolder, name + "-" + digest.substr(0, kKeySuffixDigits));
}

std::string OwnerRecordPath(const std::string& plainFolder) { return plainFolder + std::string(kOwnerRecordSuffix); }

std::string OwnerRecordText(const IllustratorInstall& install) { return InstallKey(install) + "\n"; }

bool IsOwnerRecord(std::string_view path) {
  return IsBackupEntry(path) && PlanPathKey(path).ends_with(PlanPathKey(kOwnerRecordSuffix));
}

}  // namespace corvane
