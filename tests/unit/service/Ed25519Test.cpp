#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "service/Ed25519.h"
#include "service/Json.h"
#include "tests/unit/TestFiles.h"
#include "tests/unit/service/HexBytes.h"

namespace corvane {
namespace {

template <std::size_t N>
bool CopyExactly(const std::vector<std::uint8_t>& bytes, std::array<std::uint8_t, N>& out) {
  if (bytes.size() != N) return false;
  std::copy(bytes.begin(), bytes.end(), out.begin());
  return true;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

TEST(Ed25519, Rfc8032VectorsVerifyAndFailWithOneBitFlipped) {
  std::istringstream lines(testing::ReadTestFile(testing::TestDataPath("conformance/ed25519/rfc8032.tsv")));
  std::string line;
  int checked = 0;
  while (std::getline(lines, line)) {
    const auto fields = SplitTabs(line);
    ASSERT_EQ(fields.size(), 3u) << line;
    Ed25519PublicKey key{};
    Ed25519Signature signature{};
    ASSERT_TRUE(CopyExactly(testing::FromHex(fields[0]), key));
    ASSERT_TRUE(CopyExactly(testing::FromHex(fields[2]), signature));
    const auto message = testing::FromHex(fields[1]);
    EXPECT_TRUE(VerifyEd25519(signature, key, message)) << "vector " << checked;
    signature[10] ^= 0x04;
    EXPECT_FALSE(VerifyEd25519(signature, key, message)) << "vector " << checked;
    ++checked;
  }
  EXPECT_EQ(checked, 5);
}

TEST(Ed25519, WycheproofValidVerifyInvalidFail) {
  JsonValue suite;
  ASSERT_TRUE(ParseJson(testing::ReadTestFile(testing::TestDataPath("conformance/ed25519/ed25519_test.json")), suite));
  int checked = 0;
  for (const JsonValue& group : JsonMember(suite, "testGroups").Elements()) {
    Ed25519PublicKey key{};
    const bool keyFits = CopyExactly(testing::FromHex(JsonString(JsonMember(group, "publicKey"), "pk")), key);
    for (const JsonValue& test : JsonMember(group, "tests").Elements()) {
      ++checked;
      const bool valid = JsonString(test, "result") == "valid";
      Ed25519Signature signature{};
      // Signatures that are not 64 bytes never reach the check: they count as rejected.
      if (!keyFits || !CopyExactly(testing::FromHex(JsonString(test, "sig")), signature)) {
        EXPECT_FALSE(valid) << "tcId " << JsonInteger(test, "tcId", 0);
        continue;
      }
      EXPECT_EQ(VerifyEd25519(signature, key, testing::FromHex(JsonString(test, "msg"))), valid)
          << "tcId " << JsonInteger(test, "tcId", 0) << " " << JsonString(test, "comment");
    }
  }
  EXPECT_EQ(checked, 151);
}

TEST(Ed25519, KeysThatWouldAbortTheLibraryAreRefused) {
  // A short or empty key text becomes 32 zero bytes; keys whose top eight bytes are zero
  // make libgcrypt 1.10 abort the process. Each must simply fail.
  std::vector<Ed25519PublicKey> keys(5);
  keys[1][0] = 1;     // the neutral element
  keys[2][0] = 2;
  keys[3][23] = 0xFF;  // just below 2^192
  keys[4][31] = 0x80;  // only the sign bit
  Ed25519Signature signature{};
  signature.fill(0x11);
  signature[63] = 0;
  for (const auto& key : keys) {
    EXPECT_FALSE(VerifyEd25519(signature, key, {}));
    EXPECT_FALSE(VerifyEd25519(signature, key, std::vector<std::uint8_t>{1, 2, 3}));
  }
}

TEST(Ed25519, MalformedKeysAndSignaturesAreRefused) {
  Ed25519Signature signature{};
  signature.fill(0xFF);
  Ed25519PublicKey key{};
  key.fill(0xFF);
  EXPECT_FALSE(VerifyEd25519(signature, key, {}));
  key.fill(0);
  key[0] = 1;  // the neutral element: a small-order key
  EXPECT_FALSE(VerifyEd25519(signature, key, {}));
}

}  // namespace
}  // namespace corvane
