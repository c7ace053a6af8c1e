// The window's UI Automation provider on a window with a hand-made page: the tree read
// through the provider's own interfaces, invoking and toggling through them (the
// window's handler must run), menu buttons that expand while their popup menu is open,
// help texts, nothing acting behind an open menu or dialog, announcements, stale and
// disconnected elements, and what the system's automation client reads from another
// thread.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/AccessibilityWin.h"
#include "app/RemoveDialogsWin.h"
#include "app/UiaFunctionsWin.h"
#include "i18n/CurrentLanguage.h"
#include "support/TextConversionWin.h"
#include "tests/common/FixedWidthMeasurer.h"
#include "tests/win/accessibility/PostedCallsWin.h"
#include "tests/win/ui/HandMadeViews.h"
#include "ui/AccessibleTree.h"
#include "ui/PageLayout.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {


// A window that answers automation requests from `page` and records what the provider
// asks of it.
struct TestWindow {
  Page page;
  UINT dpi = 144;
  int focus = -1;
  std::vector<int> invoked;
  std::vector<int> focused;
  std::optional<WidgetIdentity> openMenu;
  std::atomic<bool> menuShown{false};  // the UI thread is inside the popup menu
  // Runs on the UI thread while a card menu is open, as a client would act meanwhile.
  std::function<void()> whileMenuOpen;
  testing::PostedCalls posted;
  HWND hwnd = nullptr;
};

TestWindow* g_window = nullptr;

// What the Manager's window does for a card menu: the menu button reads as expanded
// while the popup menu is open.
void ShowCardMenu(TestWindow& window, HWND hwnd, const WidgetIdentity& button) {
  window.openMenu = button;
  RefreshAutomation(hwnd);
  const HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 100, L"Open Tovalin");
  if (window.whileMenuOpen) window.whileMenuOpen();
  window.menuShown = true;
  TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, 200, 200, 0, hwnd, nullptr);
  window.menuShown = false;
  DestroyMenu(menu);
  window.openMenu.reset();
  RefreshAutomation(hwnd);
}

// Where the widget with that identity is on the page, -1 for nowhere.
int IndexOf(const Page& page, const WidgetIdentity& identity) {
  for (std::size_t index = 0; index < page.widgets.size(); ++index) {
    if (IdentityOf(page.widgets[index]) == identity) return static_cast<int>(index);
  }
  return -1;
}

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  TestWindow* self = g_window;
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_GETOBJECT: {
      AutomationWindowAccess access;
      access.page = &self->page;
      access.dpi = &self->dpi;
      access.focus = &self->focus;
      access.invoke = [self, hwnd](const WidgetIdentity& widget) {
        self->invoked.push_back(IndexOf(self->page, widget));
        if (widget.action == kCardMenu) ShowCardMenu(*self, hwnd, widget);
      };
      access.setFocus = [self](const WidgetIdentity& widget) {
        self->focused.push_back(IndexOf(self->page, widget));
        self->focus = IndexOf(self->page, widget);
      };
      access.post = [self, hwnd](std::function<void()> call) { self->posted.Post(hwnd, std::move(call)); };
      access.openMenu = &self->openMenu;
      access.closeMenu = [] { EndMenu(); };
      if (const std::optional<LRESULT> answer = AnswerAutomationRequest(hwnd, wParam, lParam, access)) return *answer;
      break;
    }
    case testing::kRunPostedCallMessage:
      self->posted.RunOne();
      return 0;
    case WM_DESTROY:
      DisconnectAutomation(hwnd);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

std::wstring NameOf(IRawElementProviderSimple* element) {
  VARIANT value;
  if (FAILED(element->GetPropertyValue(UIA_NamePropertyId, &value)) || value.vt != VT_BSTR) return L"?";
  std::wstring name(value.bstrVal, SysStringLen(value.bstrVal));
  VariantClear(&value);
  return name;
}

