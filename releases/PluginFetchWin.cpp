#include "releases/PluginFetchWin.h"

#include "illustrator/ProcessSnapshotWin.h"
#include "installer/SinglePluginFileWin.h"
#include "installer/VerifiedCopyWin.h"
#include "releases/PluginFetch.h"
#include "releases/ReleaseServiceWin.h"
#include "releases/HeldArchiveWin.h"
#include "releases/UnpackArchiveWin.h"
#include "service/HttpClientWin.h"

namespace corvane {
namespace {

class WinPluginFetchPort final : public PluginFetchPort {
 public:
  explicit WinPluginFetchPort(const ManagerEnvironment& environment) : environment_(environment) {}

  bool IsIllustratorRunning(const IllustratorInstall& install) override {
    return RunningProcessId(install.exePath) != 0;
  }
  int Download(const std::string& url, const DownloadLimits& limits, std::string& body) override {
    return DownloadToMemory(url, limits, body);
  }
  ReleaseCheck AskForReleaseAgain() override { return AskForRelease(environment_); }
  // The archive stays open, with no write or delete sharing, until this fetch ends:
  // what tar.exe reads is what was written.
  bool WriteNewFile(const std::wstring& path, const std::string& bytes) override {
    archive_ = WriteHeldArchive(path, bytes);
    return static_cast<bool>(archive_);
  }
  bool UnpackArchive(const std::wstring& archive, const std::wstring& destination) override {
    return corvane::UnpackArchive(archive, destination);
  }
  std::wstring FindSinglePluginFile(const std::wstring& folder) override {
    return corvane::FindSinglePluginFile(folder);
  }
  std::string FileSha256(const std::wstring& path) override { return FileSha256Hex(path); }

 private:
  const ManagerEnvironment& environment_;
  KernelHandle archive_;
};

}  // namespace

DownloadResult FetchPluginFile(const ManagerEnvironment& environment, const ReleaseManifest& manifest,
                               const IllustratorInstall& install, const std::wstring& tempFolder,
                               const StopRequest* stop) {
  WinPluginFetchPort port(environment);
  return FetchPluginFile(environment, manifest, install, tempFolder, port, stop);
}

}  // namespace corvane
