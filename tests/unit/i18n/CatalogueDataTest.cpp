// Checks of the catalogue data that a translator can get wrong: keys out of step
// with the English table, missing or empty translations, placeholders renamed or
// dropped, product names translated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "i18n/LanguageCatalogue.h"

namespace corvane {
namespace {

std::vector<const catalogue::TextPair*> Entries(const catalogue::TextPair* texts) {
  std::vector<const catalogue::TextPair*> entries;
  for (const catalogue::TextPair* pair = texts; pair->english != nullptr; ++pair) entries.push_back(pair);
  return entries;
}

// Every "{...}" without braces inside, sorted: a renamed, dropped or doubled
// placeholder changes this list.
std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> found;
  std::size_t open = text.find('{');
  while (open != std::string::npos) {
    const std::size_t close = text.find_first_of("{}", open + 1);
    if (close == std::string::npos) break;
    if (text[close] == '}') found.push_back(text.substr(open, close - open + 1));
    open = text.find('{', text[close] == '}' ? close + 1 : close);
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::size_t Occurrences(const std::string& text, const std::string& word) {
  std::size_t count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++count;
  return count;
}

TEST(CatalogueData, SixteenLanguagesInMenuOrderWithTheirOwnNames) {
  const struct {
    const char* code;
    const char* nativeName;
  } expected[] = {
      {"en", "English"},    {"de", "Deutsch"},         {"es", "Español"},    {"fr", "Français"},
      {"it", "Italiano"},   {"id", "Bahasa Indonesia"}, {"nl", "Nederlands"}, {"pl", "Polski"},
      {"pt", "Português"},  {"vi", "Tiếng Việt"},       {"tr", "Türkçe"},     {"uk", "Українська"},
      {"ja", "日本語"},     {"ko", "한국어"},           {"zh-hans", "简体中文"}, {"zh-hant", "繁體中文"},
  };
  const std::vector<CatalogueLanguage>& languages = LanguageCatalogue();
  ASSERT_EQ(languages.size(), std::size(expected));
  std::vector<std::string> codes;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    EXPECT_STREQ(languages[i].code, expected[i].code) << i;
    EXPECT_STREQ(languages[i].nativeName, expected[i].nativeName) << i;
    EXPECT_EQ(NativeLanguageName(expected[i].code), expected[i].nativeName);
    codes.emplace_back(expected[i].code);
  }
  EXPECT_EQ(SupportedLanguageCodes(), codes);
}

TEST(CatalogueData, NativeNameOnlyForExactCodes) {
  for (const char* code : {"", "EN", "de-DE", "zh", "zh-Hant", " en", "nb"}) {
    EXPECT_EQ(NativeLanguageName(code), "") << code;
    EXPECT_FALSE(IsLanguageCode(code)) << code;
  }
}

TEST(CatalogueData, EnglishKeysAreUniqueAndTranslateToThemselves) {
  const std::vector<const catalogue::TextPair*> english = Entries(LanguageCatalogue().front().texts);
  ASSERT_FALSE(english.empty());
  std::set<std::string> seen;
  for (const catalogue::TextPair* pair : english) {
    EXPECT_TRUE(seen.insert(pair->english).second) << "key listed twice: " << pair->english;
    ASSERT_NE(pair->translation, nullptr) << pair->english;
    EXPECT_STREQ(pair->translation, pair->english);
  }
}

TEST(CatalogueData, EveryLanguageTranslatesEveryKeyInTheSameOrder) {
  const std::vector<const catalogue::TextPair*> english = Entries(LanguageCatalogue().front().texts);
  for (const CatalogueLanguage& language : LanguageCatalogue()) {
    SCOPED_TRACE(language.code);
    const std::vector<const catalogue::TextPair*> entries = Entries(language.texts);
    EXPECT_EQ(entries.size(), english.size());
    for (std::size_t i = 0; i < std::min(entries.size(), english.size()); ++i) {
      const catalogue::TextPair& pair = *entries[i];
      ASSERT_STREQ(pair.english, english[i]->english) << "at position " << i;
      ASSERT_NE(pair.translation, nullptr) << pair.english;
      EXPECT_NE(pair.translation[0], '\0') << "empty translation of: " << pair.english;
      EXPECT_EQ(Placeholders(pair.translation), Placeholders(pair.english))
          << "placeholders differ in: " << pair.translation;
      for (const std::string productName : {"Tovalin", "Illustrator"}) {
        EXPECT_GE(Occurrences(pair.translation, productName), Occurrences(pair.english, productName))
            << productName << " missing in: " << pair.translation;
      }
    }
  }
}

TEST(CatalogueData, PlaceholderExtractionSeesRenamedAndStrayBraces) {
  EXPECT_EQ(Placeholders("Manager {version}"), (std::vector<std::string>{"{version}"}));
  EXPECT_EQ(Placeholders("{last} y {list}"), (std::vector<std::string>{"{last}", "{list}"}));
  EXPECT_EQ(Placeholders("{versión} {{code}"), (std::vector<std::string>{"{code}", "{versión}"}));
  EXPECT_EQ(Placeholders("no { placeholder"), std::vector<std::string>{});
}

}  // namespace
}  // namespace corvane
