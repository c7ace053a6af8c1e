/*
 * Implements each element of a window's UI Automation tree as one reference-counted COM object
 * that serves the simple and fragment provider interfaces, the fragment-root interface for node 0,
 * and whichever invoke, toggle and expand/collapse patterns its role allows. An element holds only
 * the shared state, its generation and its node index. Every query locks the shared state, checks
 * through Available that the element still belongs to the current snapshot, copies what it needs
 * into a NodeView and answers outside the lock. Navigation, hit testing and focus lookups make new
 * elements for the current generation. Actions are posted to the UI thread through the window's
 * post callback and dropped if the tree changed or the window disconnected first.
 */
#include "app/AutomationElementWin.h"

#include <oleauto.h>

#include <atomic>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "app/UiaFunctionsWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

// MenuButton shares the button control type and is told apart by its expand/collapse pattern;
// Group, None and any value outside the switch read as a group.
CONTROLTYPEID ControlTypeOf(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::Window: return uia::kWindowControl;
    case AccessibleRole::Button: return uia::kButtonControl;
    case AccessibleRole::CheckBox: return uia::kCheckBoxControl;
    case AccessibleRole::Text: return uia::kTextControl;
    case AccessibleRole::Link: return uia::kHyperlinkControl;
    case AccessibleRole::List: return uia::kListControl;
    case AccessibleRole::ListItem: return uia::kListItemControl;
    // A button that opens a menu: a button that expands and collapses.
    case AccessibleRole::MenuButton: return uia::kButtonControl;
    case AccessibleRole::Busy: return uia::kProgressBarControl;
    case AccessibleRole::Group:
    case AccessibleRole::None: return uia::kGroupControl;
  }
  return uia::kGroupControl;
}

// The roles that take the invoke pattern; a menu button invokes by opening its menu, as a click
// does.
bool Invokable(AccessibleRole role) {
  return role == AccessibleRole::Button || role == AccessibleRole::Link || role == AccessibleRole::MenuButton;
}

bool Expandable(AccessibleRole role) { return role == AccessibleRole::MenuButton; }

// Off and any value outside the switch map to off, and GetPropertyValue leaves the property empty
// for Off.
int LiveSettingOf(AccessibleLive live) {
  switch (live) {
    case AccessibleLive::Polite: return uia::kLivePolite;
    case AccessibleLive::Assertive: return uia::kLiveAssertive;
    case AccessibleLive::Off: break;
  }
  return uia::kLiveOff;
}

// The BSTR is owned by the VARIANT, which the caller frees.
void SetText(VARIANT* value, const std::string& text) {
  value->vt = VT_BSTR;
  value->bstrVal = SysAllocString(Utf8ToWide(text).c_str());
}

void SetBool(VARIANT* value, bool on) {
  value->vt = VT_BOOL;
  value->boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
}

// What one call needs of the shared state, copied under the lock.
struct NodeView {
  // A copy, so one answer stays consistent even if a refresh replaces the tree while it is being
  // formed.
  AccessibleNode node;
  HWND window = nullptr;
  // 96 is the DPI at which DIPs and pixels coincide.
  UINT dpi = 96;
  bool focused = false;
  bool expanded = false;  // a menu button whose menu is open
  // A popup menu is open or a modal dialog disables the window: what lies behind it
  // must not act.
  bool blocked = false;
};

