/*
 * Fills a ManagerEnvironment from the data folder, the build's service address and download host,
 * and the release keys.
 */
#include "app/ManagerEnvironmentWin.h"

#include "BuildSettings.h"
#include "installer/DataFolderWin.h"

namespace corvane {

ManagerEnvironment MakeManagerEnvironment() {
  ManagerEnvironment environment;
  environment.dataFolder = DataFolder();
  environment.serviceBaseAddress = build::kServiceBaseAddress;
  environment.downloadHost = build::kDownloadHost;
  environment.releaseKeys = ReleaseTrustedKeys();
  return environment;
}

}  // namespace corvane
