// The process-wide current language. Written only by the UI thread (at start-up and
// when the user picks a language); read by any thread, including workers that compose
// result texts while the UI thread switches. It is "en" until start-up sets it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// The current code, always one of the 16 catalogue codes.
[[nodiscard]] std::string CurrentLanguage();

// Makes `code` current if it is one of the 16 codes exactly (case-sensitive);
// anything else makes "en" current.
void SetCurrentLanguage(std::string_view code);

// The catalogue position of the current language (see LanguageCatalogue).
[[nodiscard]] std::size_t CurrentLanguageIndex();

}  // namespace corvane
