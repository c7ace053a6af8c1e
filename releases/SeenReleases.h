// The releases the Manager has accepted, at most one per channel and platform, kept
// between runs so that an older document is never accepted again. Pure; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "releases/ReleaseManifest.h"

namespace corvane {

struct SeenRelease {
  std::string channel;
  std::string platform;
  std::string version;
  std::int64_t issuedAt = 0;
};

using SeenReleases = std::vector<SeenRelease>;

enum class NotOlder { Passes, OlderVersion, Older };

// Compares with the first seen release of the manifest's channel and platform: a lower
// version is OlderVersion; the same version with an earlier issue time is Older.
[[nodiscard]] NotOlder CheckNotOlder(const ReleaseManifest& manifest, const SeenReleases& seen);

// The reason text for a refused manifest ("reject: older version than seen", …).
[[nodiscard]] std::string_view NotOlderText(NotOlder result);

// Records the manifest as the seen release of its channel and platform; true when the
// list changed.
bool RememberRelease(const ReleaseManifest& manifest, SeenReleases& seen);

// The stored form: a JSON object with "format" "tovalin.seen-releases.v1" and
// "releases", an array of {"channel","platform","version","iat"}.
[[nodiscard]] std::string SeenReleasesText(const SeenReleases& seen);

// Reads the stored form. A damaged or foreign text, or one with an invalid entry,
// reads as an empty list: the next accepted release then replaces it.
[[nodiscard]] SeenReleases ReadSeenReleasesText(std::string_view text);

}  // namespace corvane
