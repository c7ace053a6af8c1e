// The content of a release document, written as the JSON payload that gets signed
// (members in a fixed order, one line) and read back from that payload.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::signing {

inline constexpr std::string_view kReleaseDocumentType = "tovalin.release";

struct ReleaseFileEntry {
  std::string illustrator;  // the generation, e.g. "2025"
  std::string platform;     // "win"
  std::string name;         // the archive's file name
  std::int64_t size = 0;
  std::string sha256;  // 64 lower-case hexadecimal digits
  std::string url;
};

struct ManagerEntry {
  std::string version;
  std::string url;
  std::string sha256;
};

struct ReleaseDescription {
  std::string type{kReleaseDocumentType};
  std::string kid = "r1";
  std::string version;
  std::int64_t releasedAt = 0;
  std::string notesUrl;
  std::string channel = "stable";
  std::string platform = "win";
  std::int64_t issuedAt = 0;
  std::int64_t urlExpires = 0;
  std::vector<ReleaseFileEntry> files;
  std::optional<ManagerEntry> manager;
};

// {"v":1,"typ",…,"kid",…,"version",…,"released_at",…,"notes_url",…,"channel",…,
//  "platform",…,"iat",…,"url_exp",…,"files":[…],"manager":{…}} without blanks;
// "manager" only when there is one.
std::string ReleaseManifestJson(const ReleaseDescription& release);

// Reads a payload written by ReleaseManifestJson. False when the text is not a JSON
// object or its "files" is not an array of objects; members that are missing or of
// another kind read as empty text or 0.
[[nodiscard]] bool ReadReleaseDescription(std::string_view json, ReleaseDescription& release);

}  // namespace corvane::signing
