// The virtual keys the page acts on. UI thread.
#pragma once

#include <windows.h>

#include "app/PageInteraction.h"

namespace corvane {

inline PageKey PageKeyOf(WPARAM key) {
  switch (key) {
    case VK_TAB:
      return PageKey::Tab;
    case VK_RETURN:
      return PageKey::Enter;
    case VK_SPACE:
      return PageKey::Space;
    case VK_ESCAPE:
      return PageKey::Escape;
    case VK_UP:
      return PageKey::Up;
    case VK_DOWN:
      return PageKey::Down;
    case VK_PRIOR:
      return PageKey::PageUp;
    case VK_NEXT:
      return PageKey::PageDown;
    case VK_HOME:
      return PageKey::Home;
    case VK_END:
      return PageKey::End;
    default:
      return PageKey::Other;
  }
}

// True for a WM_KEYDOWN the keyboard's auto-repeat sent: the key was already down.
inline bool IsKeyRepeat(LPARAM lParam) { return (lParam & (LPARAM{1} << 30)) != 0; }

}  // namespace corvane
