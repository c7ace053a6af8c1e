// The English table at run time: the keys of TextsEn.h, emitted here only.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {

constinit const Translations kTextsEn = EnglishKeys();

}  // namespace corvane::catalogue