int IntProperty(IRawElementProviderSimple* element, PROPERTYID property) {
  VARIANT value;
  if (FAILED(element->GetPropertyValue(property, &value))) return -1;
  if (value.vt == VT_BOOL) return value.boolVal == VARIANT_TRUE ? 1 : 0;
  return value.vt == VT_I4 ? static_cast<int>(value.lVal) : -2;
}

template <typename Interface>
Microsoft::WRL::ComPtr<Interface> As(IUnknown* object) {
  Microsoft::WRL::ComPtr<Interface> result;
  if (object != nullptr) object->QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(result.GetAddressOf()));
  return result;
}

struct Found {
  std::wstring name;
  int controlType = 0;
  Microsoft::WRL::ComPtr<IRawElementProviderFragment> element;
};

// Every element below `parent`, depth first, walked with Navigate.
void Walk(IRawElementProviderFragment* parent, std::vector<Found>& found) {
  Microsoft::WRL::ComPtr<IRawElementProviderFragment> child;
  parent->Navigate(NavigateDirection_FirstChild, child.GetAddressOf());
  while (child) {
    const auto simple = As<IRawElementProviderSimple>(child.Get());
    found.push_back({NameOf(simple.Get()), IntProperty(simple.Get(), UIA_ControlTypePropertyId), child});
    Walk(child.Get(), found);
    Microsoft::WRL::ComPtr<IRawElementProviderFragment> next;
    child->Navigate(NavigateDirection_NextSibling, next.GetAddressOf());
    child = next;
  }
}

const Found* Named(const std::vector<Found>& found, const std::wstring& name, int controlType) {
  for (const Found& entry : found) {
    if (entry.name == name && entry.controlType == controlType) return &entry;
  }
  return nullptr;
}

// The widget with that action, of the card at `card` (-1: of no card).
int WidgetWith(const Page& page, int action, int card = -1) {
  return IndexOf(page, {action, -1, card >= 0 ? testing::CardKey(card) : std::string()});
}

class AutomationProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    SetCurrentLanguage("en");
    window_.page = Lay(testing::SetupView());
    g_window = &window_;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"AutomationProviderTestWindow";
    RegisterClassW(&windowClass);
    window_.hwnd = CreateWindowExW(0, windowClass.lpszClassName, L"Tovalin Manager", WS_POPUP | WS_VISIBLE, 100, 50,
                                   570, 600, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(window_.hwnd, nullptr);
    ASSERT_NE(Uia().returnRawElementProvider, nullptr);
    // The first request makes the provider, as a client's would.
    SendMessageW(window_.hwnd, WM_GETOBJECT, 0, static_cast<LPARAM>(uia::kRootObjectId));
    root_.Attach(AutomationRootOf(window_.hwnd));
    ASSERT_NE(root_.Get(), nullptr);
  }
  void TearDown() override {
    root_.Reset();
    if (window_.hwnd != nullptr) DestroyWindow(window_.hwnd);
    Pump();
    g_window = nullptr;
    CoUninitialize();
  }

  static Page Lay(const ManagerView& view) {
    testing::FixedWidthMeasurer measurer;
    return LayoutPage({view, false, 0, 0}, measurer);
  }

  std::vector<Found> WalkRoot() {
    std::vector<Found> found;
    Walk(As<IRawElementProviderFragment>(root_.Get()).Get(), found);
    return found;
  }

  TestWindow window_;
  Microsoft::WRL::ComPtr<IRawElementProviderSimple> root_;
};

