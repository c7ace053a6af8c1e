/*
 * Checks on the live system that PreferredUiLanguages yields one or more non-empty tags of at
 * least two bytes without NULs, and that IsLanguageCode accepts WindowsLanguage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/LanguageCatalogue.h"
#include "i18n/PreferredLanguagesWin.h"

namespace corvane {
namespace {

TEST(PreferredUiLanguages, GivesTheSystemsTagsAsUtf8) {
  const std::vector<std::string> tags = PreferredUiLanguages();
  ASSERT_FALSE(tags.empty());
  for (const std::string& tag : tags) {
    EXPECT_FALSE(tag.empty());
    EXPECT_EQ(tag.find('\0'), std::string::npos) << tag;
    EXPECT_GE(tag.size(), 2u) << tag;
  }
  EXPECT_TRUE(IsLanguageCode(WindowsLanguage())) << WindowsLanguage();
}

}  // namespace
}  // namespace corvane
