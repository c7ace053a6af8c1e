// Which archive of a release belongs to an Illustrator, and whether an address is one
// the Manager downloads from. Pure; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "releases/ReleaseManifest.h"
#include "service/DownloadLimits.h"

namespace corvane {

// The generation keys tried for an Illustrator major version, in order: 29 "2025",
// 30 "2026", 31 "2027" then "2026"; none for any other.
[[nodiscard]] std::vector<std::string> GenerationKeys(int majorVersion);

// For each generation key in order, the first file in manifest order of that
// generation and platform (exact); the first key that finds one decides.
[[nodiscard]] std::optional<ReleaseFile> ChooseReleaseFile(const ReleaseManifest& manifest, int majorVersion,
                                                           std::string_view platform);

// True when the address has no byte 0x00-0x20, 0x7F or "\", begins with "https://" +
// downloadHost + "/" or, for an https service address, with service address +
// "/v1/download/", and is longer than that prefix. Byte-exact comparison.
[[nodiscard]] bool IsAllowedDownloadAddress(std::string_view address, std::string_view serviceBaseAddress,
                                            std::string_view downloadHost);

// Where a download may be redirected: only to the download host over https, with the
// same byte rule. The service may hand a download on to its download host; nothing
// may send it anywhere else, whatever the digest check would later say.
[[nodiscard]] bool IsAllowedRedirectAddress(std::string_view address, std::string_view downloadHost);

// The limits of a release download announced to be `maxBytes` long (the deadline for
// that size, redirects only to the download host), stopped by `stop` when given.
[[nodiscard]] DownloadLimits ReleaseDownloadLimits(std::int64_t maxBytes, std::string_view downloadHost,
                                                   const StopRequest* stop = nullptr);

}  // namespace corvane
