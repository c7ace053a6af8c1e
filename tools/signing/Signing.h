// Making Ed25519 key pairs and signing documents in the form the Manager opens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/Ed25519.h"
#include "service/Encodings.h"

namespace corvane::signing {

struct KeyPair {
  std::array<std::uint8_t, 32> secret{};  // the RFC 8032 private key (seed)
  Ed25519PublicKey publicKey{};
};

std::string Base64UrlEncode(std::span<const std::uint8_t> bytes);

std::optional<KeyPair> GenerateKeyPair();
std::optional<Ed25519Signature> SignBytes(const KeyPair& keys, std::span<const std::uint8_t> message);

// base64url(payload) "." base64url(signature over the first segment's text).
std::optional<std::string> SignDocument(const KeyPair& keys, std::string_view payloadJson);

// True when the public half belongs to the secret half: a test message signed with the
// pair verifies with the public half. A file whose halves differ would sign documents
// that no trusted key accepts.
[[nodiscard]] bool KeyHalvesMatch(const KeyPair& keys);

// The secret key file: one line "tovalin-ed25519-secret <base64url secret> <base64url public key>".
inline constexpr std::string_view kSecretKeyFileTag = "tovalin-ed25519-secret ";
std::string SecretKeyFileText(const KeyPair& keys);
std::optional<KeyPair> ReadSecretKeyFileText(std::string_view text);

}  // namespace corvane::signing
