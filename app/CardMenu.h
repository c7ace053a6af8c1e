// The card menu behind a card's "more" button: what it offers for that Illustrator.
// Portable; UI thread.
#pragma once

#include <string>
#include <vector>

#include "ui/ManagerView.h"

namespace corvane {

inline constexpr int kOpenPluginCommand = 100;
inline constexpr int kShowInExplorerCommand = 101;
inline constexpr int kReinstallCommand = 102;
inline constexpr int kRemoveCommand = 103;

struct CardMenuItem {
  int command = 0;  // 0 for the separator
  std::string label;
  bool enabled = true;
};

// The items for `card`, translated. "Open Tovalin" when the plug-in is there and the
// card's own button is not already Open; "Reinstall" when the card offers it; "Show in
// Explorer" when the plug-in file is known; "Remove" last whenever the plug-in is there,
// so the Up key reaches it from a freshly opened menu. An item that may not start now
// (the card says so) is disabled. Empty when the card offers nothing.
std::vector<CardMenuItem> CardMenuItems(const CardView& card);

}  // namespace corvane
