// Getting the plug-in file of the accepted release ready for one Illustrator: choose
// its archive, download it from an allowed address (renewing an expired link once),
// check size and digest, write it into the operation's work folder, unpack it and find
// the one plug-in file. Blocking; runs on the install flow's worker thread.
#pragma once

#include <optional>
#include <string>

#include "controller/ManagerEnvironment.h"
#include "illustrator/IllustratorInstall.h"
#include "installer/DownloadResult.h"
#include "releases/ReleaseCheck.h"
#include "releases/ReleaseManifest.h"
#include "service/DownloadLimits.h"

namespace corvane {

// What the fetch needs from the platform.
class PluginFetchPort {
 public:
  virtual ~PluginFetchPort() = default;
  virtual bool IsIllustratorRunning(const IllustratorInstall& install) = 0;
  // An https GET into `body` within `limits` (see DownloadToMemory); the HTTP status,
  // 0 when no answer came, the deadline passed or the stop was requested.
  virtual int Download(const std::string& url, const DownloadLimits& limits, std::string& body) = 0;
  // Asks the release service again, with every check of a normal release check.
  virtual ReleaseCheck AskForReleaseAgain() = 0;
  // Creates the file (it must not exist) and writes all bytes in one write.
  virtual bool WriteNewFile(const std::wstring& path, const std::string& bytes) = 0;
  virtual bool UnpackArchive(const std::wstring& archive, const std::wstring& destination) = 0;
  // The one plug-in file directly in the folder; empty with none or more than one.
  virtual std::wstring FindSinglePluginFile(const std::wstring& folder) = 0;
  // The SHA-256 of a plain file, 64 lower-case hex digits; empty when it can't be read.
  virtual std::string FileSha256(const std::wstring& path) = 0;
};

// After a 410 for `current`: the file to download instead, taken from the renewed
// check, when that check gave a release whose file for this Illustrator is the same
// build; otherwise none.
[[nodiscard]] std::optional<ReleaseFile> RenewedReleaseFile(const ReleaseCheck& renewal, int majorVersion,
                                                            const ReleaseFile& current);

// The message of a failed download, by the last status received.
[[nodiscard]] std::string DownloadFailedMessage(int lastStatus);

// With `stop` requested, a download in progress ends and the result is Stopped.
[[nodiscard]] DownloadResult FetchPluginFile(const ManagerEnvironment& environment, const ReleaseManifest& manifest,
                                             const IllustratorInstall& install, const std::wstring& tempFolder,
                                             PluginFetchPort& port, const StopRequest* stop = nullptr);

}  // namespace corvane
