// Checks of the catalogue data that a translator can get wrong: keys listed twice,
// missing or empty translations, placeholders renamed or dropped, product names
// translated, and punctuation that the window's line wrapping or the language's own
// typography gets wrong. (A key missing, added or out of order in a language file
// stops the build: each file checks its keys against the English ones.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "i18n/CatalogueTables.h"
#include "i18n/LanguageCatalogue.h"

namespace corvane {
namespace {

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

// What stands between a word and the punctuation sign at `signAt`, named for
// the failure message.
std::string GapBefore(const std::string& text, std::size_t signAt) {
  const auto endsWith = [&](const char* gap) {
    const std::size_t length = std::strlen(gap);
    return signAt >= length && text.compare(signAt - length, length, gap) == 0;
  };
  if (endsWith(" ")) return "space";
  if (endsWith("\u00A0")) return "no-break space";
  if (endsWith("\u202F")) return "narrow no-break space";
  return "nothing";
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

TEST(CatalogueData, EnglishKeysAreUniqueAndTheEnglishTableHoldsThem) {
  const std::span<const char* const, catalogue::kTextCount> keys = catalogue::kTextsEn;
  ASSERT_FALSE(keys.empty());
  std::set<std::string> seen;
  for (const char* key : keys) {
    ASSERT_NE(key, nullptr);
    EXPECT_NE(key[0], '\0') << "empty key";
    EXPECT_TRUE(seen.insert(key).second) << "key listed twice: " << key;
  }
  EXPECT_EQ(LanguageCatalogue()[kEnglishLanguageIndex].texts.data(), keys.data());
}

TEST(CatalogueData, EveryLanguageTranslatesEveryKeyKeepingPlaceholdersAndNames) {
  for (const CatalogueLanguage& language : LanguageCatalogue()) {
    SCOPED_TRACE(language.code);
    for (std::size_t i = 0; i < catalogue::kTextCount; ++i) {
      const std::string english = catalogue::kTextsEn[i];
      ASSERT_NE(language.texts[i], nullptr) << english;
      const std::string translation = language.texts[i];
      EXPECT_FALSE(translation.empty()) << "empty translation of: " << english;
      EXPECT_EQ(Placeholders(translation), Placeholders(english)) << "placeholders differ in: " << translation;
      for (const std::string productName : {"Tovalin", "Illustrator"}) {
        EXPECT_GE(Occurrences(translation, productName), Occurrences(english, productName))
            << productName << " missing in: " << translation;
      }
    }
  }
}

// French sets : ; ? ! apart from the word before them with a no-break space, so
// the window, which wraps texts itself, never starts a line with the sign; the
// other languages write the sign right after the word.
TEST(CatalogueData, HighPunctuationIsSpacedTheLanguagesWay) {
  for (const CatalogueLanguage& language : LanguageCatalogue()) {
    SCOPED_TRACE(language.code);
    const std::string expectedGap = std::string(language.code) == "fr" ? "no-break space" : "nothing";
    for (const char* translation : language.texts) {
      const std::string text = translation;
      for (std::size_t at = text.find_first_of(":;?!"); at != std::string::npos;
           at = text.find_first_of(":;?!", at + 1)) {
        EXPECT_EQ(GapBefore(text, at), expectedGap) << "before '" << text[at] << "' in: " << text;
      }
    }
  }
}

// The English keys write a dash as " - "; translations use the language's own
// dash or punctuation, its own quotation marks rather than ASCII ones, and close
// every quotation they open.
TEST(CatalogueData, TranslationsUseTheLanguagesDashesAndQuotes) {
  const struct {
    const char* code;
    const char* open;
    const char* close;
  } quotes[] = {
      {"de", "„", "“"}, {"uk", "«", "»"}, {"ja", "「", "」"}, {"zh-hans", "“", "”"}, {"zh-hant", "「", "」"},
  };
  for (const CatalogueLanguage& language : LanguageCatalogue()) {
    if (std::string(language.code) == "en") continue;
    SCOPED_TRACE(language.code);
    for (const char* translation : language.texts) {
      const std::string text = translation;
      EXPECT_EQ(text.find(" - "), std::string::npos) << "hyphen as a dash in: " << text;
      EXPECT_EQ(text.find('"'), std::string::npos) << "ASCII quotation mark in: " << text;
      for (const auto& pairOfQuotes : quotes) {
        if (std::string(language.code) != pairOfQuotes.code) continue;
        EXPECT_EQ(Occurrences(text, pairOfQuotes.open), Occurrences(text, pairOfQuotes.close))
            << "unbalanced quotation in: " << text;
      }
    }
  }
}

TEST(CatalogueData, GapBeforeNamesWhatPrecedesTheSign) {
  EXPECT_EQ(GapBefore("Code : x", 5), "space");
  EXPECT_EQ(GapBefore("Code\u00A0: x", 6), "no-break space");
  EXPECT_EQ(GapBefore("Code\u202F: x", 7), "narrow no-break space");
  EXPECT_EQ(GapBefore("Code: x", 4), "nothing");
  EXPECT_EQ(GapBefore(": x", 0), "nothing");
}

TEST(CatalogueData, PlaceholderExtractionSeesRenamedAndStrayBraces) {
  EXPECT_EQ(Placeholders("Manager {version}"), (std::vector<std::string>{"{version}"}));
  EXPECT_EQ(Placeholders("{last} y {list}"), (std::vector<std::string>{"{last}", "{list}"}));
  EXPECT_EQ(Placeholders("{versión} {{code}"), (std::vector<std::string>{"{code}", "{versión}"}));
  EXPECT_EQ(Placeholders("no { placeholder"), std::vector<std::string>{});
}

}  // namespace
}  // namespace corvane
