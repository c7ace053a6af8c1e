// The two lists kept in the settings, written through the real settings store with
// HKEY_CURRENT_USER redirected to a scratch key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "illustrator/SettingsListsWin.h"
#include "support/SettingsStoreWin.h"
#include "tests/win/common/RedirectedCurrentUser.h"
#include "tests/win/illustrator/ScratchFolder.h"

namespace corvane {
namespace {

TEST(AddIllustratorFolder, AddsAFolderWithIllustratorOnce) {
  const testing::RedirectedCurrentUser settings;
  ASSERT_TRUE(settings.Active());
  testing::ScratchFolder scratch;
  const std::wstring apps = scratch / L"Apps\\AI";
  ASSERT_TRUE(testing::MakeInstallation(CORVANE_FIXTURE_AI_2025, apps));
  ASSERT_TRUE(testing::MakeFolder(scratch / L"Empty\\Support Files\\Contents\\Windows\\Illustrator.exe"));
  WriteMultiString(kIllustratorFoldersValue, {L"D:\\Earlier"});

  EXPECT_TRUE(AddIllustratorFolder(apps + L"\\/"));
  const std::vector<std::wstring> stored = {L"D:\\Earlier", apps};  // trailing separators removed
  EXPECT_EQ(ReadMultiString(kIllustratorFoldersValue), stored);

  // Already there, spelled otherwise: true, and the list stays as it was.
  std::wstring otherCase = apps;
  for (wchar_t& c : otherCase) c = c == L'\\' ? L'/' : static_cast<wchar_t>(towupper(c));
  EXPECT_TRUE(AddIllustratorFolder(otherCase + L"\\"));
  EXPECT_EQ(ReadMultiString(kIllustratorFoldersValue), stored);

  // No program file (a folder of that name is not one), or nothing chosen: false.
  EXPECT_FALSE(AddIllustratorFolder(scratch / L"Empty"));
  EXPECT_FALSE(AddIllustratorFolder(scratch.Path()));
  EXPECT_FALSE(AddIllustratorFolder(L""));
  EXPECT_EQ(ReadMultiString(kIllustratorFoldersValue), stored);
  EXPECT_EQ(NoIllustratorInFolderText(), "That folder has no Adobe Illustrator in it.");
}

TEST(RememberExpected, AppendsNewNamesOnly) {
  const testing::RedirectedCurrentUser settings;
  ASSERT_TRUE(settings.Active());
  RememberExpected({"Illustrator 2024"});
  RememberExpected({"Illustrator 2025", "Illustrator 2024", "illustrator 2025", "Illustrator 2025", ""});
  RememberExpected({});  // names are never removed
  EXPECT_EQ(ReadMultiString(kExpectedIllustratorsValue),
            (std::vector<std::wstring>{L"Illustrator 2024", L"Illustrator 2025", L"illustrator 2025"}));
}

}  // namespace
}  // namespace corvane
