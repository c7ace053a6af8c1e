#include "releases/ReleaseFileChoice.h"

namespace corvane {
namespace {

bool HasForbiddenByte(std::string_view address) {
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F || c == '\\') return true;
  }
  return false;
}

bool HasLongerPrefix(std::string_view address, std::string_view prefix) {
  return address.size() > prefix.size() && address.starts_with(prefix);
}

}  // namespace

std::vector<std::string> GenerationKeys(int majorVersion) {
  if (majorVersion < 29 || majorVersion > 31) return {};
  std::vector<std::string> keys{std::to_string(majorVersion + 1996)};
  if (majorVersion >= 30 && keys.front() != "2026") keys.emplace_back("2026");
  return keys;
}

std::optional<ReleaseFile> ChooseReleaseFile(const ReleaseManifest& manifest, int majorVersion,
                                             std::string_view platform) {
  for (const std::string& key : GenerationKeys(majorVersion)) {
    for (const ReleaseFile& file : manifest.files) {
      if (file.illustrator == key && file.platform == platform) return file;
    }
  }
  return std::nullopt;
}

bool IsAllowedDownloadAddress(std::string_view address, std::string_view serviceBaseAddress,
                              std::string_view downloadHost) {
  if (HasForbiddenByte(address)) return false;
  if (IsAllowedRedirectAddress(address, downloadHost)) return true;
  if (serviceBaseAddress.starts_with("https://") && serviceBaseAddress.size() > 7) {
    return HasLongerPrefix(address, std::string(serviceBaseAddress) + "/v1/download/");
  }
  return false;
}

bool IsAllowedRedirectAddress(std::string_view address, std::string_view downloadHost) {
  return !HasForbiddenByte(address) && !downloadHost.empty() &&
         HasLongerPrefix(address, "https://" + std::string(downloadHost) + "/");
}

DownloadLimits ReleaseDownloadLimits(std::int64_t maxBytes, std::string_view downloadHost, const StopRequest* stop) {
  DownloadLimits limits = LimitsForDownload(maxBytes, stop);
  limits.mayRedirectTo = [host = std::string(downloadHost)](std::string_view address) {
    return IsAllowedRedirectAddress(address, host);
  };
  return limits;
}

}  // namespace corvane