// COM interfaces have no virtual destructor: the element deletes itself on its last Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class AutomationElement final : public IRawElementProviderSimple,
                                public IRawElementProviderFragment,
                                public IRawElementProviderFragmentRoot,
                                public IInvokeProvider,
                                public IToggleProvider,
                                public IExpandCollapseProvider {
 public:
  // role_ is fixed here; an element that is already unavailable gets no role and so offers none of
  // the patterns. The reference count starts at 1 for the creator.
  AutomationElement(std::shared_ptr<AutomationShared> shared, int generation, int node)
      : shared_(std::move(shared)), generation_(generation), node_(node), role_(RoleNow()) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // IUnknown resolves to the IRawElementProviderSimple base, so every IUnknown query yields the
    // same pointer, as COM identity requires. The pattern interfaces follow role_, not the current
    // tree.
    if (id == __uuidof(IUnknown) || id == __uuidof(IRawElementProviderSimple)) {
      *object = static_cast<IRawElementProviderSimple*>(this);
    } else if (id == __uuidof(IRawElementProviderFragment)) {
      *object = static_cast<IRawElementProviderFragment*>(this);
    } else if (id == __uuidof(IRawElementProviderFragmentRoot) && node_ == 0) {
      *object = static_cast<IRawElementProviderFragmentRoot*>(this);
    } else if (id == __uuidof(IInvokeProvider) && HasRole(Invokable)) {
      *object = static_cast<IInvokeProvider*>(this);
    } else if (id == __uuidof(IToggleProvider) && HasRole(IsCheckBox)) {
      *object = static_cast<IToggleProvider*>(this);
    } else if (id == __uuidof(IExpandCollapseProvider) && HasRole(Expandable)) {
      *object = static_cast<IExpandCollapseProvider*>(this);
    } else {
      return E_NOINTERFACE;
    }
    // Every interface handed out counts against the one shared reference count.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The decremented value is used rather than a second read, so only one thread can see zero and
    // delete.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IRawElementProviderSimple
  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
    if (options == nullptr) return E_POINTER;
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
  }
  // Unlike QueryInterface, this checks the role in the current snapshot. An unsupported pattern
  // returns S_OK with a null provider, which tells the client the pattern is absent; an
  // unavailable element fails instead.
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID pattern, IUnknown** provider) override {
    if (provider == nullptr) return E_POINTER;
    *provider = nullptr;
    NodeView view;
    if (!Read(view)) return uia::kElementNotAvailable;
    if (pattern == UIA_InvokePatternId && Invokable(view.node.role)) {
      *provider = static_cast<IInvokeProvider*>(this);
    } else if (pattern == UIA_TogglePatternId && view.node.role == AccessibleRole::CheckBox) {
      *provider = static_cast<IToggleProvider*>(this);
    } else if (pattern == UIA_ExpandCollapsePatternId && Expandable(view.node.role)) {
      *provider = static_cast<IExpandCollapseProvider*>(this);
    }
    if (*provider != nullptr) AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override {
    if (value == nullptr) return E_POINTER;
    // Initialised first, so any property not handled, or not applicable to this node, comes back
    // as VT_EMPTY.
    VariantInit(value);
    NodeView view;
    if (!Read(view)) return uia::kElementNotAvailable;
    switch (property) {
      case UIA_ControlTypePropertyId:
        value->vt = VT_I4;
        value->lVal = ControlTypeOf(view.node.role);
        break;
      case UIA_NamePropertyId:
        SetText(value, view.node.name);
        break;
      case UIA_HelpTextPropertyId:
        // Empty help text stays VT_EMPTY rather than becoming an empty string.
        if (!view.node.helpText.empty()) SetText(value, view.node.helpText);
        break;
      case UIA_LiveSettingPropertyId:
        if (view.node.live != AccessibleLive::Off) {
          value->vt = VT_I4;
          value->lVal = LiveSettingOf(view.node.live);
        }
        break;
      case UIA_ExpandCollapseExpandCollapseStatePropertyId:
        if (Expandable(view.node.role)) {
          value->vt = VT_I4;
          value->lVal = view.expanded ? uia::kExpanded : uia::kCollapsed;
        }
        break;
      case UIA_IsEnabledPropertyId:
        SetBool(value, view.node.enabled);
        break;
      case UIA_IsKeyboardFocusablePropertyId:
        SetBool(value, view.node.focusable);
        break;
      case UIA_HasKeyboardFocusPropertyId:
        SetBool(value, view.focused);
        break;
      case UIA_AutomationIdPropertyId:
        // The id derives from the widget index, e.g. widget 7 gives "item-7"; nodes without a
        // widget (index below 0) have none.
        if (view.node.widget >= 0) {
          value->vt = VT_BSTR;
          value->bstrVal = SysAllocString((L"item-" + std::to_wstring(view.node.widget)).c_str());
        }
        break;
      default:
        break;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
    if (host == nullptr) return E_POINTER;
    *host = nullptr;
    NodeView view;
    if (!Read(view)) return uia::kElementNotAvailable;
    // Only the root has a host provider, the one for the window handle; other nodes, and runtimes
    // without UiaHostProviderFromHwnd, answer null with S_OK.
    if (node_ != 0 || Uia().hostProviderFromHwnd == nullptr) return S_OK;
    return Uia().hostProviderFromHwnd(view.window, host);
  }

  // IRawElementProviderFragment
  HRESULT STDMETHODCALLTYPE Navigate(NavigateDirection direction, IRawElementProviderFragment** found) override {
    if (found == nullptr) return E_POINTER;
    *found = nullptr;
    // The link is read under the lock and the element is made after releasing it, because making
    // an element locks the shared state again through RoleNow and std::mutex is not recursive. -1
    // (the root's parent, no sibling or child, or an unhandled direction) yields null with S_OK.
    int target = -1;
    int generation = 0;
    {
      const std::lock_guard<std::mutex> guard(shared_->lock);
      if (!Available()) return uia::kElementNotAvailable;
      // The current generation is used, not this element's own, which for the root is 0.
      generation = shared_->generation;
      const AccessibleTree& tree = shared_->tree;
      const AccessibleNode& node = tree.nodes[static_cast<std::size_t>(node_)];
      switch (direction) {
        case NavigateDirection_Parent: target = node.parent; break;
        case NavigateDirection_NextSibling: target = tree.NextSibling(node_); break;
        case NavigateDirection_PreviousSibling: target = tree.PreviousSibling(node_); break;
        case NavigateDirection_FirstChild: target = node.children.empty() ? -1 : node.children.front(); break;
        case NavigateDirection_LastChild: target = node.children.empty() ? -1 : node.children.back(); break;
      }
    }
    if (target >= 0) *found = Fragment(target, generation);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY** id) override {
    if (id == nullptr) return E_POINTER;
    *id = nullptr;
    NodeView view;
    if (!Read(view)) return uia::kElementNotAvailable;
    if (node_ == 0) return S_OK;  // the window's host provider gives the root its id
    // The same node index in a new generation gets a new id: node 5 of generation 3 gives
    // {kAppendRuntimeId, 3, 5}.
    const LONG parts[] = {uia::kAppendRuntimeId, generation_, node_};
    *id = SafeArrayCreateVector(VT_I4, 0, 3);
    if (*id == nullptr) return E_OUTOFMEMORY;
    for (LONG index = 0; index < 3; ++index) SafeArrayPutElement(*id, &index, const_cast<LONG*>(&parts[index]));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_BoundingRectangle(UiaRect* rect) override {
    if (rect == nullptr) return E_POINTER;
    *rect = {};
    NodeView view;
    if (!Read(view)) return uia::kElementNotAvailable;
    POINT origin{0, 0};
    ClientToScreen(view.window, &origin);
    const double scale = static_cast<double>(view.dpi) / 96.0;
    const WidgetRect& dips = view.node.rect;
    // Node rectangles are client-area DIPs; they are scaled by dpi/96 and offset by the client
    // origin. Sizes come from rounded edges, so adjacent nodes meet exactly: at 144 DPI (scale
    // 1.5) a span from 10 to 21 DIPs gives edges 15 and 32 (31.5 rounded up) and width 17.
    rect->left = origin.x + std::round(dips.left * scale);
    rect->top = origin.y + std::round(dips.top * scale);
    rect->width = std::round(dips.right * scale) - std::round(dips.left * scale);
    rect->height = std::round(dips.bottom * scale) - std::round(dips.top * scale);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetEmbeddedFragmentRoots(SAFEARRAY** roots) override {
    if (roots == nullptr) return E_POINTER;
    *roots = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetFocus() override {
    NodeView view;
    if (!Read(view)) return uia::kElementNotAvailable;
    // A focus request on the root succeeds without acting; otherwise the focus moves later, on the
    // UI thread, after this call has returned.
    if (node_ == 0) return S_OK;
    if (!view.node.focusable) return uia::kElementNotEnabled;
    RunOnWindow(view.node.identity, &AutomationWindowAccess::setFocus);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_FragmentRoot(IRawElementProviderFragmentRoot** root) override {
    if (root == nullptr) return E_POINTER;
    *root = nullptr;
    const std::lock_guard<std::mutex> guard(shared_->lock);
    // Root QueryInterface for this interface takes no lock, so calling it while the shared lock is
    // held cannot deadlock.
    if (!Available() || shared_->root == nullptr) return uia::kElementNotAvailable;
    return shared_->root->QueryInterface(__uuidof(IRawElementProviderFragmentRoot), reinterpret_cast<void**>(root));
  }

  // IRawElementProviderFragmentRoot
  HRESULT STDMETHODCALLTYPE ElementProviderFromPoint(double x, double y, IRawElementProviderFragment** found) override {
    if (found == nullptr) return E_POINTER;
    *found = nullptr;
    int target = 0;
    int generation = 0;
    {
      const std::lock_guard<std::mutex> guard(shared_->lock);
      if (!Available()) return uia::kElementNotAvailable;
      generation = shared_->generation;
      POINT origin{0, 0};
      ClientToScreen(shared_->window, &origin);
      const double scale = static_cast<double>(shared_->dpi) / 96.0;
      // The inverse of get_BoundingRectangle: screen pixels back to client DIPs. At 120 DPI (scale
      // 1.25) with the client origin at x=100, screen x 150 gives 40 DIPs.
      target = DeepestAt(static_cast<float>((x - origin.x) / scale), static_cast<float>((y - origin.y) / scale));
    }
    *found = Fragment(target, generation);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetFocus(IRawElementProviderFragment** found) override {
    if (found == nullptr) return E_POINTER;
    *found = nullptr;
    int focus = -1;
    int generation = 0;
    {
      const std::lock_guard<std::mutex> guard(shared_->lock);
      if (!Available()) return uia::kElementNotAvailable;
      focus = shared_->focusNode;
      generation = shared_->generation;
    }
    // Focus on nothing or on the root yields null with S_OK.
    if (focus > 0) *found = Fragment(focus, generation);
    return S_OK;
  }

  // IInvokeProvider
  HRESULT STDMETHODCALLTYPE Invoke() override { return Activate(Invokable); }
  // IToggleProvider
  HRESULT STDMETHODCALLTYPE Toggle() override { return Activate(IsCheckBox); }
  HRESULT STDMETHODCALLTYPE get_ToggleState(int* state) override {
    if (state == nullptr) return E_POINTER;
    NodeView view;
    if (!Read(view)) return uia::kElementNotAvailable;
    *state = view.node.checked ? uia::kToggleOn : uia::kToggleOff;
    return S_OK;
  }

  // IExpandCollapseProvider: a menu button expands by opening its menu, as a click
  // does, and collapses by closing it.
  HRESULT STDMETHODCALLTYPE Expand() override {
    NodeView view;
    if (!Read(view)) return uia::kElementNotAvailable;
    // An already expanded button succeeds without being activated again.
    if (view.expanded) return S_OK;
    // Through Activate, so a disabled button fails as not enabled, as does any button while some
    // other menu is open, since every open menu blocks.
    return Activate(Expandable);
  }
  HRESULT STDMETHODCALLTYPE Collapse() override {
    NodeView view;
    if (!Read(view)) return uia::kElementNotAvailable;
    if (!Expandable(view.node.role)) return E_NOTIMPL;
    // Closing goes through closeMenu rather than invoke and ignores blocked, because the open menu
    // is what blocks; a collapsed button succeeds without acting.
    if (view.expanded) RunOnWindow([](const AutomationWindowAccess& access) {
      if (access.closeMenu) access.closeMenu();
    });
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ExpandCollapseState(int* state) override {
    if (state == nullptr) return E_POINTER;
    NodeView view;
    if (!Read(view)) return uia::kElementNotAvailable;
    *state = view.expanded ? uia::kExpanded : uia::kCollapsed;
    return S_OK;
  }

 private:
  // Private, so the last Release is the only way the object is destroyed.
  ~AutomationElement() = default;

  static bool IsCheckBox(AccessibleRole role) { return role == AccessibleRole::CheckBox; }

  // Under the lock: whether this element still stands for a node of the current tree.
  bool Available() const {
    // The root stays available across generations; any other node is available only in the
    // generation it was made for.
    if (!shared_->connected || node_ >= static_cast<int>(shared_->tree.nodes.size())) return false;
    return node_ == 0 || generation_ == shared_->generation;
  }

  bool Read(NodeView& view) const {
    const std::lock_guard<std::mutex> guard(shared_->lock);
    if (!Available()) return false;
    view.node = shared_->tree.nodes[static_cast<std::size_t>(node_)];
    view.window = shared_->window;
    view.dpi = shared_->dpi;
    view.focused = node_ != 0 && node_ == shared_->focusNode;
    // Expanded only when the open menu names this node's identity and the node is backed by a
    // widget.
    view.expanded = shared_->openMenu.has_value() && *shared_->openMenu == view.node.identity && view.node.widget >= 0;
    // Any open menu blocks every element, its own menu button included; IsWindowEnabled catches a
    // modal dialog disabling the window.
    view.blocked = shared_->openMenu.has_value() || IsWindowEnabled(shared_->window) == FALSE;
    return true;
  }

  // The node's role when the element was made. Its interfaces follow that role for the
  // element's whole life, as COM requires of QueryInterface: an element of an old page
  // still hands out its pattern, whose calls then report the element as not available.
  std::optional<AccessibleRole> RoleNow() const {
    NodeView view;
    // Read takes the shared lock itself, which is why the methods here make elements only after
    // releasing it.
    if (!Read(view)) return std::nullopt;
    return view.node.role;
  }

  // Every test fails when the element had no role at creation.
  bool HasRole(bool (*test)(AccessibleRole)) const { return role_.has_value() && test(*role_); }

  // Under the lock: the deepest node whose rectangle holds the point; the root for none.
  int DeepestAt(float x, float y) const {
    int found = 0;
    bool descended = true;
    while (descended) {
      descended = false;
      // At each level the first child in children order that holds the point wins and the search
      // descends into it; rectangles are half-open, so a point on a right or bottom edge falls
      // outside.
      for (const int child : shared_->tree.nodes[static_cast<std::size_t>(found)].children) {
        const WidgetRect& rect = shared_->tree.nodes[static_cast<std::size_t>(child)].rect;
        if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) {
          found = child;
          descended = true;
          break;
        }
      }
    }
    return found;
  }

  // An element of the current tree: the root's generation never ages, a node's equals it
  // whenever it is available.
  IRawElementProviderFragment* Fragment(int node, int generation) const {
    IRawElementProviderSimple* simple = MakeAutomationElement(shared_, generation, node);
    IRawElementProviderFragment* fragment = nullptr;
    // QueryInterface adds the reference for the returned pointer; releasing the creation reference
    // leaves exactly one, owned by the caller.
    simple->QueryInterface(__uuidof(IRawElementProviderFragment), reinterpret_cast<void**>(&fragment));
    simple->Release();
    return fragment;
  }

  // The node's current role is checked first (E_NOTIMPL if the action does not fit what the node
  // is now), then enabled and blocked; S_OK means only that the call was queued.
  HRESULT Activate(bool (*allowed)(AccessibleRole)) {
    NodeView view;
    if (!Read(view)) return uia::kElementNotAvailable;
    if (!allowed(view.node.role)) return E_NOTIMPL;
    if (!view.node.enabled || view.blocked) return uia::kElementNotEnabled;
    RunOnWindow(view.node.identity, &AutomationWindowAccess::invoke);
    return S_OK;
  }

  // Queues the window's own handling for the widget; it runs only if the tree is still
  // the one this element was made from, and it names the widget by its identity, so a
  // relayout before the tree is refreshed cannot redirect it to whatever widget took
  // the old one's place.
  void RunOnWindow(const WidgetIdentity& widget,
                   std::function<void(const WidgetIdentity&)> AutomationWindowAccess::*handler) {
    RunOnWindow([widget, handler](const AutomationWindowAccess& access) {
      if (access.*handler) (access.*handler)(widget);
    });
  }

  // Queues `call` with the window's access for the UI thread, under the same rule.
  void RunOnWindow(std::function<void(const AutomationWindowAccess&)> call) {
    std::function<void(std::function<void()>)> post;
    {
      const std::lock_guard<std::mutex> guard(shared_->lock);
      post = shared_->access.post;
    }
    // Without a post callback, as after disconnect clears access, the call is dropped and the
    // caller has still been told it succeeded.
    if (!post) return;
    // The lambda keeps the shared state alive through its own shared_ptr and re-checks connected
    // and generation on the UI thread, using the access current at that moment.
    post([shared = shared_, generation = generation_, call = std::move(call)] {
      AutomationWindowAccess access;
      {
        const std::lock_guard<std::mutex> guard(shared->lock);
        if (!shared->connected || shared->generation != generation) return;
        access = shared->access;
      }
      // Run outside the lock, so a handler that leads to a refresh can lock the shared state
      // again.
      call(access);
    });
  }

  std::atomic<ULONG> references_{1};
  std::shared_ptr<AutomationShared> shared_;
  // 0 for the root made on the first request; Available ignores it for node 0.
  int generation_;
  int node_;
  std::optional<AccessibleRole> role_;  // set once, before any other thread sees the element
};
#pragma GCC diagnostic pop

}  // namespace

IRawElementProviderSimple* MakeAutomationElement(const std::shared_ptr<AutomationShared>& shared, int generation,
                                                 int node) {
  // Returned through the IRawElementProviderSimple base, the same pointer QueryInterface gives for
  // IUnknown.
  return static_cast<IRawElementProviderSimple*>(new AutomationElement(shared, generation, node));
}

}  // namespace corvane
