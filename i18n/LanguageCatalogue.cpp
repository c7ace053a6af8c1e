/*
 * Holds the 16-record language catalogue, built on first use, and answers questions about codes.
 * Each lookup is an exact, case-sensitive linear scan through LanguageIndex. A missing code is
 * reported as the catalogue size, and the other functions test against that size.
 */
#include "i18n/LanguageCatalogue.h"

namespace corvane {

const std::vector<CatalogueLanguage>& LanguageCatalogue() {
  // A function-local static is initialised exactly once even when two threads get
  // here together. Only this list of 16 records is allocated; the tables stay where
  // the compiler put them.
  static const std::vector<CatalogueLanguage> languages = {
      {"en", "English", catalogue::kTextsEn},
      {"de", "Deutsch", catalogue::kTextsDe},
      {"es", "Español", catalogue::kTextsEs},
      {"fr", "Français", catalogue::kTextsFr},
      {"it", "Italiano", catalogue::kTextsIt},
      {"id", "Bahasa Indonesia", catalogue::kTextsId},
      {"nl", "Nederlands", catalogue::kTextsNl},
      {"pl", "Polski", catalogue::kTextsPl},
      {"pt", "Português", catalogue::kTextsPt},
      {"vi", "Tiếng Việt", catalogue::kTextsVi},
      {"tr", "Türkçe", catalogue::kTextsTr},
      {"uk", "Українська", catalogue::kTextsUk},
      {"ja", "日本語", catalogue::kTextsJa},
      {"ko", "한국어", catalogue::kTextsKo},
      {"zh-hans", "简体中文", catalogue::kTextsZhHans},
      {"zh-hant", "繁體中文", catalogue::kTextsZhHant},
  };
  return languages;
}

// With 16 entries a scan is enough; for example "de" gives 1, while "DE" and "de-DE" give 16.
std::size_t LanguageIndex(std::string_view code) {
  const std::vector<CatalogueLanguage>& languages = LanguageCatalogue();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    if (code == languages[i].code) return i;
  }
  return languages.size();
}

// Any index below the size is a real entry, so this test stands for "found".
bool IsLanguageCode(std::string_view code) { return LanguageIndex(code) < LanguageCatalogue().size(); }

std::vector<std::string> SupportedLanguageCodes() {
  std::vector<std::string> codes;
  for (const CatalogueLanguage& language : LanguageCatalogue()) codes.emplace_back(language.code);
  return codes;
}

std::string NativeLanguageName(std::string_view code) {
  const std::size_t index = LanguageIndex(code);
  // The size sentinel must never be used as an index, so it is checked before reading the record.
  return index < LanguageCatalogue().size() ? LanguageCatalogue()[index].nativeName : "";
}

}  // namespace corvane
