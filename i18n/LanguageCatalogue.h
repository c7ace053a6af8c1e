// The built-in language catalogue: 16 languages in the order of the Language menu,
// each with its code, its own name and its table of texts (see CatalogueTables.h).
// Built once on first use (safe when several threads ask at once) and never changed:
// any thread may read it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/CatalogueTables.h"

namespace corvane {

struct CatalogueLanguage {
  const char* code;        // ASCII lower case: "en", "de", …, "zh-hans", "zh-hant"
  const char* nativeName;  // the language's own name, UTF-8; never translated
  // The language's texts at the positions of their English keys; for English, the keys.
  std::span<const char* const, catalogue::kTextCount> texts;
};

// The 16 languages; the first is English. The records point into constant data.
const std::vector<CatalogueLanguage>& LanguageCatalogue();

inline constexpr std::size_t kEnglishLanguageIndex = 0;

// The catalogue position of an exact, case-sensitive code, or the catalogue size
// when there is none.
[[nodiscard]] std::size_t LanguageIndex(std::string_view code);

// True when `code` is one of the 16 codes exactly.
[[nodiscard]] bool IsLanguageCode(std::string_view code);

// The 16 codes in catalogue order.
[[nodiscard]] std::vector<std::string> SupportedLanguageCodes();

// The native name of an exact code; empty for anything else.
[[nodiscard]] std::string NativeLanguageName(std::string_view code);

}  // namespace corvane
