#include "i18n/Translate.h"

#include "i18n/CatalogueTables.h"
#include "i18n/CurrentLanguage.h"
#include "i18n/LanguageCatalogue.h"

namespace corvane {
namespace {

// Exact comparison of a null-terminated key with a text, byte by byte, without
// measuring the key first: most keys differ in their first bytes. A text holding a
// NUL byte never equals a key.
bool KeyEquals(const char* key, std::string_view text) {
  for (const char c : text) {
    if (*key == '\0' || *key != c) return false;
    ++key;
  }
  return *key == '\0';
}

// The position of `english` among the catalogue's keys, or kTextCount when it is not
// one. A linear scan of a few hundred keys is cheap enough for every layout; no index
// is kept.
std::size_t KeyPosition(std::string_view english) {
  for (std::size_t position = 0; position < catalogue::kTextCount; ++position) {
    if (KeyEquals(catalogue::kTextsEn[position], english)) return position;
  }
  return catalogue::kTextCount;
}

}  // namespace

std::string_view LookUpText(std::string_view english) {
  // The position is read once, so a switch on another thread cannot mix languages
  // within one lookup.
  const std::size_t index = CurrentLanguageIndex();
  if (index == kEnglishLanguageIndex) return english;
  const std::size_t position = KeyPosition(english);
  if (position == catalogue::kTextCount) return english;
  return LanguageCatalogue()[index].texts[position];
}

void FillPlaceholders(std::string& text, const TextParams& params) {
  std::string pattern;
  for (const TextParam& param : params) {
    pattern.assign(1, '{');
    pattern += param.name;
    pattern += '}';
    std::size_t position = 0;
    while (text.size() - position >= pattern.size()) {
      const std::size_t found = text.find(pattern, position);
      if (found == std::string::npos) break;
      text.replace(found, pattern.size(), param.value);
      position = found + param.value.size();
    }
  }
}

std::string Translate(std::string_view english, const TextParams& params) {
  std::string text(LookUpText(english));
  FillPlaceholders(text, params);
  return text;
}

std::string JoinList(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  if (names.size() == 1) return names.front();
  std::string list;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (i > 0) list += ", ";
    list += names[i];
  }
  return Translate("{list} and {last}", {{"list", std::move(list)}, {"last", names.back()}});
}

std::string JoinSentences(std::string_view first, std::string_view second) {
  std::string joined(first);
  const bool fullWidthEnd = first.ends_with("\u3002") || first.ends_with("\uFF01") || first.ends_with("\uFF1F");
  if (!joined.empty() && !second.empty() && !fullWidthEnd) joined += ' ';
  joined += second;
  return joined;
}

}  // namespace corvane
