// The accepted release document: the release's version, one archive per Illustrator
// generation and platform, and optionally a newer Manager. Records and pure
// functions: any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/SignedDocument.h"
#include "service/TrustedKeys.h"

namespace corvane {

// The document type release documents are signed with.
inline constexpr char kReleaseDocumentType[] = "tovalin.release";

struct ReleaseFile {
  std::string illustrator;  // the generation as a year, such as "2025"
  std::string platform;     // "win" for the files the Manager uses
  std::string name;         // the archive's file name
  std::int64_t size = 0;    // the archive's length in bytes
  std::string sha256;       // 64 lower-case hexadecimal digits
  std::string url;          // where the archive is downloaded from
};

struct ManagerRelease {
  std::string version;
  std::string url;
  std::string sha256;
};

struct ReleaseManifest {
  std::string keyId;
  std::string version;
  std::int64_t releasedAt = 0;
  std::string notesUrl;
  std::string channel = "stable";
  std::string platform;
  std::int64_t issuedAt = 0;
  std::int64_t urlExpires = 0;
  std::vector<ReleaseFile> files;
  std::optional<ManagerRelease> manager;  // present only when every field is valid
};

// Opens the signed document with `keys` and the release type and reads its payload.
// Any check but Accept ends there; an invalid version, a "files" member that is not an
// array or any invalid file entry makes the whole document Malformed. An invalid
// "manager" object only leaves the manager entry out.
[[nodiscard]] SignatureCheck ReadManifest(std::string_view text, const TrustedKeys& keys, ReleaseManifest& manifest);

// The archive name rule: 5 to 200 bytes, ending in ".zip" (exact case), not starting
// with ".", without "..", bytes below 0x20 or a character Windows forbids in file names
// (< > : " / \ | ? *), and not a device name (CON, PRN, AUX, NUL, COM0-9, LPT0-9, …).
[[nodiscard]] bool IsValidReleaseFileName(std::string_view name);

// Exactly 64 characters, each 0-9 or a-f.
[[nodiscard]] bool IsLowerHexDigest(std::string_view text);

// The same build: generation, platform, name, size and digest all equal (the address
// may differ).
[[nodiscard]] bool IsSameBuild(const ReleaseFile& a, const ReleaseFile& b);

}  // namespace corvane
