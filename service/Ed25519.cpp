#include "service/Ed25519.h"

#include <gcrypt.h>

#include <algorithm>

#include "service/Gcrypt.h"
#include "service/GcryptSexp.h"

namespace corvane {
namespace {

// The group order L = 2^252 + 27742317777372353535851937790883648493, little-endian.
constexpr std::array<std::uint8_t, 32> kGroupOrder = {
    0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7, 0xa2, 0xde, 0xf9, 0xde, 0x14,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10};

// RFC 8032 requires S < L. libgcrypt 1.10 does not check it, so S + L (the same
// scalar mod L) would verify too and make signatures malleable.
bool IsCanonicalScalar(std::span<const std::uint8_t, 32> s) {
  for (int i = 31; i >= 0; --i) {
    if (s[i] != kGroupOrder[i]) return s[i] < kGroupOrder[i];
  }
  return false;
}

// libgcrypt 1.10 aborts the whole process when a public key's coordinate is below
// 2^192 (the top eight bytes zero), the all-zero key among them, which is what a
// short or empty key text turns into. No real key looks like that (the chance is
// 2^-63), so such keys verify nothing and never reach the library.
bool CrashesTheLibrary(const Ed25519PublicKey& key) {
  return std::all_of(key.begin() + 24, key.end() - 1, [](std::uint8_t byte) { return byte == 0; }) &&
         (key[31] & 0x7F) == 0;
}

}  // namespace

bool VerifyEd25519(const Ed25519Signature& signature, const Ed25519PublicKey& publicKey,
                   std::span<const std::uint8_t> message) {
  if (CrashesTheLibrary(publicKey) || !IsCanonicalScalar(std::span(signature).last<32>()) ||
      !EnsureGcryptReady()) {
    return false;
  }
  GcryptSexp key;
  GcryptSexp data;
  GcryptSexp sig;
  const int keyLength = static_cast<int>(publicKey.size());
  const int messageLength = static_cast<int>(message.size());
  if (message.size() > 0x7FFFFFFF) return false;
  if (gcry_sexp_build(key.Out(), nullptr, "(public-key (ecc (curve Ed25519) (flags eddsa) (q %b)))", keyLength,
                      publicKey.data()) != 0) {
    return false;
  }
  // An empty message still needs a valid pointer for %b.
  static const std::uint8_t kNothing = 0;
  const void* messageBytes = message.empty() ? &kNothing : static_cast<const void*>(message.data());
  if (gcry_sexp_build(data.Out(), nullptr, "(data (flags eddsa) (hash-algo sha512) (value %b))", messageLength,
                      messageBytes) != 0) {
    return false;
  }
  if (gcry_sexp_build(sig.Out(), nullptr, "(sig-val (eddsa (r %b) (s %b)))", 32, signature.data(), 32,
                      signature.data() + 32) != 0) {
    return false;
  }
  return gcry_pk_verify(sig.Get(), data.Get(), key.Get()) == 0;
}

}  // namespace corvane
