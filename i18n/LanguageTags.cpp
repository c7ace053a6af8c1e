#include "i18n/LanguageTags.h"

#include "i18n/LanguageCatalogue.h"

namespace corvane {

std::string MatchLanguageTag(std::string_view tag) {
  std::string text(tag);
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '_') c = '-';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const std::size_t first = text.find_first_not_of(' ');
  text.erase(0, first == std::string::npos ? text.size() : first);
  if (text.empty()) return {};
  if (IsLanguageCode(text)) return text;

  // Chinese is told apart by script or region anywhere in the tag, so zh-Hans-HK
  // counts as traditional; any other tag that begins with "zh" is simplified.
  if (text.starts_with("zh")) {
    for (const std::string_view traditional : {"hant", "-tw", "-hk", "-mo"}) {
      if (text.find(traditional) != std::string::npos) return "zh-hant";
    }
    return "zh-hans";
  }
  const std::string_view language = std::string_view(text).substr(0, text.find('-'));
  return IsLanguageCode(language) ? std::string(language) : std::string();
}

std::string ChooseLanguage(const std::vector<std::string>& tags) {
  for (const std::string& tag : tags) {
    std::string code = MatchLanguageTag(tag);
    if (!code.empty()) return code;
  }
  return "en";
}

}  // namespace corvane
