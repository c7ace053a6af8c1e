// Which backup folder an Illustrator uses (BackupFolder.h), decided by the owner record
// beside the plain folder. The plain name goes to the first Illustrator that claims it;
// a backup folder from before owner records existed goes with it, so no backup is lost
// or moved. Blocking; any thread, one operation at a time.
#pragma once

#include <string>

#include "illustrator/IllustratorInstall.h"
#include "installer/InstallFileSystem.h"

namespace corvane {

// Without writing anything: the plain folder when its owner record names this
// Illustrator or when nobody has claimed it (no record, or one cut off before it was
// complete); the keyed folder when the record names another Illustrator or the name
// can't be plain. Empty when the data folder is empty or a record is there but can't be
// read: the folder is then unknown and nothing may be done in it.
[[nodiscard]] std::string FindBackupFolder(const std::string& dataFolder, const IllustratorInstall& install,
                                           InstallFileSystem& fs);

// The same, but an unclaimed plain folder is claimed for this Illustrator first: the
// backup root is created and the owner record written (one cut off is replaced). Empty
// when that fails, since a folder used without its record could later go to another
// Illustrator of the same name.
[[nodiscard]] std::string ClaimBackupFolder(const std::string& dataFolder, const IllustratorInstall& install,
                                            InstallFileSystem& fs);

}  // namespace corvane
