#include <gtest/gtest.h>

#include "service/SignedDocument.h"
#include "tools/signing/Signing.h"

namespace corvane {
namespace {

using signing::Base64UrlEncode;

constexpr std::string_view kReleaseType = "tovalin.release";

class SignedDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pair = signing::GenerateKeyPair();
    ASSERT_TRUE(pair.has_value());
    keys_ = *pair;
    auto other = signing::GenerateKeyPair();
    ASSERT_TRUE(other.has_value());
    otherKeys_ = *other;
    trusted_ = {TrustedKey{"r0", otherKeys_.publicKey}, TrustedKey{"r1", keys_.publicKey}};
  }

  std::string Sign(std::string_view payload, const signing::KeyPair* by = nullptr) {
    return signing::SignDocument(by ? *by : keys_, payload).value_or("");
  }

  // Signs an arbitrary payload segment text (already encoded) and joins it.
  std::string SignSegment(const std::string& segment) {
    const auto signature = signing::SignBytes(keys_, AsBytes(segment));
    return segment + "." + Base64UrlEncode(signature.value_or(Ed25519Signature{}));
  }

  SignatureCheck Open(std::string_view text, std::string_view type = kReleaseType) {
    JsonValue payload = JsonValue::Number(3);
    const SignatureCheck check = OpenSignedDocument(text, trusted_, type, payload);
    EXPECT_EQ(check == SignatureCheck::Accept, payload.IsObject()) << text;
    return check;
  }

  signing::KeyPair keys_;
  signing::KeyPair otherKeys_;
  TrustedKeys trusted_;
};

constexpr char kGood[] = R"({"v":1,"typ":"tovalin.release","kid":"r1","version":"1.2.0"})";

TEST_F(SignedDocumentTest, AcceptsACorrectlySignedDocumentAndGivesItsPayload) {
  JsonValue payload;
  ASSERT_EQ(OpenSignedDocument(Sign(kGood), trusted_, kReleaseType, payload), SignatureCheck::Accept);
  EXPECT_EQ(JsonString(payload, "version"), "1.2.0");
}

TEST_F(SignedDocumentTest, FormDefectsAreMalformed) {
  const std::string good = Sign(kGood);
  const std::string payload = good.substr(0, good.find('.'));
  const std::string signature = good.substr(good.find('.') + 1);
  const std::string signature63 = Base64UrlEncode(std::vector<std::uint8_t>(63, 7));
  const std::string signature65 = Base64UrlEncode(std::vector<std::uint8_t>(65, 7));
  const std::string cases[] = {
      "",
      payload + signature,                    // no full stop
      payload + "." + signature + ".x",       // two full stops
      "." + signature,                        // empty payload
      payload + ".",                          // empty signature
      payload + "=." + signature,             // padding on the payload
      payload + ".a" + signature.substr(1, 84),  // signature segment of bad length
      payload + "." + signature63,
      payload + "." + signature65,
      "a+b." + signature,                     // not base64url
  };
  for (const std::string& text : cases) EXPECT_EQ(Open(text), SignatureCheck::Malformed) << text;
}

TEST_F(SignedDocumentTest, PaddingOnTheSignatureSegmentIsTolerated) {
  EXPECT_EQ(Open(Sign(kGood) + "=="), SignatureCheck::Accept);
}

TEST_F(SignedDocumentTest, PayloadContentDecidesTheResult) {
  const struct {
    const char* payload;
    SignatureCheck result;
  } cases[] = {
      {R"([1,2])", SignatureCheck::Malformed},
      {R"({"typ":"tovalin.release","kid":"r1"})", SignatureCheck::Malformed},
      {R"({"v":2,"typ":"tovalin.release","kid":"r1"})", SignatureCheck::Malformed},
      {R"({"v":"1","typ":"tovalin.release","kid":"r1"})", SignatureCheck::Malformed},
      {R"({"v":9e15,"typ":"tovalin.release","kid":"r1"})", SignatureCheck::Malformed},
      {R"({"v":1.5,"typ":"tovalin.release","kid":"r1"})", SignatureCheck::Accept},
      {R"({"v":1,"typ":"tovalin.other","kid":"r1"})", SignatureCheck::WrongType},
      {R"({"v":1,"kid":"r1"})", SignatureCheck::WrongType},
      {R"({"v":1,"typ":"Tovalin.release","kid":"r1"})", SignatureCheck::WrongType},
      {R"({"v":1,"typ":"tovalin.release"})", SignatureCheck::UnknownKeyId},
      {R"({"v":1,"typ":"tovalin.release","kid":""})", SignatureCheck::UnknownKeyId},
      {R"({"v":1,"typ":"tovalin.release","kid":"R1"})", SignatureCheck::UnknownKeyId},
      {R"({"v":1,"typ":"tovalin.release","kid":"r0"})", SignatureCheck::BadSignature},  // known id, other key
      {"{\"v\":1,", SignatureCheck::Malformed},
  };
  for (const auto& c : cases) EXPECT_EQ(Open(Sign(c.payload)), c.result) << c.payload;
}

