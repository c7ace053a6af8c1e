// Ed25519 signature verification (RFC 8032, pure Ed25519). Any thread.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace corvane {

using Ed25519PublicKey = std::array<std::uint8_t, 32>;
using Ed25519Signature = std::array<std::uint8_t, 64>;

// True only when `signature` is a valid signature of `message` by `publicKey`.
[[nodiscard]] bool VerifyEd25519(const Ed25519Signature& signature, const Ed25519PublicKey& publicKey,
                                 std::span<const std::uint8_t> message);

}  // namespace corvane
