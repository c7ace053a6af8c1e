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

// The channel and platform a release was asked for: what the seen list is keyed by.
struct ReleaseChannel {
  std::string channel;
  std::string platform;
};

// What the Manager asks for: "stable" releases for "win".
[[nodiscard]] const ReleaseChannel& RequestedReleaseChannel();

// The reason text for a document of another channel or platform than `requested`
// ("reject: other channel", "reject: other platform"); empty when it is the one asked for.
[[nodiscard]] std::string_view OtherChannelText(const ReleaseManifest& manifest, const ReleaseChannel& requested);

enum class NotOlder { Passes, OlderVersion, Older };

// Compares with the seen release of the requested channel and platform: a lower
// version is OlderVersion; the same version with an earlier issue time is Older.
[[nodiscard]] NotOlder CheckNotOlder(const ReleaseManifest& manifest, const SeenReleases& seen,
                                     const ReleaseChannel& requested);

// For a damaged list: OlderVersion when the manifest's version is lower than any
// version that could still be read from it, whatever channel it stood under.
[[nodiscard]] NotOlder CheckNotOlderThanAny(const ReleaseManifest& manifest, const SeenReleases& salvaged);

// The reason text for a refused manifest ("reject: older version than seen", …).
[[nodiscard]] std::string_view NotOlderText(NotOlder result);

// Records the manifest as the seen release of the requested channel and platform;
// true when the list changed.
bool RememberRelease(const ReleaseManifest& manifest, SeenReleases& seen, const ReleaseChannel& requested);

// The stored form: a JSON object with "format" "tovalin.seen-releases.v1" and
// "releases", an array of {"channel","platform","version","iat"}.
[[nodiscard]] std::string SeenReleasesText(const SeenReleases& seen);

// The stored list as the platform found it.
struct StoredSeenReleases {
  enum class State {
    Missing,     // no list yet: a first start
    Read,        // `releases` is the whole list
    Damaged,     // read, but not all of it made sense: `releases` holds what could be salvaged
    Unreadable,  // there, but could not be read at all
  };
  State state = State::Missing;
  SeenReleases releases;
};

// Reads the stored form: Read with the list, or Damaged (a foreign or cut text, an
// invalid entry) with every entry whose version can still be read, channel and
// platform empty when they can't.
[[nodiscard]] StoredSeenReleases ReadSeenReleasesText(std::string_view text);

// The list a damaged one is replaced by: its highest salvaged version under the
// requested channel and platform (issue time 0), or nothing when none was salvaged.
[[nodiscard]] SeenReleases SalvagedSeenReleases(const SeenReleases& salvaged, const ReleaseChannel& requested);

}  // namespace corvane
