#include <gtest/gtest.h>

#include "i18n/LanguageTags.h"

namespace corvane {
namespace {

TEST(MatchLanguageTag, WindowsTagsToCatalogueCodes) {
  const struct {
    const char* tag;
    const char* code;
  } cases[] = {
      // Whole codes as they stand, and language parts with a region.
      {"en", "en"},
      {"pt", "pt"},
      {"zh-hans", "zh-hans"},
      {"de-DE", "de"},
      {"pt-BR", "pt"},
      {"pt-PT", "pt"},
      {"en-GB", "en"},
      {"uk-UA", "uk"},
      {"sr-Latn-RS", ""},
      // Chinese by script or region anywhere in the tag.
      {"zh-TW", "zh-hant"},
      {"zh-Hant", "zh-hant"},
      {"zh-Hans-HK", "zh-hant"},
      {"zh-HK", "zh-hant"},
      {"zh_MO", "zh-hant"},
      {"zh-Hant-TW", "zh-hant"},
      {"zh", "zh-hans"},
      {"zh-CN", "zh-hans"},
      {"zh-SG", "zh-hans"},
      {"zh-Hans", "zh-hans"},
      // Case, underscores and blanks around the tag.
      {"  EN_us ", "en"},
      {"DE", "de"},
      {"ZH_TW", "zh-hant"},
      // Not in the catalogue, or nothing there.
      {"nb-NO", ""},
      {"sv-SE", ""},
      {"", ""},
      {"   ", ""},
      {"-DE", ""},
      {"e n", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchLanguageTag(c.tag), c.code) << '"' << c.tag << '"';
  }
}

TEST(ChooseLanguage, FirstTagThatMatchesElseEnglish) {
  const struct {
    std::vector<std::string> tags;
    const char* code;
  } cases[] = {
      {{"nb-NO", "de-DE"}, "de"},
      {{"ja-JP", "de-DE"}, "ja"},
      {{"sv-SE"}, "en"},
      {{}, "en"},
      {{"", "  ", "fr-CA"}, "fr"},
      {{"zh-TW", "zh-CN"}, "zh-hant"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.tags), c.code) << ::testing::PrintToString(c.tags);
  }
}

}  // namespace
}  // namespace corvane
