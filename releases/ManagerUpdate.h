// The Manager's own update: whether an accepted release offers a newer Manager, and
// the rule a downloaded update must pass before it may run. Pure; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "releases/ReleaseManifest.h"

namespace corvane {

// A downloaded update larger than this is refused (200 MiB).
inline constexpr std::int64_t kManagerUpdateMaxBytes = 209715200;
// The downloaded update's name in the user's temporary folder.
inline constexpr wchar_t kManagerUpdateFileName[] = L"TovalinManagerUpdate.exe";

// A newer Manager named by the accepted release; everything empty when none.
struct ManagerOffer {
  bool offered = false;
  std::string version;
  std::string message;  // translated, with the version filled in
  std::string button;   // translated
  std::string url;
  std::string sha256;
};

// The offer stands when the release has a Manager entry whose version is valid and
// greater than `managerVersion` and whose address passes the download address rule.
[[nodiscard]] ManagerOffer ComputeManagerOffer(const ReleaseManifest* release, std::string_view managerVersion,
                                               std::string_view serviceBaseAddress, std::string_view downloadHost);

// NotWritten: verified, but a file left by an earlier update is in use and can't be
// replaced (not an internet problem).
enum class ManagerUpdateResult : int { Failed = 0, Updated = 1, NotVerified = 2, NotWritten = 3 };

struct ManagerUpdateDownload {
  ManagerUpdateResult result = ManagerUpdateResult::Failed;
  std::wstring path;  // with Updated: the written file
};

// Whether a downloaded answer may become the update: anything but status 200 failed,
// a digest that differs from the manifest's is not verified.
[[nodiscard]] ManagerUpdateResult CheckManagerDownload(int status, const std::string& body,
                                                       std::string_view expectedSha256);

}  // namespace corvane
