// Where the install engine keeps the plug-in copies it displaces: the data folder +
// "\Backup", and in it one folder per Illustrator, named by the installation folder's
// last component. Two Illustrators can share that name (C:\Program Files\Adobe\Adobe
// Illustrator 2025 and D:\Apps\Adobe Illustrator 2025), so the plain name belongs to one
// of them only: the one whose key the owner record beside it ("<name>.owner") holds.
// Any other one uses the name followed by a suffix made from its own key. Pure: any
// thread; reading and writing the owner record is BackupClaim.h.
#pragma once

#include <string>
#include <string_view>

#include "illustrator/IllustratorInstall.h"

namespace corvane {

// Beside a plain backup folder: a text file holding the InstallKey of the Illustrator
// that uses that folder, followed by a line feed.
inline constexpr std::string_view kOwnerRecordSuffix = ".owner";

// data folder + "\Backup"; empty when the data folder is.
[[nodiscard]] std::string BackupRoot(const std::string& dataFolder);

// BackupRoot + "\" + FolderName(install), UTF-8: the folder of the first Illustrator of
// that name. Empty when the data folder is empty, when the result would not name one
// entry directly inside the backup root (a folder name that is empty, "." or ".."), so
// that nothing but that entry is ever replaced, and when the name ends like another
// folder's collection or owner record (".incoming", ".owner").
[[nodiscard]] std::string PlainBackupFolder(const std::string& dataFolder, const IllustratorInstall& install);

// BackupRoot + "\" + FolderName(install) + "-" + the first 8 hexadecimal digits of the
// SHA-256 of InstallKey(install): the folder of any other Illustrator of that name,
// the same on every run. Empty under the same conditions as above, but for the ending.
[[nodiscard]] std::string KeyedBackupFolder(const std::string& dataFolder, const IllustratorInstall& install);

// The owner record of a plain backup folder: the folder + ".owner".
[[nodiscard]] std::string OwnerRecordPath(const std::string& plainFolder);

// The text of the owner record naming this Illustrator.
[[nodiscard]] std::string OwnerRecordText(const IllustratorInstall& install);

// True when the path names an owner record in a backup root (an entry directly in it
// whose name ends with ".owner", in any letter case): never a plan's to touch.
[[nodiscard]] bool IsOwnerRecord(std::string_view path);

}  // namespace corvane
