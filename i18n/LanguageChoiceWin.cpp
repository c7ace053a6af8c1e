/*
 * Picks the language at start-up. A stored setting that is exactly a catalogue code wins.
 * Otherwise the Windows display-language match becomes current.
 */
#include "i18n/LanguageChoiceWin.h"

#include "i18n/CurrentLanguage.h"
#include "i18n/LanguageCatalogue.h"
#include "i18n/PreferredLanguagesWin.h"
#include "support/SettingsStoreWin.h"

namespace corvane {

std::string StoredLanguage() {
  std::string stored = ReadLanguage();
  return IsLanguageCode(stored) ? stored : std::string();
}

void ChooseStartLanguage() {
  std::string code = StoredLanguage();
  if (code.empty()) code = WindowsLanguage();
  SetCurrentLanguage(code);
}

}  // namespace corvane
