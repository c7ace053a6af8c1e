// ReadTheme against the real registry functions, with HKEY_CURRENT_USER redirected to a
// scratch key for each case.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/win/common/RedirectedCurrentUser.h"
#include "ui/ThemeWin.h"

namespace corvane {
namespace {

constexpr wchar_t kPersonalize[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

enum class Stored { Missing, NoKey, Dword, Text };

void Store(Stored how, DWORD value) {
  if (how == Stored::NoKey) return;
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kPersonalize, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  if (how == Stored::Dword) {
    RegSetValueExW(key, L"AppsUseLightTheme", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  } else if (how == Stored::Text) {
    RegSetValueExW(key, L"AppsUseLightTheme", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"0"), 2 * sizeof(wchar_t));
  }
  RegCloseKey(key);
}

TEST(Theme, DarkOnlyWhenAppsUseLightThemeIsZero) {
  const struct {
    const char* name;
    Stored how;
    DWORD value;
    bool dark;
  } cases[] = {
      {"0", Stored::Dword, 0, true},
      {"1", Stored::Dword, 1, false},
      {"2", Stored::Dword, 2, false},
      {"value missing", Stored::Missing, 0, false},
      {"key missing", Stored::NoKey, 0, false},
      {"text instead of a number", Stored::Text, 0, false},
  };
  for (const auto& c : cases) {
    testing::RedirectedCurrentUser user;
    ASSERT_TRUE(user.Active());
    Store(c.how, c.value);
    EXPECT_EQ(ReadTheme(nullptr), c.dark) << c.name;
  }
}

TEST(Theme, AppliesToAWindowWithoutFailing) {
  testing::RedirectedCurrentUser user;
  ASSERT_TRUE(user.Active());
  Store(Stored::Dword, 0);
  HWND window = CreateWindowExW(0, L"STATIC", L"theme", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(ReadTheme(window));
  DestroyWindow(window);
}

}  // namespace
}  // namespace corvane
