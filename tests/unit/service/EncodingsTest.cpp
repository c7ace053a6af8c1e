#include <gtest/gtest.h>

#include "service/Encodings.h"

namespace corvane {
namespace {

struct DecodeCase {
  const char* text;
  bool ok;
  std::string bytes;  // expected output when ok
};

TEST(Base64UrlDecode, Table) {
  const DecodeCase cases[] = {
      {"", true, ""},
      {"QQ", true, "A"},
      {"QQ==", true, "A"},
      {"QQ=====", true, "A"},
      {"QUI", true, "AB"},
      {"QUJD", true, "ABC"},
      {"QUJDRA", true, "ABCD"},
      {"-_8", true, "\xFB\xFF"},
      {"QR", true, "A"},  // leftover bits are dropped whatever their value
      {"QUJDR", false, ""},
      {"Q", false, ""},
      {"QU+D", false, ""},
      {"QU/D", false, ""},
      {"Q=Q=", false, ""},
      {"QU D", false, ""},
      {"QUJD\n", false, ""},
  };
  for (const auto& c : cases) {
    Bytes out{1, 2, 3};
    EXPECT_EQ(Base64UrlDecode(c.text, out), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes) << c.text;
    } else {
      EXPECT_TRUE(out.empty()) << c.text;
    }
  }
}

TEST(HexLower, TwoLowerCaseDigitsPerByte) {
  const std::uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff, 0x5c};
  EXPECT_EQ(HexLower(bytes), "000fa0ff5c");
  EXPECT_EQ(HexLower({}), "");
}

}  // namespace
}  // namespace corvane
