// Turning Windows language tags (de-DE, zh-Hant-TW, pt_BR) into catalogue codes.
// Pure functions: any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The catalogue code a tag stands for, or "" when none. Case and "_" versus "-" do
// not matter and blanks around the tag are ignored; Chinese goes to "zh-hant" for
// traditional script or the regions TW, HK and MO, otherwise to "zh-hans"; any other
// tag is matched by its language part (pt-BR gives "pt", nb-NO gives "").
[[nodiscard]] std::string MatchLanguageTag(std::string_view tag);

// The code of the first tag that matches, or "en" when none does (also for no tags).
[[nodiscard]] std::string ChooseLanguage(const std::vector<std::string>& tags);

}  // namespace corvane
