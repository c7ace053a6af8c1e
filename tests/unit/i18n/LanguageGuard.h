// Tests that switch the process-wide current language put "en" back when they end,
// so that no other test depends on the order in which tests run.
#pragma once

#include <string_view>

#include "i18n/CurrentLanguage.h"

namespace corvane::testing {

class LanguageGuard {
 public:
  explicit LanguageGuard(std::string_view code) { SetCurrentLanguage(code); }
  ~LanguageGuard() { SetCurrentLanguage("en"); }
  LanguageGuard(const LanguageGuard&) = delete;
  LanguageGuard& operator=(const LanguageGuard&) = delete;
};

}  // namespace corvane::testing
