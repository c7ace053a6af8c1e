// Reading zip archives in the tests, the way an unpacker does: through the central
// directory, with every local header checked against it and every entry's CRC-32 and
// size checked after inflating.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "service/Encodings.h"

namespace corvane::testing {

struct ZipFileRead {
  std::string name;
  std::uint16_t method = 0;  // 0 stored, 8 deflated
  std::uint16_t dosDate = 0;
  std::uint16_t dosTime = 0;
  Bytes content;
};

// None when anything in the archive is inconsistent or unreadable.
std::optional<std::vector<ZipFileRead>> ReadZipArchive(std::span<const std::uint8_t> archive);

inline std::optional<std::vector<ZipFileRead>> ReadZipArchive(const std::string& archive) {
  return ReadZipArchive(AsBytes(archive));
}

}  // namespace corvane::testing
