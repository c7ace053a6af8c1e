/*
 * Checks that Utf8ToWide and WideToUtf8 turn each listed pair into each other, including empty
 * text, a surrogate pair and an embedded null kept by explicit lengths.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TextConversionWin.h"

namespace corvane {
namespace {

TEST(TextConversion, BothDirections) {
  const struct {
    std::string utf8;
    std::wstring utf16;
  } cases[] = {
      {"", L""},
      {"Tovalin", L"Tovalin"},
      {"Tiếng Việt", L"Ti\x1EBFng Vi\x1EC7t"},
      {"繁體中文", L"\x7E41\x9AD4\x4E2D\x6587"},
      {"\xF0\x9F\x98\x80", L"\xD83D\xDE00"},  // outside the basic plane: a surrogate pair
      {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToWide(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(WideToUtf8(c.utf16), c.utf8) << c.utf8;
  }
}

TEST(TextConversion, InvalidInputBecomesReplacementCharacters) {
  // Only the bad unit is replaced; the preceding "a" comes through unchanged in both directions.
  EXPECT_EQ(Utf8ToWide("a\xFF"), L"a\xFFFD");
  EXPECT_EQ(WideToUtf8(L"a\xD800"), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace corvane
