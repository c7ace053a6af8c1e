// One element of the window's UI Automation tree, and the state all elements of a
// window share: the tree snapshot they answer from, guarded by a lock because clients
// may call on any thread. A relayout starts a new generation; elements of an older one,
// and all elements once the window is gone, answer that they are no longer available.
#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "app/AccessibilityWin.h"
#include "app/UiaDeclarationsWin.h"
#include "ui/AccessibleTree.h"

namespace corvane {

struct AutomationShared {
  std::mutex lock;
  HWND window = nullptr;
  bool connected = true;
  AccessibleTree tree;
  int generation = 1;
  UINT dpi = 96;
  int focusNode = -1;
  std::optional<WidgetIdentity> openMenu;  // the menu button whose menu is open
  AutomationWindowAccess access;
  IRawElementProviderSimple* root = nullptr;  // not owned; cleared when disconnected
};

// A new element for `node` of the generation (reference count 1). Node 0 is the root.
IRawElementProviderSimple* MakeAutomationElement(const std::shared_ptr<AutomationShared>& shared, int generation,
                                                 int node);

}  // namespace corvane
