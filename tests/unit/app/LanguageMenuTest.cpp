#include <gtest/gtest.h>

#include <algorithm>

#include "app/LanguageMenu.h"
#include "i18n/CurrentLanguage.h"
#include "i18n/LanguageCatalogue.h"

namespace corvane {
namespace {

int CheckedCount(const std::vector<LanguageMenuItem>& items) {
  return static_cast<int>(std::count_if(items.begin(), items.end(), [](const auto& item) { return item.checked; }));
}

TEST(LanguageMenu, WindowsFirstThenEveryLanguageInItsOwnName) {
  SetCurrentLanguage("de");
  const std::vector<LanguageMenuItem> items = LanguageMenuItems("", "ja");
  SetCurrentLanguage("en");
  ASSERT_EQ(items.size(), 18u);
  EXPECT_EQ(items[0].command, kFollowWindowsCommand);
  EXPECT_NE(items[0].label.find("日本語"), std::string::npos);
  EXPECT_TRUE(items[0].checked);
  EXPECT_EQ(items[1].command, 0);  // separator
  const std::vector<std::string> codes = SupportedLanguageCodes();
  for (std::size_t index = 0; index < codes.size(); ++index) {
    EXPECT_EQ(items[index + 2].command, kFirstLanguageCommand + static_cast<int>(index));
    EXPECT_EQ(items[index + 2].label, NativeLanguageName(codes[index]));  // never translated
  }
  EXPECT_EQ(items[2].label, "English");
  EXPECT_EQ(CheckedCount(items), 1);
}

TEST(LanguageMenu, TheStoredChoiceIsTheOnlyCheckedItem) {
  const struct {
    std::string stored;
    int checkedCommand;
  } cases[] = {{"", 200}, {"en", 201}, {"de", 202}, {"zh-hant", 216}};
  for (const auto& c : cases) {
    const std::vector<LanguageMenuItem> items = LanguageMenuItems(c.stored, "en");
    EXPECT_EQ(CheckedCount(items), 1) << c.stored;
    for (const LanguageMenuItem& item : items) {
      if (item.checked) {
        EXPECT_EQ(item.command, c.checkedCommand) << c.stored;
      }
    }
  }
}

TEST(LanguageMenu, CommandsNameTheirLanguage) {
  EXPECT_EQ(LanguageOfCommand(200), std::string());
  EXPECT_EQ(LanguageOfCommand(201), "en");
  EXPECT_EQ(LanguageOfCommand(213), "ja");
  EXPECT_EQ(LanguageOfCommand(216), "zh-hant");
  for (const int ignored : {0, 199, 217, 100, -1}) EXPECT_FALSE(LanguageOfCommand(ignored).has_value()) << ignored;
}

}  // namespace
}  // namespace corvane
