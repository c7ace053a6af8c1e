/*
 * Keeps one UI Automation root provider per window in a locked registry, and keeps the shared
 * snapshot that the window's elements answer from in step with the page. AnswerAutomationRequest
 * creates the entry on the first root-object request and takes the first snapshot.
 * RefreshAutomation rebuilds the snapshot through UpdateSnapshot and turns what changed into
 * structure, live-region, expand/collapse and focus events. DisconnectAutomation removes the entry
 * and marks the shared state disconnected, so every element answers as gone, then drops the root's
 * reference. Lookups copy the entry out, so no work on the shared state happens under the registry
 * lock.
 */
#include "app/AccessibilityWin.h"

#include <oleauto.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "app/AutomationElementWin.h"
#include "app/UiaFunctionsWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

// Copies of an entry share the same state and the same root pointer; copying adds no reference to
// root.
struct WindowAutomation {
  std::shared_ptr<AutomationShared> shared;
  IRawElementProviderSimple* root = nullptr;  // one reference, released on disconnect
};

// Each window's provider; a window may live on any thread, so the map is locked.
std::mutex registryLock;
// A function-local static, so the map exists at first use whatever the static initialisation
// order; every access in this file holds registryLock.
std::map<HWND, WindowAutomation>& Registry() {
  static std::map<HWND, WindowAutomation> registry;
  return registry;
}

// Copies the entry out under the lock so the caller can use it after the lock is released; false
// when the window has no provider yet or was disconnected.
bool Find(HWND window, WindowAutomation& found) {
  const std::lock_guard<std::mutex> guard(registryLock);
  const auto at = Registry().find(window);
  if (at == Registry().end()) return false;
  found = at->second;
  return true;
}

std::string WindowTitle(HWND window) {
  std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  // Sized one past the reported length for the terminating zero, then trimmed to the count
  // actually copied, which is zero on failure and so gives an empty title.
  title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
  return WideToUtf8(title);
}

// Carries what one refresh found from UpdateSnapshot, which runs under the shared lock, to
// RaiseEvents, which runs outside it; -1 means no node, and generation is the one the event
// elements must be made for.
struct RefreshOutcome {
  bool structureChanged = false;
  bool focusChanged = false;
  int generation = 0;
  int focusNode = -1;
  std::vector<int> announced;  // nodes whose text has just appeared
  int collapsedNode = -1;      // a menu button whose menu has closed
  int expandedNode = -1;       // a menu button whose menu has opened
};

// The menu buttons whose state the open menu changed, as nodes of the new tree.
void NoteMenuChange(const std::optional<WidgetIdentity>& was, const std::optional<WidgetIdentity>& now,
                    const AccessibleTree& tree, RefreshOutcome& outcome) {
  // An unchanged menu raises nothing; moving straight from one button's menu to another's reports
  // a collapse for the old button and an expansion for the new one.
  if (was == now) return;
  if (was) outcome.collapsedNode = tree.NodeOfIdentity(*was);
  if (now) outcome.expandedNode = tree.NodeOfIdentity(*now);
}

// Rebuilds the snapshot from the window's page; a different tree starts a new generation.
RefreshOutcome UpdateSnapshot(AutomationShared& shared) {
  // Only the access pointers are copied under the lock; the tree is built without holding it, so
  // clients querying elements are not blocked during the build.
  const AutomationWindowAccess access = [&] {
    const std::lock_guard<std::mutex> guard(shared.lock);
    return shared.access;
  }();
  RefreshOutcome outcome;
  // No page yet: an empty outcome, no events, and the stored snapshot stays as it was.
  if (access.page == nullptr) return outcome;
  AccessibleTree tree = BuildAccessibleTree(*access.page, WindowTitle(shared.window));
  const int focusWidget = access.focus != nullptr ? *access.focus : -1;
  const int focusNode = tree.NodeOfWidget(focusWidget);
  std::optional<WidgetIdentity> openMenu;
  if (access.openMenu != nullptr) openMenu = *access.openMenu;
  const std::lock_guard<std::mutex> guard(shared.lock);
  // The window may have been disconnected while the tree was built; then nothing is stored and no
  // events follow.
  if (!shared.connected) return outcome;
  if (!SameStructure(tree, shared.tree)) {
    // The very first tree replaces an empty snapshot, so it is not reported as a change and
    // announces nothing, but it still bumps the generation from 1 to 2.
    outcome.structureChanged = !shared.tree.nodes.empty();
    if (outcome.structureChanged) outcome.announced = NewAnnouncements(shared.tree, tree);
    ++shared.generation;
  }
  NoteMenuChange(shared.openMenu, openMenu, tree, outcome);
  shared.openMenu = std::move(openMenu);
  // A structure change always re-raises focus, because the old generation's focused element is no
  // longer available even if the same node keeps the focus.
  outcome.focusChanged = focusNode != shared.focusNode || outcome.structureChanged;
  shared.tree = std::move(tree);
  shared.focusNode = focusNode;
  if (access.dpi != nullptr) shared.dpi = *access.dpi;
  outcome.generation = shared.generation;
  outcome.focusNode = focusNode;
  return outcome;
}

// When the runtime lacks the listening check, events are raised rather than skipped.
bool ClientsListen() {
  const UiaFunctions& uia = Uia();
  return uia.clientsAreListening == nullptr || uia.clientsAreListening() != FALSE;
}

