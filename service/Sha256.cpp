#include "service/Sha256.h"

#include <gcrypt.h>

#include "service/Encodings.h"
#include "service/Gcrypt.h"

namespace corvane {

Sha256Digest Sha256(std::span<const std::uint8_t> bytes) {
  Sha256Digest digest{};
  // The statically linked library always matches its header; the call only runs the one-time set-up.
  static_cast<void>(EnsureGcryptReady());
  gcry_md_hash_buffer(GCRY_MD_SHA256, digest.data(), bytes.data(), bytes.size());
  return digest;
}

bool MatchesSizeAndDigest(std::span<const std::uint8_t> bytes, std::int64_t expectedSize,
                          std::string_view expectedDigest) {
  if (expectedSize >= 0 && bytes.size() != static_cast<std::uint64_t>(expectedSize)) return false;
  return HexLower(Sha256(bytes)) == expectedDigest;
}

}  // namespace corvane
