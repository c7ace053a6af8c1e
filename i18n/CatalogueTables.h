// The text tables of the built-in catalogue: one constant array per language, each a
// list of (English key, translation) pairs ended by a pair whose key is null.
// Every table lists the same keys in the same order; the English table's
// translations equal their keys. The tables are constant data: nothing changes them
// and they are never copied, so any thread may read them.
#pragma once

namespace corvane::catalogue {

struct TextPair {
  const char* english;      // the key: the English text as the code writes it, UTF-8
  const char* translation;  // the same text in the table's language, UTF-8
};

extern const TextPair kTextsEn[];
extern const TextPair kTextsDe[];
extern const TextPair kTextsEs[];
extern const TextPair kTextsFr[];
extern const TextPair kTextsIt[];
extern const TextPair kTextsId[];
extern const TextPair kTextsNl[];
extern const TextPair kTextsPl[];
extern const TextPair kTextsPt[];
extern const TextPair kTextsVi[];
extern const TextPair kTextsTr[];
extern const TextPair kTextsUk[];
extern const TextPair kTextsJa[];
extern const TextPair kTextsKo[];
extern const TextPair kTextsZhHans[];
extern const TextPair kTextsZhHant[];

}  // namespace corvane::catalogue
