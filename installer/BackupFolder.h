// Where the install engine keeps the plug-in copies it displaces: the data folder +
// "\Backup", and in it one folder per Illustrator, named by the installation folder's
// last component. Pure: any thread.
#pragma once

#include <string>

#include "illustrator/IllustratorInstall.h"

namespace corvane {

// data folder + "\Backup"; empty when the data folder is.
[[nodiscard]] std::string BackupRoot(const std::string& dataFolder);

// BackupRoot + "\" + FolderName(install), UTF-8. Empty when the data folder is empty or
// the result would not name one entry directly inside the backup root (a folder name
// that is empty, "." or ".."), so that nothing but that entry is ever replaced.
[[nodiscard]] std::string BackupFolder(const std::string& dataFolder, const IllustratorInstall& install);

}  // namespace corvane
