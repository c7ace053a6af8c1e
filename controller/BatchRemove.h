// The worker side of a removal: for a list of Illustrators, the remove plans move the
// plug-in files out of each plug-in folder into that Illustrator's backup, and the
// install record of every Illustrator whose plan committed is dropped. Blocking; runs
// on the operation's worker thread and touches only its arguments. The work folders
// stay for the start-up clean-up.
#pragma once

#include <vector>

#include "controller/ManagerPlatform.h"
#include "illustrator/IllustratorInstall.h"
#include "installer/DownloadResult.h"

namespace corvane {

// One result per installation, in order. A running Illustrator is left alone with
// kind IllustratorRunning (carrying its display name); one without a work folder gets
// NotPutIn. A result that is not ok always carries a failure kind other than Ok.
[[nodiscard]] std::vector<DownloadResult> RemovePlugins(ManagerPlatform& platform,
                                                        const std::vector<IllustratorInstall>& installs);

}  // namespace corvane
