// SHA-256 (FIPS 180-4) over bytes held in memory. Any thread.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace corvane {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::span<const std::uint8_t> bytes);

// True when `bytes` has `expectedSize` bytes (when one is given, i.e. not negative)
// and HexLower(Sha256(bytes)) equals `expectedDigest` exactly.
[[nodiscard]] bool MatchesSizeAndDigest(std::span<const std::uint8_t> bytes, std::int64_t expectedSize,
                                        std::string_view expectedDigest);

}  // namespace corvane
