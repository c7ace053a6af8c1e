#include "releases/PluginFetch.h"

#include "i18n/Translate.h"
#include "releases/ReleaseFileChoice.h"
#include "releases/ZipPluginEntry.h"
#include "service/Encodings.h"
#include "service/Sha256.h"
#include "service/Utf16.h"

namespace corvane {
namespace {

constexpr char kWindowsPlatform[] = "win";
constexpr int kStatusOk = 200;
constexpr int kStatusExpired = 410;

DownloadResult ResultOfKind(DownloadKind kind, std::string text = {}) {
  DownloadResult result;
  result.kind = kind;
  result.text = std::move(text);
  return result;
}

DownloadResult RefusedAddress() {
  return ResultOfKind(DownloadKind::NotDownloaded,
                      Translate("The release names an address Tovalin does not download from."));
}

bool IsAllowed(const ManagerEnvironment& environment, const ReleaseFile& file) {
  return IsAllowedDownloadAddress(file.url, environment.serviceBaseAddress, environment.downloadHost);
}

// Downloads `file` into `body`, renewing an expired link once. Gives the result to
// return when the download failed, or none when `body` holds what came with 200.
std::optional<DownloadResult> DownloadArchive(const ManagerEnvironment& environment, const IllustratorInstall& install,
                                              ReleaseFile& file, std::string& body, PluginFetchPort& port,
                                              const StopRequest* stop) {
  int status = port.Download(file.url, ReleaseDownloadLimits(file.size, environment.downloadHost, stop), body);
  if (status == kStatusExpired) {
    const std::optional<ReleaseFile> renewed =
        RenewedReleaseFile(port.AskForReleaseAgain(), MajorVersion(install), file);
    if (renewed) {
      file = *renewed;
      if (!IsAllowed(environment, file)) return RefusedAddress();
      status = port.Download(file.url, ReleaseDownloadLimits(file.size, environment.downloadHost, stop), body);
    }
  }
  if (status == kStatusOk) return std::nullopt;
  if (stop != nullptr && stop->Requested()) return ResultOfKind(DownloadKind::Stopped);
  return ResultOfKind(DownloadKind::NotDownloaded, DownloadFailedMessage(status));
}

// A UTF-8 name as the Windows path text the work folder is written in.
std::wstring WideName(std::string_view name) {
  const std::u16string units = Utf8ToUtf16(name);
  return std::wstring(units.begin(), units.end());
}

bool MatchesManifest(const std::string& body, const ReleaseFile& file) {
  return MatchesSizeAndDigest(AsBytes(body), file.size, file.sha256);
}

}  // namespace

std::optional<ReleaseFile> RenewedReleaseFile(const ReleaseCheck& renewal, int majorVersion,
                                              const ReleaseFile& current) {
  if (!renewal.available) return std::nullopt;
  std::optional<ReleaseFile> file = ChooseReleaseFile(renewal.manifest, majorVersion, kWindowsPlatform);
  if (!file || !IsSameBuild(*file, current)) return std::nullopt;
  return file;
}

std::string DownloadFailedMessage(int lastStatus) {
  if (lastStatus != 0) return Translate("The download did not come (it may have expired). Try again.");
  return Translate("The download did not come. Check the internet connection and try again.");
}

DownloadResult FetchPluginFile(const ManagerEnvironment& environment, const ReleaseManifest& manifest,
                               const IllustratorInstall& install, const std::wstring& tempFolder,
                               PluginFetchPort& port, const StopRequest* stop) {
  if (port.IsIllustratorRunning(install)) return ResultOfKind(DownloadKind::IllustratorRunning, DisplayName(install));
  std::optional<ReleaseFile> file = ChooseReleaseFile(manifest, MajorVersion(install), kWindowsPlatform);
  if (!file) return ResultOfKind(DownloadKind::NoFile);
  if (tempFolder.empty()) return ResultOfKind(DownloadKind::NotPutIn);
  if (!IsAllowed(environment, *file)) return RefusedAddress();

  std::string body;
  if (std::optional<DownloadResult> failed = DownloadArchive(environment, install, *file, body, port, stop)) {
    return *failed;
  }
  if (!MatchesManifest(body, *file)) return ResultOfKind(DownloadKind::Damaged);
  // From the verified bytes in memory: whatever happens to the archive or the unpacked
  // file on the disk, only a file with these bytes is ever placed.
  const std::string pluginSha256 = PluginEntrySha256(body);
  if (pluginSha256.empty()) return ResultOfKind(DownloadKind::NotUnpacked);

  // The name passed the release file name rule, so it stays inside the work folder.
  const std::wstring archive = tempFolder + L"\\" + WideName(file->name);
  if (!port.WriteNewFile(archive, body)) return ResultOfKind(DownloadKind::NotPutIn);
  body = std::string();  // the archive is on disk now; give its memory back before unpacking

  const std::wstring unpacked = tempFolder + L"\\unpacked";
  if (!port.UnpackArchive(archive, unpacked)) return ResultOfKind(DownloadKind::NotUnpacked);
  std::wstring pluginFile = port.FindSinglePluginFile(unpacked);
  if (pluginFile.empty() || port.FileSha256(pluginFile) != pluginSha256) return ResultOfKind(DownloadKind::NotUnpacked);
  if (port.IsIllustratorRunning(install)) return ResultOfKind(DownloadKind::IllustratorRunning, DisplayName(install));

  DownloadResult result;
  result.pluginFile = std::move(pluginFile);
  result.sha256 = file->sha256;
  result.pluginSha256 = pluginSha256;
  return result;
}

}  // namespace corvane
