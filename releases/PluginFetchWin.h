// Fetching the plug-in file of the accepted release for one Illustrator on Windows:
// WinHTTP download, the work folder on disk, the system's tar.exe. Blocking; the
// install flow's worker thread.
#pragma once

#include <string>

#include "controller/ManagerEnvironment.h"
#include "illustrator/IllustratorInstall.h"
#include "installer/DownloadResult.h"
#include "releases/ReleaseManifest.h"
#include "service/DownloadLimits.h"

namespace corvane {

[[nodiscard]] DownloadResult FetchPluginFile(const ManagerEnvironment& environment, const ReleaseManifest& manifest,
                                             const IllustratorInstall& install, const std::wstring& tempFolder,
                                             const StopRequest* stop = nullptr);

}  // namespace corvane
