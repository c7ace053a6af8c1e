#include <gtest/gtest.h>

#include <cstdint>

#include <cstring>

#include "app/InstanceMessage.h"

namespace corvane {
namespace {

std::optional<InstanceRequest> Decode(const std::u16string& text, std::size_t extraBytes = 0) {
  std::string bytes(text.size() * 2 + extraBytes, '\x7F');
  std::memcpy(bytes.data(), text.data(), text.size() * 2);
  return DecodeInstanceMessage(bytes.data(), bytes.size());
}

TEST(InstanceMessage, EncodesOpeningBarAndName) {
  EXPECT_EQ(EncodeInstanceMessage(3, "Illustrator 2025"), u"3|Illustrator 2025");
  EXPECT_EQ(EncodeInstanceMessage(0, ""), u"0|");
  EXPECT_EQ(EncodeInstanceMessage(-1, "Ä"), u"-1|Ä");
}

TEST(InstanceMessage, RoundTripsANameWithNonAsciiCharacters) {
  const auto request = Decode(EncodeInstanceMessage(4, "Illustrator 2025 (Bêta) 日本"));
  ASSERT_TRUE(request);
  EXPECT_EQ(request->opening, 4);
  EXPECT_EQ(request->illustrator, "Illustrator 2025 (Bêta) 日本");
}

TEST(InstanceMessage, DecodingTable) {
  const struct {
    std::u16string text;
    bool decoded;
    std::int32_t opening;
    std::string illustrator;
  } cases[] = {
      {u"3|", true, 3, ""},
      {u"3|Illustrator 2025", true, 3, "Illustrator 2025"},
      {u"3", false, 0, ""},
      {u"no bar at all", false, 0, ""},
      {u"  +4|x", true, 4, "x"},
      {u"-7|", true, -7, ""},
      {u"12abc|x", true, 12, "x"},
      {u"abc|x", true, 0, "x"},
      {u"|x|y", true, 0, "x|y"},
      {std::u16string(u"0|name\0\0", 8), true, 0, "name"},
      // Out of range is clamped as _wtoi does, never wrapped into a small opening number.
      {u"99999999999|", true, INT32_MAX, ""},
      {u"4294967299|x", true, INT32_MAX, "x"},
      {u"-99999999999999999999999|", true, INT32_MIN, ""},
      {u"2147483647|", true, INT32_MAX, ""},
      {u"-2147483648|", true, INT32_MIN, ""},
      {u"2147483648|", true, INT32_MAX, ""},
  };
  for (const auto& c : cases) {
    const auto request = Decode(c.text);
    ASSERT_EQ(request.has_value(), c.decoded) << std::string(c.text.begin(), c.text.end());
    if (!request) continue;
    EXPECT_EQ(request->opening, c.opening);
    EXPECT_EQ(request->illustrator, c.illustrator);
  }
}

TEST(InstanceMessage, OddByteCountDropsTheLastByte) {
  const auto request = Decode(u"3|ab", 1);  // one stray byte after the text
  ASSERT_TRUE(request);
  EXPECT_EQ(request->illustrator, "ab");
}

TEST(InstanceMessage, TooShortOrMissingDataIsRefused) {
  const char16_t bar = u'|';
  EXPECT_FALSE(DecodeInstanceMessage(nullptr, 8));
  EXPECT_FALSE(DecodeInstanceMessage(&bar, 1));
  EXPECT_TRUE(DecodeInstanceMessage(&bar, 2));
}

}  // namespace
}  // namespace corvane
