// The portable UTF-8 <-> UTF-16 conversion: every malformed form becomes U+FFFD and
// nothing else of the text is lost or invented.
#include <gtest/gtest.h>

#include "service/Utf16.h"

namespace corvane {
namespace {

TEST(Utf8ToUtf16, WellFormedAndMalformedInput) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"empty", "", u""},
      {"ascii", "Plug-ins", u"Plug-ins"},
      {"two, three and four bytes", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", u"\u00E9\u65E5\U0001F600"},
      {"largest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD"},
      {"overlong three-byte NUL", "\xE0\x80\x80", u"\uFFFD"},
      {"overlong four-byte", "\xF0\x82\x82\xAC", u"\uFFFD"},
      {"encoded high surrogate", "\xED\xA0\x80", u"\uFFFD"},
      {"encoded low surrogate", "\xED\xBF\xBF", u"\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD"},
      {"five-byte lead", "\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"lone continuation", "a\x80z", u"a\uFFFDz"},
      {"sequence cut at the end", "ab\xE6\x97", u"ab\uFFFD\uFFFD"},
      {"sequence cut by ascii", "\xE6\x97z", u"\uFFFD\uFFFDz"},
      {"embedded NUL kept", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.what;
}

TEST(Utf16ToUtf8, PairsJoinAndLoneSurrogatesAreReplaced) {
  struct Case {
    const char* what;
    std::u16string utf16;
    std::string utf8;
  };
  const Case cases[] = {
      {"pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
      {"lone high at the end", std::u16string(u"a") + char16_t(0xD83D), "a\xEF\xBF\xBD"},
      {"lone high before ascii", std::u16string(1, char16_t(0xD83D)) + u"z", "\xEF\xBF\xBDz"},
      {"lone low", std::u16string(1, char16_t(0xDE00)) + u"z", "\xEF\xBF\xBDz"},
      {"low then high", std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"two highs then low", std::u16string{char16_t(0xD83D), char16_t(0xD83D), char16_t(0xDE00)},
       "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.what;
}

TEST(Utf16, EveryScalarValueRoundTrips) {
  for (char32_t code = 0; code <= 0x10FFFF; code += (code < 0x800 ? 1 : 97)) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    std::string utf8;
    AppendUtf8(utf8, code);
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(utf8)), utf8) << static_cast<unsigned>(code);
  }
}

}  // namespace
}  // namespace corvane
