#include "ui/ThemeWin.h"

#include "ui/GraphicsFunctionsWin.h"

namespace corvane {

namespace {

constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
// DWMWA_USE_IMMERSIVE_DARK_MODE; older SDK headers do not name it.
constexpr DWORD kImmersiveDarkMode = 20;

bool ReadDarkSetting() {
  DWORD value = 1;
  DWORD size = sizeof(value);
  if (RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value,
                   &size) != ERROR_SUCCESS) {
    return false;
  }
  return value == 0;
}

}  // namespace

bool ReadTheme(HWND window) {
  const bool dark = ReadDarkSetting();
  if (window != nullptr) {
    const BOOL useDark = dark ? TRUE : FALSE;
    // Systems before Windows 10 20H1 refuse the attribute; their frame just stays light.
    corvane::DwmSetWindowAttribute(window, kImmersiveDarkMode, &useDark, sizeof(useDark));
  }
  return dark;
}

}  // namespace corvane
