#include "releases/ReleaseManifest.h"

#include <cmath>

#include "service/Json.h"
#include "service/Version.h"

namespace corvane {
namespace {

// "size": a whole number of at least 1 that a signed 64-bit length holds exactly.
bool ReadSize(const JsonValue& entry, std::int64_t& size) {
  const JsonValue& value = JsonMember(entry, "size");
  if (value.Kind() != JsonKind::Number) return false;
  const double number = value.NumberValue();
  if (!(number >= 1) || number >= 9e15 || std::floor(number) != number) return false;
  size = static_cast<std::int64_t>(number);
  return true;
}

bool ReadReleaseFile(const JsonValue& entry, ReleaseFile& file) {
  file.illustrator = JsonString(entry, "illustrator");
  file.platform = JsonString(entry, "platform");
  file.name = JsonString(entry, "name");
  file.sha256 = JsonString(entry, "sha256");
  file.url = JsonString(entry, "url");
  return !file.illustrator.empty() && !file.platform.empty() && IsValidReleaseFileName(file.name) &&
         ReadSize(entry, file.size) && IsLowerHexDigest(file.sha256) && !file.url.empty();
}

std::optional<ManagerRelease> ReadManagerRelease(const JsonValue& payload) {
  const JsonValue& entry = JsonMember(payload, "manager");
  ManagerRelease manager{JsonString(entry, "version"), JsonString(entry, "url"), JsonString(entry, "sha256")};
  if (!IsValidVersion(manager.version) || manager.url.empty() || !IsLowerHexDigest(manager.sha256)) {
    return std::nullopt;
  }
  return manager;
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Windows opens a device for a name whose part before the first full stop (blanks at
// its end ignored) is one of these, whatever the extension: "NUL.zip" is not a file.
bool IsWindowsDeviceName(std::string_view name) {
  std::string stem(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (char& c : stem) c = AsciiUpper(c);
  if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || stem == "CONIN$" || stem == "CONOUT$") {
    return true;
  }
  return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '0' && stem[3] <= '9';
}

}  // namespace

bool IsValidReleaseFileName(std::string_view name) {
  if (name.size() <= 4 || name.size() > 200 || name.front() == '.' || !name.ends_with(".zip")) return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) {
      return false;
    }
  }
  return !IsWindowsDeviceName(name);
}

bool IsLowerHexDigest(std::string_view text) {
  if (text.size() != 64) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool IsSameBuild(const ReleaseFile& a, const ReleaseFile& b) {
  return a.illustrator == b.illustrator && a.platform == b.platform && a.name == b.name && a.size == b.size &&
         a.sha256 == b.sha256;
}

SignatureCheck ReadManifest(std::string_view text, const TrustedKeys& keys, ReleaseManifest& manifest) {
  manifest = ReleaseManifest{};
  JsonValue payload;
  const SignatureCheck check = OpenSignedDocument(text, keys, kReleaseDocumentType, payload);
  if (check != SignatureCheck::Accept) return check;

  ReleaseManifest read;
  read.keyId = JsonString(payload, "kid");
  read.version = JsonString(payload, "version");
  read.releasedAt = JsonInteger(payload, "released_at", 0);
  read.notesUrl = JsonString(payload, "notes_url");
  read.channel = JsonString(payload, "channel");
  if (read.channel.empty()) read.channel = "stable";
  read.platform = JsonString(payload, "platform");
  read.issuedAt = JsonInteger(payload, "iat", 0);
  read.urlExpires = JsonInteger(payload, "url_exp", 0);
  if (!IsValidVersion(read.version)) return SignatureCheck::Malformed;

  const JsonValue& files = JsonMember(payload, "files");
  if (files.Kind() != JsonKind::Array) return SignatureCheck::Malformed;
  for (const JsonValue& entry : files.Elements()) {
    ReleaseFile file;
    if (!ReadReleaseFile(entry, file)) return SignatureCheck::Malformed;
    read.files.push_back(std::move(file));
  }
  read.manager = ReadManagerRelease(payload);
  manifest = std::move(read);
  return SignatureCheck::Accept;
}

}  // namespace corvane
