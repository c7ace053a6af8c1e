#include "releases/SeenReleases.h"

#include <algorithm>

#include "service/Json.h"
#include "service/Version.h"

namespace corvane {
namespace {

constexpr char kSeenReleasesFormat[] = "tovalin.seen-releases.v1";

SeenReleases::const_iterator FindSeen(const SeenReleases& seen, const ReleaseManifest& manifest) {
  return std::find_if(seen.begin(), seen.end(), [&](const SeenRelease& entry) {
    return entry.channel == manifest.channel && entry.platform == manifest.platform;
  });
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

NotOlder CheckNotOlder(const ReleaseManifest& manifest, const SeenReleases& seen) {
  const auto found = FindSeen(seen, manifest);
  if (found == seen.end()) return NotOlder::Passes;
  const int byVersion = CompareVersions(manifest.version, found->version);
  if (byVersion < 0) return NotOlder::OlderVersion;
  // The issue time orders documents of one version; a newer version passes whatever
  // its issue time.
  if (byVersion == 0 && manifest.issuedAt < found->issuedAt) return NotOlder::Older;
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

bool RememberRelease(const ReleaseManifest& manifest, SeenReleases& seen) {
  const auto found = FindSeen(seen, manifest);
  if (found == seen.end()) {
    seen.push_back({manifest.channel, manifest.platform, manifest.version, manifest.issuedAt});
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

SeenReleases ReadSeenReleasesText(std::string_view text) {
  JsonValue root;
  if (!ParseJson(text, root) || JsonString(root, "format") != kSeenReleasesFormat) return {};
  const JsonValue& releases = JsonMember(root, "releases");
  if (releases.Kind() != JsonKind::Array) return {};
  SeenReleases seen;
  for (const JsonValue& entry : releases.Elements()) {
    SeenRelease release;
    if (!ReadSeenRelease(entry, release)) return {};
    seen.push_back(std::move(release));
  }
  return seen;
}

}  // namespace corvane