TEST_F(SignedDocumentTest, TypeAndKeyIdAreJudgedBeforeTheSignature) {
  // A forged signature on a document of another type or an unknown key never reports a bad signature.
  const std::string forgedType = Base64UrlEncode(AsBytes(R"({"v":1,"typ":"x","kid":"r1"})")) + "." +
                                 Base64UrlEncode(std::vector<std::uint8_t>(64, 1));
  const std::string forgedKid = Base64UrlEncode(AsBytes(R"({"v":1,"typ":"tovalin.release","kid":"r9"})")) + "." +
                                Base64UrlEncode(std::vector<std::uint8_t>(64, 1));
  EXPECT_EQ(Open(forgedType), SignatureCheck::WrongType);
  EXPECT_EQ(Open(forgedKid), SignatureCheck::UnknownKeyId);
  EXPECT_EQ(Open(Sign(kGood), "tovalin.manager"), SignatureCheck::WrongType);
}

TEST_F(SignedDocumentTest, AnyChangedPayloadCharacterIsRejected) {
  const std::string good = Sign(kGood);
  const std::size_t stop = good.find('.');
  for (std::size_t i = 0; i < stop; ++i) {
    std::string changed = good;
    changed[i] = changed[i] == 'A' ? 'B' : 'A';
    const SignatureCheck check = Open(changed);
    EXPECT_NE(check, SignatureCheck::Accept) << i;
  }
}

TEST_F(SignedDocumentTest, SignatureCoversThePayloadTextNotItsDecodedBytes) {
  // Two texts that decode to the same bytes ("QQ" and "QR"); a signature over one does not cover the other.
  const std::string segment = Base64UrlEncode(AsBytes(R"({"v":1,"typ":"tovalin.release","kid":"r1"} )"));
  ASSERT_NE(segment.size() % 4, 0u);  // the last character carries spare bits
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string variant = segment;
  variant.back() = kAlphabet[kAlphabet.find(segment.back()) ^ 1];  // flips a spare bit only
  const std::string signedText = SignSegment(segment);
  EXPECT_EQ(Open(signedText), SignatureCheck::Accept);
  EXPECT_EQ(Open(variant + signedText.substr(signedText.find('.'))), SignatureCheck::BadSignature);
}

TEST_F(SignedDocumentTest, ResultTexts) {
  EXPECT_EQ(SignatureCheckText(SignatureCheck::Accept), "accept");
  EXPECT_EQ(SignatureCheckText(SignatureCheck::Malformed), "reject: malformed");
  EXPECT_EQ(SignatureCheckText(SignatureCheck::WrongType), "reject: wrong type");
  EXPECT_EQ(SignatureCheckText(SignatureCheck::UnknownKeyId), "reject: unknown key id");
  EXPECT_EQ(SignatureCheckText(SignatureCheck::BadSignature), "reject: bad signature");
}

TEST(TrustedKeys, KeyTextsShorterThan32BytesAreZeroFilledAndVerifyNothing) {
  const TrustedKeys keys = ParseTrustedKeyList("r1=;r2=AQID;bad;=xyz;r3=mj3FY3fpLC7hWbHg5lCWwa95Xo1RcBgKdAeTJeyeJl0");
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].id, "r1");
  EXPECT_EQ(keys[0].key, Ed25519PublicKey{});
  EXPECT_EQ(keys[1].key[0], 1);
  EXPECT_EQ(keys[1].key[2], 3);
  EXPECT_EQ(keys[1].key[3], 0);
  EXPECT_EQ(keys[2].key[0], 0x9a);
  // A signed document for the empty key: judged "bad signature", and the process survives.
  auto pair = signing::GenerateKeyPair();
  ASSERT_TRUE(pair);
  const auto document =
      signing::SignDocument(*pair, R"({"v":1,"typ":"tovalin.release","kid":"r1"})").value_or("");
  JsonValue payload;
  EXPECT_EQ(OpenSignedDocument(document, keys, "tovalin.release", payload), SignatureCheck::BadSignature);
}

TEST(TrustedKeys, ReleaseKeysOfTheBuildHoldTheR1Key) {
  const TrustedKeys keys = ReleaseTrustedKeys();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front().id, "r1");
  EXPECT_NE(keys.front().key, Ed25519PublicKey{});
}

}  // namespace
}  // namespace corvane