TEST_F(AutomationProviderTest, NavigationFindsThePagesControlsInReadingOrder) {
  EXPECT_EQ(NameOf(root_.Get()), L"Tovalin Manager");
  EXPECT_EQ(IntProperty(root_.Get(), UIA_ControlTypePropertyId), uia::kWindowControl);
  const std::vector<Found> found = WalkRoot();
  const AccessibleTree tree = BuildAccessibleTree(window_.page, "Tovalin Manager");
  ASSERT_EQ(found.size() + 1, tree.nodes.size());
  const Found* first = Named(found, Utf8ToWide(testing::SetupView().installations[0].name), uia::kCheckBoxControl);
  const Found* second = Named(found, Utf8ToWide(testing::SetupView().installations[1].name), uia::kCheckBoxControl);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  int state = -1;
  ASSERT_EQ(As<IToggleProvider>(first->element.Get())->get_ToggleState(&state), S_OK);
  EXPECT_EQ(state, uia::kToggleOn);
  ASSERT_EQ(As<IToggleProvider>(second->element.Get())->get_ToggleState(&state), S_OK);
  EXPECT_EQ(state, uia::kToggleOff);
  EXPECT_NE(Named(found, L"Close", uia::kButtonControl), nullptr);
  EXPECT_NE(Named(found, L"Install Tovalin 1.0.3", uia::kButtonControl), nullptr);
  EXPECT_EQ(Named(found, L"Install Tovalin 1.0.3", uia::kCheckBoxControl), nullptr);
  // A text exposes no Invoke; a button no Toggle.
  const Found* close = Named(found, L"Close", uia::kButtonControl);
  EXPECT_EQ(As<IToggleProvider>(close->element.Get()).Get(), nullptr);
  Microsoft::WRL::ComPtr<IUnknown> pattern;
  ASSERT_EQ(As<IRawElementProviderSimple>(close->element.Get())->GetPatternProvider(UIA_InvokePatternId, pattern.GetAddressOf()), S_OK);
  EXPECT_NE(pattern.Get(), nullptr);
}

TEST_F(AutomationProviderTest, RectanglesAreScreenPixelsAtTheWindowsDpi) {
  const int install = WidgetWith(window_.page, kInstallSelected);
  const WidgetRect dips = window_.page.widgets[static_cast<std::size_t>(install)].rect;
  const std::vector<Found> found = WalkRoot();  // kept: `button` points into it
  const Found* button = Named(found, L"Install Tovalin 1.0.3", uia::kButtonControl);
  ASSERT_NE(button, nullptr);
  UiaRect rect{};
  ASSERT_EQ(button->element->get_BoundingRectangle(&rect), S_OK);
  POINT origin{0, 0};
  ClientToScreen(window_.hwnd, &origin);
  EXPECT_DOUBLE_EQ(rect.left, origin.x + std::round(dips.left * 1.5));
  EXPECT_DOUBLE_EQ(rect.top, origin.y + std::round(dips.top * 1.5));
  EXPECT_NEAR(rect.width, dips.Width() * 1.5, 1);
  EXPECT_NEAR(rect.height, dips.Height() * 1.5, 1);
  // The point in its middle finds the same control.
  Microsoft::WRL::ComPtr<IRawElementProviderFragment> hit;
  ASSERT_EQ(As<IRawElementProviderFragmentRoot>(root_.Get())
                ->ElementProviderFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2, hit.GetAddressOf()),
            S_OK);
  ASSERT_NE(hit.Get(), nullptr);
  EXPECT_EQ(NameOf(As<IRawElementProviderSimple>(hit.Get()).Get()), L"Install Tovalin 1.0.3");
}

