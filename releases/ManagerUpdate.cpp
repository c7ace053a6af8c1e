#include "releases/ManagerUpdate.h"

#include <span>

#include "i18n/Translate.h"
#include "releases/ReleaseFileChoice.h"
#include "service/Sha256.h"
#include "service/Version.h"

namespace corvane {

ManagerOffer ComputeManagerOffer(const ReleaseManifest* release, std::string_view managerVersion,
                                 std::string_view serviceBaseAddress, std::string_view downloadHost) {
  if (release == nullptr || !release->manager) return {};
  const ManagerRelease& manager = *release->manager;
  if (!IsValidVersion(manager.version) || !IsAllowedDownloadAddress(manager.url, serviceBaseAddress, downloadHost) ||
      CompareVersions(manager.version, managerVersion) <= 0) {
    return {};
  }
  ManagerOffer offer;
  offer.offered = true;
  offer.version = manager.version;
  offer.message = Translate("Tovalin Manager {version} is available.", {{"version", manager.version}});
  offer.button = Translate("Update");
  offer.url = manager.url;
  offer.sha256 = manager.sha256;
  return offer;
}

ManagerUpdateResult CheckManagerDownload(int status, const std::string& body, std::string_view expectedSha256) {
  if (status != 200) return ManagerUpdateResult::Failed;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(body.data());
  // No size is known for the Manager: the digest alone decides.
  if (!MatchesSizeAndDigest(std::span<const std::uint8_t>(bytes, body.size()), -1, expectedSha256)) {
    return ManagerUpdateResult::NotVerified;
  }
  return ManagerUpdateResult::Updated;
}

}  // namespace corvane
