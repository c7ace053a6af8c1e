#include "releases/ReleaseServiceWin.h"

#include "installer/WholeFilesWin.h"
#include "service/HttpClientWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

class WinReleaseServicePort final : public ReleaseServicePort {
 public:
  explicit WinReleaseServicePort(const ManagerEnvironment& environment)
      : seenFile_(environment.dataFolder.empty()
                      ? std::wstring()
                      : Utf8ToWide(environment.dataFolder) + L"\\" + kSeenReleasesFileName) {}

  ServiceAnswer PostJson(const std::string& url, const std::string& body, int timeoutMs) override {
    return ServiceRequest("POST", url, body, timeoutMs);
  }

  SeenReleases LoadSeenReleases() override {
    std::string text;
    if (seenFile_.empty() || !ReadWholeFile(seenFile_, text)) return {};
    return ReadSeenReleasesText(text);
  }

  void StoreSeenReleases(const SeenReleases& seen) override {
    // A failed write keeps the old list; the next accepted release writes it again.
    if (!seenFile_.empty()) (void)WriteFileAtomically(seenFile_, SeenReleasesText(seen));
  }

 private:
  std::wstring seenFile_;
};

}  // namespace

ReleaseCheck AskForRelease(const ManagerEnvironment& environment) {
  WinReleaseServicePort port(environment);
  return AskForRelease(environment, port);
}

}  // namespace corvane