TEST_F(AutomationProviderTest, InvokeAndToggleRunTheWindowsOwnHandler) {
  const std::vector<Found> found = WalkRoot();
  const Found* install = Named(found, L"Install Tovalin 1.0.3", uia::kButtonControl);
  const Found* box = Named(found, Utf8ToWide(testing::SetupView().installations[1].name), uia::kCheckBoxControl);
  ASSERT_NE(install, nullptr);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(As<IInvokeProvider>(install->element.Get())->Invoke(), S_OK);
  ASSERT_EQ(As<IToggleProvider>(box->element.Get())->Toggle(), S_OK);
  EXPECT_TRUE(window_.invoked.empty());  // queued for the window, never run inside the client's call
  Pump();
  EXPECT_EQ(window_.invoked, (std::vector<int>{WidgetWith(window_.page, kInstallSelected),
                                               WidgetWith(window_.page, kToggleSelection, 1)}));

  ASSERT_EQ(install->element->SetFocus(), S_OK);
  Pump();
  EXPECT_EQ(window_.focused, std::vector<int>{WidgetWith(window_.page, kInstallSelected)});
  RefreshAutomation(window_.hwnd);
  EXPECT_EQ(IntProperty(As<IRawElementProviderSimple>(install->element.Get()).Get(), UIA_HasKeyboardFocusPropertyId), 1);
  Microsoft::WRL::ComPtr<IRawElementProviderFragment> focus;
  ASSERT_EQ(As<IRawElementProviderFragmentRoot>(root_.Get())->GetFocus(focus.GetAddressOf()), S_OK);
  ASSERT_NE(focus.Get(), nullptr);
  EXPECT_EQ(NameOf(As<IRawElementProviderSimple>(focus.Get()).Get()), L"Install Tovalin 1.0.3");
}

TEST_F(AutomationProviderTest, DisabledControlsRefuseAndNothingRuns) {
  ManagerView view = testing::SetupView();
  view.installReady = false;
  window_.page = Lay(view);
  RefreshAutomation(window_.hwnd);
  const std::vector<Found> found = WalkRoot();  // kept: `install` points into it
  const Found* install = Named(found, L"Install Tovalin 1.0.3", uia::kButtonControl);
  ASSERT_NE(install, nullptr);
  EXPECT_EQ(IntProperty(As<IRawElementProviderSimple>(install->element.Get()).Get(), UIA_IsEnabledPropertyId), 0);
  EXPECT_EQ(As<IInvokeProvider>(install->element.Get())->Invoke(), uia::kElementNotEnabled);
  Pump();
  EXPECT_TRUE(window_.invoked.empty());
}

TEST_F(AutomationProviderTest, ElementsOfAnOldPageOrAGoneWindowAreNotAvailable) {
  const std::vector<Found> found = WalkRoot();  // kept: `install` points into it
  const Found* install = Named(found, L"Install Tovalin 1.0.3", uia::kButtonControl);
  ASSERT_NE(install, nullptr);
  const Microsoft::WRL::ComPtr<IRawElementProviderFragment> old = install->element;
  const auto invoke = As<IInvokeProvider>(old.Get());
  ASSERT_NE(invoke.Get(), nullptr);
  // A call queued before the relayout must not run on the new page.
  ASSERT_EQ(invoke->Invoke(), S_OK);
  window_.page = Lay(testing::InstalledView());
  RefreshAutomation(window_.hwnd);
  Pump();
  EXPECT_TRUE(window_.invoked.empty());
  VARIANT value;
  EXPECT_EQ(As<IRawElementProviderSimple>(old.Get())->GetPropertyValue(UIA_NamePropertyId, &value), uia::kElementNotAvailable);
  // Its interfaces stay what they were (as COM requires); their calls report it gone.
  ASSERT_NE(As<IInvokeProvider>(old.Get()).Get(), nullptr);
  EXPECT_EQ(invoke->Invoke(), uia::kElementNotAvailable);
  EXPECT_NE(Named(WalkRoot(), L"Done", uia::kButtonControl), nullptr);

  DestroyWindow(window_.hwnd);
  window_.hwnd = nullptr;
  EXPECT_EQ(root_->GetPropertyValue(UIA_NamePropertyId, &value), uia::kElementNotAvailable);
  Microsoft::WRL::ComPtr<IRawElementProviderFragment> child;
  EXPECT_EQ(As<IRawElementProviderFragment>(root_.Get())->Navigate(NavigateDirection_FirstChild, child.GetAddressOf()),
            uia::kElementNotAvailable);
}

