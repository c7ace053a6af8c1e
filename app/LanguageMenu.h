// The items of the Language menu: following Windows first, then every catalogue
// language in its own name, the stored choice checked. Portable; UI thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvane {

inline constexpr int kFollowWindowsCommand = 200;
inline constexpr int kFirstLanguageCommand = 201;

struct LanguageMenuItem {
  int command = 0;  // 0 for the separator
  std::string label;
  bool checked = false;
};

// `stored` is the stored choice ("" when following Windows); `windowsLanguage` the code
// that following Windows would give now.
std::vector<LanguageMenuItem> LanguageMenuItems(const std::string& stored, const std::string& windowsLanguage);

// The language code a chosen command stands for ("" for following Windows); nothing for
// a dismissed menu or an unknown command.
std::optional<std::string> LanguageOfCommand(int command);

}  // namespace corvane
