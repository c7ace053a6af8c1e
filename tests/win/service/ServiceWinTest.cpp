// The statically linked libgcrypt in the Windows build: digests and signatures
// give the same answers as natively.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "service/Ed25519.h"
#include "service/Encodings.h"
#include "service/Sha256.h"

namespace corvane {
namespace {

// Reads two hex digits per byte: "3d40" gives 0x3d, 0x40. A shorter string leaves the remaining
// bytes zero, and a non-hex digit makes std::stoi throw.
template <std::size_t N>
std::array<std::uint8_t, N> FromHex(const std::string& hex) {
  std::array<std::uint8_t, N> bytes{};
  for (std::size_t i = 0; i < N && 2 * i + 1 < hex.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
  }
  return bytes;
}

TEST(WindowsCrypto, Sha256OfAbcAndOfAMegabyte) {
  // The expected digests are the known SHA-256 values for "abc" and for a million 'a', so they
  // compare against the native results.
  EXPECT_EQ(HexLower(Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string million(1000000, 'a');
  EXPECT_EQ(HexLower(Sha256(AsBytes(million))), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(WindowsCrypto, Rfc8032SecondVectorVerifiesAndFailsWhenChanged) {
  const auto key = FromHex<32>("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
  auto signature = FromHex<64>(
      "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
      "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
  const std::uint8_t message[] = {0x72};
  EXPECT_TRUE(VerifyEd25519(signature, key, message));
  // Flipping the lowest bit of one signature byte is enough to make verification fail.
  signature[0] ^= 1;
  EXPECT_FALSE(VerifyEd25519(signature, key, message));
}

// The test only expects a false return; reaching the end of the test is what shows the process
// went on.
TEST(WindowsCrypto, AllZeroKeyFailsWithoutEndingTheProcess) {
  Ed25519Signature signature{};
  signature[0] = 1;
  EXPECT_FALSE(VerifyEd25519(signature, Ed25519PublicKey{}, AsBytes("x")));
}

}  // namespace
}  // namespace corvane
