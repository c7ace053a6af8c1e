#include "releases/ReleaseServiceWin.h"

#include <windows.h>

#include "installer/WholeFilesWin.h"
#include "service/HttpClientWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

class WinReleaseServicePort final : public ReleaseServicePort {
 public:
  explicit WinReleaseServicePort(const ManagerEnvironment& environment)
      : folder_(environment.dataFolder.empty() ? std::wstring() : Utf8ToWide(environment.dataFolder) + L"\\"),
        seenFile_(folder_.empty() ? std::wstring() : folder_ + kSeenReleasesFileName) {}

  ServiceAnswer PostJson(const std::string& url, const std::string& body, int timeoutMs) override {
    return ServiceRequest("POST", url, body, timeoutMs);
  }

  StoredSeenReleases LoadSeenReleases() override {
    using State = StoredSeenReleases::State;
    std::string text;
    if (seenFile_.empty()) return {};
    if (ReadWholeFile(seenFile_, text)) return ReadSeenReleasesText(text);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(seenFile_.c_str(), GetFileExInfoStandard, &data)) {
      const DWORD error = GetLastError();
      // Only a list that is not there is a first start; any other failure fails closed.
      const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
      return {missing ? State::Missing : State::Unreadable, {}};
    }
    // Larger than any list the Manager writes: damaged, with nothing to salvage.
    const bool tooLarge = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                          (data.nFileSizeHigh != 0 || data.nFileSizeLow > kMaxWholeFileBytes);
    return {tooLarge ? State::Damaged : State::Unreadable, {}};
  }

  void StoreSeenReleases(const SeenReleases& seen) override {
    // A failed write keeps the old list; the next accepted release writes it again.
    if (!seenFile_.empty()) (void)WriteFileAtomically(seenFile_, SeenReleasesText(seen));
  }

  void SetAsideSeenReleases() override {
    if (seenFile_.empty()) return;
    const std::wstring aside = folder_ + kDamagedSeenReleasesFileName;
    // When it can't be moved it is written over by the salvaged list.
    static_cast<void>(
        MoveFileExW(seenFile_.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  }

 private:
  std::wstring folder_;  // the data folder with a closing backslash; empty when unknown
  std::wstring seenFile_;
};

}  // namespace

ReleaseCheck AskForRelease(const ManagerEnvironment& environment) {
  WinReleaseServicePort port(environment);
  return AskForRelease(environment, port);
}

}  // namespace corvane
