#include <gtest/gtest.h>

#include "tools/signing/Signing.h"

namespace corvane {
namespace {

TEST(SecretKeyFile, OnlyAPairWhoseHalvesBelongTogetherIsUsable) {
  const auto keys = signing::GenerateKeyPair();
  const auto other = signing::GenerateKeyPair();
  ASSERT_TRUE(keys && other);

  const auto read = signing::ReadSecretKeyFileText(signing::SecretKeyFileText(*keys));
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(signing::KeyHalvesMatch(*read));

  // A file that joins one pair's secret with another pair's public key still reads,
  // but must never be used: what it signs verifies with neither key.
  signing::KeyPair mixed = *keys;
  mixed.publicKey = other->publicKey;
  const auto mixedRead = signing::ReadSecretKeyFileText(signing::SecretKeyFileText(mixed));
  ASSERT_TRUE(mixedRead.has_value());
  EXPECT_FALSE(signing::KeyHalvesMatch(*mixedRead));

  signing::KeyPair zeroPublic = *keys;
  zeroPublic.publicKey = {};
  EXPECT_FALSE(signing::KeyHalvesMatch(zeroPublic));
}

}  // namespace
}  // namespace corvane
