// The user's Windows display-language preferences. Any thread.
#pragma once

#include <string>
#include <vector>

namespace corvane {

// The preferred display languages, most preferred first, as UTF-8 tags such as
// "de-DE" (GetUserPreferredUILanguages with MUI_LANGUAGE_NAME). Any failure gives an
// empty list.
[[nodiscard]] std::vector<std::string> PreferredUiLanguages();

// The catalogue code that following Windows gives now: ChooseLanguage over
// PreferredUiLanguages, asked afresh ("en" when nothing matches).
[[nodiscard]] std::string WindowsLanguage();

}  // namespace corvane