// Runs `check` on a thread of its own (a client calls from any thread) while the UI
// thread pumps messages, until it returns or 20 seconds pass.
bool RunBesideUiThread(const std::function<void()>& check) {
  std::atomic<bool> done{false};
  std::thread client([&] {
    check();
    done = true;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    Pump();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  if (!done) {
    client.detach();
    return false;
  }
  client.join();
  return true;
}

// A visible window of the UI thread that `owner` owns: a dialog open over it.
HWND OwnedPopup(DWORD thread, HWND owner) {
  struct Search {
    HWND owner;
    HWND found;
  } search{owner, nullptr};
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM data) -> BOOL {
        auto* wanted = reinterpret_cast<Search*>(data);
        if (IsWindowVisible(window) == FALSE || GetWindow(window, GW_OWNER) != wanted->owner) return TRUE;
        wanted->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

int ExpandState(IUnknown* element) {
  int state = -1;
  const auto expandCollapse = As<IExpandCollapseProvider>(element);
  if (expandCollapse == nullptr || FAILED(expandCollapse->get_ExpandCollapseState(&state))) return -1;
  return state;
}

std::wstring TextProperty(IRawElementProviderSimple* element, PROPERTYID property) {
  VARIANT value;
  if (FAILED(element->GetPropertyValue(property, &value))) return L"?";
  std::wstring text = value.vt == VT_BSTR ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : L"";
  VariantClear(&value);
  return text;
}

// A card's "more" button is a button that expands: collapsed, expanded while its real
// popup menu is open (read from another thread meanwhile, when nothing behind the menu
// may act) and collapsed again once Collapse has closed the menu.
TEST_F(AutomationProviderTest, CardMenuButtonsExpandWhileTheirMenuIsOpen) {
  window_.page = Lay(testing::MainView(2));
  RefreshAutomation(window_.hwnd);
  const std::vector<Found> found = WalkRoot();  // kept: the pointers below point into it
  const Found* more = Named(found, L"More for Illustrator 2026", uia::kButtonControl);
  const Found* close = Named(found, L"Close", uia::kButtonControl);
  const Found* language = Named(found, L"Language", uia::kButtonControl);
  ASSERT_NE(more, nullptr);
  ASSERT_NE(close, nullptr);
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(ExpandState(more->element.Get()), uia::kCollapsed);
  EXPECT_EQ(ExpandState(language->element.Get()), uia::kCollapsed);
  EXPECT_EQ(ExpandState(close->element.Get()), -1);  // a plain button does not expand
  Microsoft::WRL::ComPtr<IUnknown> pattern;
  ASSERT_EQ(As<IRawElementProviderSimple>(more->element.Get())
                ->GetPatternProvider(UIA_ExpandCollapsePatternId, pattern.GetAddressOf()),
            S_OK);
  EXPECT_NE(pattern.Get(), nullptr);

  struct Seen {
    int stateWhileOpen = -1;
    HRESULT closeWhileOpen = S_OK;
    HRESULT expandOtherWhileOpen = S_OK;
    HRESULT collapse = E_FAIL;
  } seen;
  const Microsoft::WRL::ComPtr<IRawElementProviderFragment> moreElement = more->element;
  const Microsoft::WRL::ComPtr<IRawElementProviderFragment> closeElement = close->element;
  const Microsoft::WRL::ComPtr<IRawElementProviderFragment> languageElement = language->element;
  std::atomic<bool> clientDone{false};
  std::thread client;
  window_.whileMenuOpen = [&] {
    client = std::thread([&] {
      seen.stateWhileOpen = ExpandState(moreElement.Get());
      seen.closeWhileOpen = As<IInvokeProvider>(closeElement.Get())->Invoke();
      seen.expandOtherWhileOpen = As<IExpandCollapseProvider>(languageElement.Get())->Expand();
      seen.collapse = As<IExpandCollapseProvider>(moreElement.Get())->Collapse();
      clientDone = true;
    });
  };
  ASSERT_EQ(As<IExpandCollapseProvider>(more->element.Get())->Expand(), S_OK);
  bool collapsed = false;
  RunBesideUiThread([&] {
    // The menu closes when the Collapse the client asked for has run on the UI thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline && !collapsed) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      collapsed = clientDone && !window_.menuShown && ExpandState(moreElement.Get()) == uia::kCollapsed;
    }
    // Never leave the UI thread inside the menu.
    if (!collapsed) window_.posted.Post(window_.hwnd, [] { EndMenu(); });
  });
  Pump();
  if (client.joinable()) client.join();
  ASSERT_TRUE(collapsed) << "Collapse did not close the menu";
  EXPECT_EQ(seen.stateWhileOpen, uia::kExpanded);
  EXPECT_EQ(seen.closeWhileOpen, uia::kElementNotEnabled);
  EXPECT_EQ(seen.expandOtherWhileOpen, uia::kElementNotEnabled);
  EXPECT_EQ(seen.collapse, S_OK);
  EXPECT_EQ(ExpandState(more->element.Get()), uia::kCollapsed);
  // Only the menu button ran; the refused requests were never queued.
  EXPECT_EQ(window_.invoked, std::vector<int>{WidgetWith(window_.page, kCardMenu, 0)});
  // Once the menu is closed, the same button acts again.
  window_.whileMenuOpen = nullptr;
  ASSERT_EQ(As<IInvokeProvider>(close->element.Get())->Invoke(), S_OK);
  Pump();
  EXPECT_EQ(window_.invoked.back(), WidgetWith(window_.page, kCloseWindow));
}

// Tooltips say what a button does beyond its name; a button named by its tooltip has no
// help text of its own.
TEST_F(AutomationProviderTest, TooltipsAreHelpTexts) {
  window_.page = Lay(testing::MainView(1));
  RefreshAutomation(window_.hwnd);
  const std::vector<Found> found = WalkRoot();
  const Found* open = Named(found, L"Open", uia::kButtonControl);
  const Found* close = Named(found, L"Close", uia::kButtonControl);
  ASSERT_NE(open, nullptr);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(TextProperty(As<IRawElementProviderSimple>(open->element.Get()).Get(), UIA_HelpTextPropertyId),
            L"Starts Illustrator if it is closed and opens the Tovalin panel.");
  EXPECT_EQ(TextProperty(As<IRawElementProviderSimple>(close->element.Get()).Get(), UIA_HelpTextPropertyId), L"");
}

// While the window's own confirmation (a task dialog) is open over it, the page's
// controls refuse to act; afterwards they act again.
TEST_F(AutomationProviderTest, NothingBehindAConfirmationActs) {
  const std::vector<Found> found = WalkRoot();
  const Found* install = Named(found, L"Install Tovalin 1.0.3", uia::kButtonControl);
  const Found* box = Named(found, Utf8ToWide(testing::SetupView().installations[1].name), uia::kCheckBoxControl);
  ASSERT_NE(install, nullptr);
  ASSERT_NE(box, nullptr);
  const Microsoft::WRL::ComPtr<IRawElementProviderFragment> installElement = install->element;
  const Microsoft::WRL::ComPtr<IRawElementProviderFragment> boxElement = box->element;
  HRESULT invokeBehind = S_OK;
  HRESULT toggleBehind = S_OK;
  bool dialogSeen = false;
  bool windowDisabled = false;
  const DWORD uiThread = GetCurrentThreadId();
  std::thread client([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    HWND dialog = nullptr;
    while (dialog == nullptr && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      dialog = OwnedPopup(uiThread, window_.hwnd);
    }
    dialogSeen = dialog != nullptr;
    if (dialog == nullptr) return;
    windowDisabled = IsWindowEnabled(window_.hwnd) == FALSE;
    invokeBehind = As<IInvokeProvider>(installElement.Get())->Invoke();
    toggleBehind = As<IToggleProvider>(boxElement.Get())->Toggle();
    // Closed as the user would with the close box, else as with Escape.
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (IsWindow(dialog) != FALSE && std::chrono::steady_clock::now() < patience) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (IsWindow(dialog) != FALSE) PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  });
  int dialogDepth = 0;
  const bool confirmed = ConfirmDialog(window_.hwnd, "Remove Tovalin from Illustrator 2026?", "", "Remove", dialogDepth);
  client.join();
  Pump();
  ASSERT_TRUE(dialogSeen) << "the confirmation did not show";
  EXPECT_TRUE(windowDisabled) << "the confirmation did not disable its owner";
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(invokeBehind, uia::kElementNotEnabled);
  EXPECT_EQ(toggleBehind, uia::kElementNotEnabled);
  EXPECT_TRUE(window_.invoked.empty());
  ASSERT_EQ(As<IInvokeProvider>(install->element.Get())->Invoke(), S_OK);
  Pump();
  EXPECT_EQ(window_.invoked, std::vector<int>{WidgetWith(window_.page, kInstallSelected)});
}

// A result that appears is a live region: assertive for an error, polite otherwise.
// Whether the system's core passes the live-region event on to clients is the core's
// business; the element's live setting is what clients read when it does.
TEST_F(AutomationProviderTest, ResultsAreLiveRegions) {
  ManagerView view = testing::MainView(2);
  view.installations[0].notice = {"Tovalin 1.0.3 was installed.", NoticeTone::Success, false};
  view.installations[1].notice = {"The download failed.", NoticeTone::Error, false};
  window_.page = Lay(view);
  RefreshAutomation(window_.hwnd);
  const std::vector<Found> found = WalkRoot();
  const Found* done = Named(found, L"Tovalin 1.0.3 was installed.", uia::kTextControl);
  const Found* failed = Named(found, L"The download failed.", uia::kTextControl);
  const Found* status = Named(found, L"Illustrator 2026", uia::kListItemControl);
  ASSERT_NE(done, nullptr);
  ASSERT_NE(failed, nullptr);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(IntProperty(As<IRawElementProviderSimple>(done->element.Get()).Get(), UIA_LiveSettingPropertyId),
            uia::kLivePolite);
  EXPECT_EQ(IntProperty(As<IRawElementProviderSimple>(failed->element.Get()).Get(), UIA_LiveSettingPropertyId),
            uia::kLiveAssertive);
  EXPECT_EQ(IntProperty(As<IRawElementProviderSimple>(status->element.Get()).Get(), UIA_LiveSettingPropertyId), -2);
}

// The system's automation client, from another thread as a screen reader would be: it
// reaches the window's provider and reads its name and control type.
TEST_F(AutomationProviderTest, TheSystemClientReadsTheRootFromAnotherThread) {
  const UiaFunctions& uia = Uia();
  if (uia.nodeFromHandle == nullptr || uia.getPropertyValue == nullptr) GTEST_SKIP() << "no automation client";
  std::wstring name;
  int controlType = 0;
  HRESULT reached = E_FAIL;
  const bool returned = RunBesideUiThread([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    uia::NodeHandle node = nullptr;
    reached = uia.nodeFromHandle(window_.hwnd, &node);
    if (SUCCEEDED(reached) && node != nullptr) {
      VARIANT value;
      VariantInit(&value);
      if (SUCCEEDED(uia.getPropertyValue(node, UIA_NamePropertyId, &value)) && value.vt == VT_BSTR) {
        name.assign(value.bstrVal, SysStringLen(value.bstrVal));
      }
      VariantClear(&value);
      if (SUCCEEDED(uia.getPropertyValue(node, UIA_ControlTypePropertyId, &value)) && value.vt == VT_I4) {
        controlType = static_cast<int>(value.lVal);
      }
      VariantClear(&value);
      uia.nodeRelease(node);
    }
    CoUninitialize();
  });
  ASSERT_TRUE(returned) << "the client did not return";
  ASSERT_EQ(reached, S_OK);
  EXPECT_EQ(name, L"Tovalin Manager");
  EXPECT_EQ(controlType, uia::kWindowControl);
}

}  // namespace
}  // namespace corvane
