/*
 * Builds the Language menu's items and maps a chosen command back to a language code. Both walk
 * SupportedLanguageCodes in the same order, so command kFirstLanguageCommand + i stands for the
 * i-th code.
 */
#include "app/LanguageMenu.h"

#include "i18n/LanguageCatalogue.h"
#include "i18n/Translate.h"

namespace corvane {

std::vector<LanguageMenuItem> LanguageMenuItems(const std::string& stored, const std::string& windowsLanguage) {
  std::vector<LanguageMenuItem> items;
  items.push_back({kFollowWindowsCommand,
                   Translate("Same as Windows ({language})", {{"language", NativeLanguageName(windowsLanguage)}}),
                   stored.empty()});
  // Command 0 marks the separator.
  items.push_back({0, std::string(), false});
  const std::vector<std::string> codes = SupportedLanguageCodes();
  for (std::size_t index = 0; index < codes.size(); ++index) {
    // A language is checked only when a choice is stored and equals its code.
    items.push_back({kFirstLanguageCommand + static_cast<int>(index), NativeLanguageName(codes[index]),
                     !stored.empty() && codes[index] == stored});
  }
  return items;
}

std::optional<std::string> LanguageOfCommand(int command) {
  if (command == kFollowWindowsCommand) return std::string();
  const std::vector<std::string> codes = SupportedLanguageCodes();
  const int index = command - kFirstLanguageCommand;
  // Commands below the first language or past the list, such as 0, give nothing.
  if (index < 0 || index >= static_cast<int>(codes.size())) return std::nullopt;
  return codes[static_cast<std::size_t>(index)];
}

}  // namespace corvane
