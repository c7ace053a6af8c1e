// The text tables of the built-in catalogue. The English texts are the keys
// (catalogue/TextsEn.h). Every other language file writes each key beside its
// translation, in the keys' order, so that a translator reads them side by side; but
// that list of pairs exists only while the file compiles: the file checks its keys
// against the English ones (a missing, added or reordered text stops the build) and
// emits a table of its translations alone. So each English key is in the program
// once, in kTextsEn, and a text's translation sits at the key's position in every
// table. The tables are constant data: nothing changes them, so any thread may read them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "i18n/catalogue/TextsEn.h"

namespace corvane::catalogue {

inline constexpr std::size_t kTextCount = EnglishKeys().size();

// One language's texts, UTF-8, at the positions of their English keys.
using Translations = std::array<const char*, kTextCount>;

// A line of a language file, used only at compile time.
struct TextPair {
  const char* english;      // the key: the English text as the code writes it
  const char* translation;  // the same text in the file's language
};

// The first position whose key is not the English key there, or kTextCount when all
// the keys (up to the shorter of the two lists) are the English ones in their order.
template <std::size_t N>
consteval std::size_t FirstKeyOutOfOrder(const TextPair (&pairs)[N]) {
  constexpr Translations english = EnglishKeys();
  for (std::size_t i = 0; i < N && i < kTextCount; ++i) {
    if (std::string_view(pairs[i].english) != english[i]) return i;
  }
  return N < kTextCount ? N : kTextCount;
}

// The translations of a language file's pairs, in their order.
template <std::size_t N>
consteval Translations TranslationsOf(const TextPair (&pairs)[N]) {
  Translations translations{};
  for (std::size_t i = 0; i < N && i < kTextCount; ++i) translations[i] = pairs[i].translation;
  return translations;
}

extern const Translations kTextsEn;  // the keys themselves
extern const Translations kTextsDe;
extern const Translations kTextsEs;
extern const Translations kTextsFr;
extern const Translations kTextsIt;
extern const Translations kTextsId;
extern const Translations kTextsNl;
extern const Translations kTextsPl;
extern const Translations kTextsPt;
extern const Translations kTextsVi;
extern const Translations kTextsTr;
extern const Translations kTextsUk;
extern const Translations kTextsJa;
extern const Translations kTextsKo;
extern const Translations kTextsZhHans;
extern const Translations kTextsZhHant;

}  // namespace corvane::catalogue