// Tells listening clients that a menu button's expanded state changed.
void RaiseExpandedState(const WindowAutomation& automation, int generation, int node, bool expanded) {
  const UiaFunctions& uia = Uia();
  // Node 0 is the root and -1 means no button, so neither raises anything.
  if (node <= 0 || uia.raiseAutomationPropertyChangedEvent == nullptr) return;
  VARIANT before;
  VARIANT after;
  VariantInit(&before);
  VariantInit(&after);
  before.vt = after.vt = VT_I4;
  // Before and after follow the direction of the change: an expansion reports collapsed before and
  // expanded after.
  before.lVal = expanded ? uia::kCollapsed : uia::kExpanded;
  after.lVal = expanded ? uia::kExpanded : uia::kCollapsed;
  // Made for the outcome's generation so that it matches the current tree; the creation reference
  // is released once the event has been raised.
  IRawElementProviderSimple* button = MakeAutomationElement(automation.shared, generation, node);
  uia.raiseAutomationPropertyChangedEvent(button, UIA_ExpandCollapseExpandCollapseStatePropertyId, before, after);
  button->Release();
}

// A result or an error that has just appeared: clients read the element's name out, at
// once or after what they are saying, as its live setting asks.
void RaiseAnnouncements(const WindowAutomation& automation, const RefreshOutcome& outcome) {
  const UiaFunctions& uia = Uia();
  if (uia.raiseAutomationEvent == nullptr) return;
  for (const int node : outcome.announced) {
    IRawElementProviderSimple* text = MakeAutomationElement(automation.shared, outcome.generation, node);
    uia.raiseAutomationEvent(text, uia::kLiveRegionChangedEvent);
    text->Release();
  }
}

void RaiseEvents(const WindowAutomation& automation, const RefreshOutcome& outcome) {
  const UiaFunctions& uia = Uia();
  // The snapshot is already updated by now, so later client queries see the new tree even when no
  // event is raised.
  if (!ClientsListen()) return;
  if (outcome.structureChanged && uia.raiseStructureChangedEvent != nullptr) {
    // The root has no runtime id of its own; the children of the whole page changed.
    int rootId[] = {uia::kAppendRuntimeId, 0, 0};
    // The two zeros stand where GetRuntimeId puts generation and node, with node 0 for the root.
    uia.raiseStructureChangedEvent(automation.root, uia::kChildrenInvalidated, rootId, 3);
  }
  RaiseAnnouncements(automation, outcome);
  RaiseExpandedState(automation, outcome.generation, outcome.collapsedNode, false);
  RaiseExpandedState(automation, outcome.generation, outcome.expandedNode, true);
  // Focus on the root (0) or on nothing (-1) raises no focus event.
  if (outcome.focusChanged && outcome.focusNode > 0 && uia.raiseAutomationEvent != nullptr) {
    IRawElementProviderSimple* focused = MakeAutomationElement(automation.shared, outcome.generation, outcome.focusNode);
    uia.raiseAutomationEvent(focused, uia::kFocusChangedEvent);
    focused->Release();
  }
}

}  // namespace

// Only the root object id is answered, and only when UiaReturnRawElementProvider is present;
// anything else returns nullopt. The first request builds the root element (generation 0, node 0)
// with the registry's reference, stores it unowned in the shared state, takes the first snapshot
// and only then publishes the entry; later requests reuse that root and ignore the access passed
// in.
std::optional<LRESULT> AnswerAutomationRequest(HWND window, WPARAM wParam, LPARAM lParam,
                                               const AutomationWindowAccess& access) {
  const UiaFunctions& uia = Uia();
  if (static_cast<LONG>(lParam) != uia::kRootObjectId || uia.returnRawElementProvider == nullptr) return std::nullopt;
  WindowAutomation automation;
  if (!Find(window, automation)) {
    automation.shared = std::make_shared<AutomationShared>();
    automation.shared->window = window;
    automation.shared->access = access;
    automation.root = MakeAutomationElement(automation.shared, 0, 0);
    automation.shared->root = automation.root;
    UpdateSnapshot(*automation.shared);
    const std::lock_guard<std::mutex> guard(registryLock);
    Registry()[window] = automation;
  }
  return uia.returnRawElementProvider(window, wParam, lParam, automation.root);
}

// A reference is added for the caller, as the declaration promises.
IRawElementProviderSimple* AutomationRootOf(HWND window) {
  WindowAutomation automation;
  if (!Find(window, automation)) return nullptr;
  automation.root->AddRef();
  return automation.root;
}

// Until a client has asked for the root there is no entry, so neither the snapshot nor any event
// is produced.
void RefreshAutomation(HWND window) {
  WindowAutomation automation;
  if (!Find(window, automation)) return;
  RaiseEvents(automation, UpdateSnapshot(*automation.shared));
}

// The entry is erased first so no later lookup finds it; then connected, access and root are
// cleared under the shared lock, after which every element a client still holds answers as
// unavailable and queued calls are dropped.
void DisconnectAutomation(HWND window) {
  WindowAutomation automation;
  {
    const std::lock_guard<std::mutex> guard(registryLock);
    const auto at = Registry().find(window);
    if (at == Registry().end()) return;
    automation = at->second;
    Registry().erase(at);
  }
  {
    const std::lock_guard<std::mutex> guard(automation.shared->lock);
    automation.shared->connected = false;
    automation.shared->access = {};
    automation.shared->root = nullptr;
  }
  const UiaFunctions& uia = Uia();
  if (uia.disconnectProvider != nullptr) uia.disconnectProvider(automation.root);
  // Lets the automation core drop what it keeps for the window.
  if (uia.returnRawElementProvider != nullptr) uia.returnRawElementProvider(window, 0, 0, nullptr);
  // Drops the registry's reference; the element is deleted once clients have released theirs too.
  automation.root->Release();
}

}  // namespace corvane
