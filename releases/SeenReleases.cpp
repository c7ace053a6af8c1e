#include "releases/SeenReleases.h"

#include <algorithm>

#include "service/Json.h"
#include "service/Version.h"

namespace corvane {
namespace {

constexpr char kSeenReleasesFormat[] = "tovalin.seen-releases.v1";

SeenReleases::const_iterator FindSeen(const SeenReleases& seen, const ReleaseChannel& requested) {
  return std::find_if(seen.begin(), seen.end(), [&](const SeenRelease& entry) {
    return entry.channel == requested.channel && entry.platform == requested.platform;
  });
}

// Every "version" member whose text is a valid version, in the order they stand, from
// a text that need not parse: what a cut or garbled list still tells.
SeenReleases SalvageVersions(std::string_view text) {
  constexpr std::string_view kVersionMember = "\"version\":\"";
  SeenReleases salvaged;
  for (std::size_t at = text.find(kVersionMember); at != std::string_view::npos;
       at = text.find(kVersionMember, at + 1)) {
    const std::size_t start = at + kVersionMember.size();
    const std::size_t end = text.find('"', start);
    if (end == std::string_view::npos) break;
    const std::string version(text.substr(start, end - start));
    if (IsValidVersion(version)) salvaged.push_back({"", "", version, 0});
  }
  return salvaged;
}

StoredSeenReleases Damaged(std::string_view text) {
  return {StoredSeenReleases::State::Damaged, SalvageVersions(text)};
}

bool ReadSeenRelease(const JsonValue& entry, SeenRelease& release) {
  const JsonValue& issuedAt = JsonMember(entry, "iat");
  release.channel = JsonString(entry, "channel");
  release.platform = JsonString(entry, "platform");
  release.version = JsonString(entry, "version");
  release.issuedAt = JsonInteger(entry, "iat", 0);
  return entry.IsObject() && !release.channel.empty() && IsValidVersion(release.version) &&
         issuedAt.Kind() == JsonKind::Number;
}

}  // namespace

const ReleaseChannel& RequestedReleaseChannel() {
  static const ReleaseChannel requested{"stable", "win"};
  return requested;
}

std::string_view OtherChannelText(const ReleaseManifest& manifest, const ReleaseChannel& requested) {
  // A document for another channel or platform would be checked against the seen
  // release of that other one: a signed old "beta" or "" document must not roll back
  // the stable Windows release.
  if (manifest.channel != requested.channel) return "reject: other channel";
  if (manifest.platform != requested.platform) return "reject: other platform";
  return {};
}

NotOlder CheckNotOlder(const ReleaseManifest& manifest, const SeenReleases& seen, const ReleaseChannel& requested) {
  const auto found = FindSeen(seen, requested);
  if (found == seen.end()) return NotOlder::Passes;
  const int byVersion = CompareVersions(manifest.version, found->version);
  if (byVersion < 0) return NotOlder::OlderVersion;
  // The issue time orders documents of one version; a newer version passes whatever
  // its issue time.
  if (byVersion == 0 && manifest.issuedAt < found->issuedAt) return NotOlder::Older;
  return NotOlder::Passes;
}

NotOlder CheckNotOlderThanAny(const ReleaseManifest& manifest, const SeenReleases& salvaged) {
  for (const SeenRelease& entry : salvaged) {
    if (CompareVersions(manifest.version, entry.version) < 0) return NotOlder::OlderVersion;
  }
  return NotOlder::Passes;
}

std::string_view NotOlderText(NotOlder result) {
  switch (result) {
    case NotOlder::OlderVersion:
      return "reject: older version than seen";
    case NotOlder::Older:
      return "reject: older than seen";
    case NotOlder::Passes:
      break;
  }
  return "accept";
}

bool RememberRelease(const ReleaseManifest& manifest, SeenReleases& seen, const ReleaseChannel& requested) {
  const auto found = FindSeen(seen, requested);
  if (found == seen.end()) {
    seen.push_back({requested.channel, requested.platform, manifest.version, manifest.issuedAt});
    return true;
  }
  SeenRelease& entry = seen[static_cast<std::size_t>(found - seen.begin())];
  if (entry.version == manifest.version && entry.issuedAt == manifest.issuedAt) return false;
  entry.version = manifest.version;
  entry.issuedAt = manifest.issuedAt;
  return true;
}

std::string SeenReleasesText(const SeenReleases& seen) {
  std::string text = "{";
  text += JsonPair("format", kSeenReleasesFormat);
  text += ",\"releases\":[";
  for (std::size_t i = 0; i < seen.size(); ++i) {
    text += i > 0 ? ",{" : "{";
    text += JsonPair("channel", seen[i].channel);
    text += ",";
    text += JsonPair("platform", seen[i].platform);
    text += ",";
    text += JsonPair("version", seen[i].version);
    text += ",\"iat\":";
    text += std::to_string(seen[i].issuedAt);
    text += "}";
  }
  text += "]}\n";
  return text;
}

StoredSeenReleases ReadSeenReleasesText(std::string_view text) {
  JsonValue root;
  if (!ParseJson(text, root) || JsonString(root, "format") != kSeenReleasesFormat) return Damaged(text);
  const JsonValue& releases = JsonMember(root, "releases");
  if (releases.Kind() != JsonKind::Array) return Damaged(text);
  StoredSeenReleases stored{StoredSeenReleases::State::Read, {}};
  for (const JsonValue& entry : releases.Elements()) {
    SeenRelease release;
    if (!ReadSeenRelease(entry, release)) return Damaged(text);
    stored.releases.push_back(std::move(release));
  }
  return stored;
}

SeenReleases SalvagedSeenReleases(const SeenReleases& salvaged, const ReleaseChannel& requested) {
  const SeenRelease* highest = nullptr;
  for (const SeenRelease& entry : salvaged) {
    if (highest == nullptr || CompareVersions(entry.version, highest->version) > 0) highest = &entry;
  }
  if (highest == nullptr) return {};
  return {{requested.channel, requested.platform, highest->version, 0}};
}

}  // namespace corvane
