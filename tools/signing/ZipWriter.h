// A small zip writer for release archives. The same entries always give the same
// bytes: every entry carries the fixed time 1980-01-01 00:00, no extra fields and no
// comments, so a rebuilt release has the same digests.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "service/Encodings.h"

namespace corvane::signing {

struct ZipEntry {
  std::string name;  // a relative path with "/" between folders, e.g. "Tovalin.aip" or "sub/Tovalin.aip"
  Bytes content;
};

// True for a name the writer accepts: 1 to 65,535 bytes, no control bytes, no "\", no
// leading or trailing "/", no empty, "." or ".." segment.
bool IsUsableZipEntryName(std::string_view name);

// The archive with the entries in the given order, each deflated (or stored when
// deflating would not make it smaller). None when a name is unusable or repeated, or
// when the archive would need the 64-bit zip extensions (4 GiB, 65,535 entries).
std::optional<Bytes> MakeZipArchive(std::span<const ZipEntry> entries);

}  // namespace corvane::signing
