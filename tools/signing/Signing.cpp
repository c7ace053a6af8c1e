/*
 * Wraps libgcrypt for Ed25519: key generation, raw signing, and the signed document form
 * "base64url(payload).base64url(signature)". Key and signature halves are taken out of libgcrypt's
 * S-expressions by CopyToken into fixed 32-byte arrays. The secret key file holds both halves as
 * base64url text, and KeyHalvesMatch lets a loader confirm that they belong together.
 */
#include "tools/signing/Signing.h"

#include <gcrypt.h>

#include <algorithm>

#include "service/Gcrypt.h"
#include "service/GcryptSexp.h"

namespace corvane::signing {
namespace {

// Copies the data of token `name` into `out`, right-aligned (values may lose leading zeros).
bool CopyToken(gcry_sexp_t from, const char* name, std::span<std::uint8_t> out) {
  GcryptSexp token(gcry_sexp_find_token(from, name, 0));
  if (token.Get() == nullptr) return false;
  std::size_t length = 0;
  const char* data = gcry_sexp_nth_data(token.Get(), 1, &length);
  // Data longer than `out` fails; shorter data is zero-padded on the left, so a 31-byte value
  // lands in bytes 1 to 31 of a 32-byte array.
  if (data == nullptr || length > out.size()) return false;
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  std::copy_n(reinterpret_cast<const std::uint8_t*>(data), length, out.end() - static_cast<std::ptrdiff_t>(length));
  return true;
}

}  // namespace

// Unpadded base64url: `bits` keeps the pending bits and `waiting` counts them, and every full 6
// bits becomes one character. For the single byte 0xFF, 63 gives "_", 2 bits wait, and the tail
// (0xFF << 4) masked to 48 gives "w", so "_w". A 32-byte key gives 43 characters, a 64-byte
// signature 86.
std::string Base64UrlEncode(std::span<const std::uint8_t> bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string text;
  std::uint32_t bits = 0;
  int waiting = 0;
  for (const std::uint8_t byte : bytes) {
    bits = (bits << 8) | byte;
    waiting += 8;
    while (waiting >= 6) {
      waiting -= 6;
      text += kAlphabet[(bits >> waiting) & 0x3F];
    }
  }
  if (waiting > 0) text += kAlphabet[(bits << (6 - waiting)) & 0x3F];
  return text;
}

std::optional<KeyPair> GenerateKeyPair() {
  if (!EnsureGcryptReady()) return std::nullopt;
  GcryptSexp parameters;
  GcryptSexp generated;
  if (gcry_sexp_build(parameters.Out(), nullptr, "(genkey (ecc (curve Ed25519) (flags eddsa)))") != 0 ||
      gcry_pk_genkey(generated.Out(), parameters.Get()) != 0) {
    return std::nullopt;
  }
  KeyPair keys;
  // "d" holds the secret seed and "q" the public key; if either does not fit in 32 bytes, no pair
  // is returned.
  if (!CopyToken(generated.Get(), "d", keys.secret) || !CopyToken(generated.Get(), "q", keys.publicKey)) {
    return std::nullopt;
  }
  return keys;
}

std::optional<Ed25519Signature> SignBytes(const KeyPair& keys, std::span<const std::uint8_t> message) {
  if (!EnsureGcryptReady()) return std::nullopt;
  GcryptSexp key;
  GcryptSexp data;
  GcryptSexp signature;
  static const std::uint8_t kNothing = 0;
  // With an empty message, the %b argument still gets a valid pointer, paired with length 0.
  const void* messageBytes = message.empty() ? &kNothing : static_cast<const void*>(message.data());
  if (gcry_sexp_build(key.Out(), nullptr, "(private-key (ecc (curve Ed25519) (flags eddsa) (q %b) (d %b)))", 32,
                      keys.publicKey.data(), 32, keys.secret.data()) != 0 ||
      gcry_sexp_build(data.Out(), nullptr, "(data (flags eddsa) (hash-algo sha512) (value %b))",
                      static_cast<int>(message.size()), messageBytes) != 0 ||
      gcry_pk_sign(signature.Out(), data.Get(), key.Get()) != 0) {
    return std::nullopt;
  }
  Ed25519Signature result{};
  // The 64-byte signature is r followed by s, 32 bytes each.
  if (!CopyToken(signature.Get(), "r", std::span(result).first(32)) ||
      !CopyToken(signature.Get(), "s", std::span(result).last(32))) {
    return std::nullopt;
  }
  return result;
}

std::optional<std::string> SignDocument(const KeyPair& keys, std::string_view payloadJson) {
  // The signature covers the base64url text of the payload, not the JSON bytes, so a verifier
  // checks it against the document's first segment exactly as sent.
  const std::string payload = Base64UrlEncode(AsBytes(payloadJson));
  const std::optional<Ed25519Signature> signature = SignBytes(keys, AsBytes(payload));
  if (!signature) return std::nullopt;
  return payload + "." + Base64UrlEncode(*signature);
}

bool KeyHalvesMatch(const KeyPair& keys) {
  static constexpr std::string_view kProbe = "tovalin key pair check";
  const std::optional<Ed25519Signature> signature = SignBytes(keys, AsBytes(kProbe));
  return signature && VerifyEd25519(*signature, keys.publicKey, AsBytes(kProbe));
}

std::string SecretKeyFileText(const KeyPair& keys) {
  return std::string(kSecretKeyFileTag) + Base64UrlEncode(keys.secret) + " " + Base64UrlEncode(keys.publicKey) + "\n";
}

std::optional<KeyPair> ReadSecretKeyFileText(std::string_view text) {
  if (!text.starts_with(kSecretKeyFileTag)) return std::nullopt;
  text.remove_prefix(kSecretKeyFileTag.size());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  // Once the tag is removed, the text is "<secret> <public>"; it is split at the first blank, and
  // each half must decode to exactly 32 bytes. Whether the halves match is not checked here;
  // LoadKeys in the tool does that with KeyHalvesMatch.
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  Bytes secret;
  Bytes publicKey;
  KeyPair keys;
  if (!Base64UrlDecode(text.substr(0, blank), secret) || secret.size() != keys.secret.size() ||
      !Base64UrlDecode(text.substr(blank + 1), publicKey) || publicKey.size() != keys.publicKey.size()) {
    return std::nullopt;
  }
  std::copy(secret.begin(), secret.end(), keys.secret.begin());
  std::copy(publicKey.begin(), publicKey.end(), keys.publicKey.begin());
  return keys;
}

}  // namespace corvane::signing
