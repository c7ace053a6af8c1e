#include "i18n/PreferredLanguagesWin.h"

#include <windows.h>

#include <string_view>

#include "i18n/LanguageTags.h"
#include "support/TextConversionWin.h"

namespace corvane {

std::vector<std::string> PreferredUiLanguages() {
  // Asked twice: first for the size, then to fill. If the preferences change in
  // between, the second call fails and the list is empty.
  ULONG count = 0;
  ULONG units = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &units) || units == 0) return {};
  std::vector<wchar_t> buffer(units + 1, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &units)) return {};

  // A list of NUL-terminated tags ended by an empty one; the extra zero unit above
  // keeps the walk inside the buffer even if the system leaves that end out.
  std::vector<std::string> tags;
  const std::wstring_view text(buffer.data(), buffer.size());
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(L'\0', start);
    if (end == start || end == std::wstring_view::npos) break;
    std::string tag = WideToUtf8(text.substr(start, end - start));
    if (!tag.empty()) tags.push_back(std::move(tag));
    start = end + 1;
  }
  return tags;
}

std::string WindowsLanguage() { return ChooseLanguage(PreferredUiLanguages()); }

}  // namespace corvane
