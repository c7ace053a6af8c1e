// The keyboard alone on a real page: key presses go through a window's message queue
// to the page's key handling and action routing, and the card menu is driven with the
// arrow keys the way a user (or the end-to-end suite) does.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "app/CardMenu.h"
#include "app/PageActions.h"
#include "app/PageInteraction.h"
#include "app/PageKeysWin.h"
#include "app/PopupMenuWin.h"
#include "app/RemoveDialogsWin.h"
#include "tests/win/ui/HandMadeViews.h"
#include "ui/PageLayout.h"
#include "ui/RendererWin.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

constexpr wchar_t kClassName[] = L"CorvanePageKeyboardTestWindow";

using Identity = std::pair<int, std::string>;  // action, installation key

// What the host window keeps: the page, its focus, what Enter and Space invoked and
// what the card menus they opened returned.
struct Host {
  Page page;
  int focus = -1;
  std::vector<Identity> invoked;
  std::vector<ActionRoute> routes;
  std::vector<CardMenuItem> cardMenu;  // opened when a card's "more" button is invoked
  std::vector<int> menuChoices;
};

void OpenCardMenu(HWND window, Host& host, const Widget& widget) {
  host.menuChoices.push_back(ShowMenuUnder(window, MakePopupMenu(host.cardMenu), widget.rect, 96));
}

LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* host = reinterpret_cast<Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  } else if (message == WM_KEYDOWN && host != nullptr) {
    const KeyStep step = StepForKey(host->page, host->focus, PageKeyOf(wParam), false, IsKeyRepeat(lParam));
    if (step.handled) {
      host->focus = step.focus;
      if (step.invoke >= 0) {
        const Widget& widget = host->page.widgets[static_cast<std::size_t>(step.invoke)];
        host->invoked.emplace_back(widget.action, widget.key);
        host->routes.push_back(RouteOf(widget.action));
        if (RouteOf(widget.action) == ActionRoute::CardMenu && !host->cardMenu.empty()) {
          OpenCardMenu(window, *host, widget);
        }
      }
      return 0;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class PageKeyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    renderer_ = std::make_unique<Renderer>();
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = HostProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
    window_ = CreateWindowExW(0, kClassName, L"Page keyboard test", WS_POPUP | WS_VISIBLE, 100, 100, 380, 600, nullptr,
                              nullptr, GetModuleHandleW(nullptr), &host_);
    ASSERT_NE(window_, nullptr);
    SetForegroundWindow(window_);
    SetFocus(window_);
  }

  void TearDown() override {
    if (window_ != nullptr) DestroyWindow(window_);
    UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
    renderer_.reset();
    CoUninitialize();
  }

  void PostKey(WPARAM key) {
    PostMessageW(window_, WM_KEYDOWN, key, 1);
    PostMessageW(window_, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  }

  void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  static std::set<Identity> InteractiveIdentities(const Page& page) {
    std::set<Identity> identities;
    for (const Widget& widget : page.widgets) {
      if (IsInteractive(widget)) identities.emplace(widget.action, widget.key);
    }
    return identities;
  }

  // Made once COM is initialised: the renderer's factories need it.
  std::unique_ptr<Renderer> renderer_;
  Host host_;
  HWND window_ = nullptr;
};

TEST_F(PageKeyboard, TabAndEnterReachAndInvokeEveryButton) {
  ManagerView view = testing::MainView(3);
  view.updateAllBlocked = true;  // a disabled button is never reached
  host_.page = LayoutPage({view, false, 0, 0}, *renderer_);
  const std::set<Identity> interactive = InteractiveIdentities(host_.page);
  ASSERT_EQ(interactive.count(Identity{kUpdateAll, {}}), 0u);
  const std::string first = testing::CardKey(0);
  const std::string third = testing::CardKey(2);
  for (const Identity& wanted : {Identity{kShowLanguageMenu, {}}, Identity{kCardAction, first}, Identity{kCardMenu, first},
                                Identity{kReinstall, first}, Identity{kCardAction, third}, Identity{kRemoveEverything, {}},
                                Identity{kContactSupport, {}}, Identity{kCheckForUpdates, {}}}) {
    EXPECT_EQ(interactive.count(wanted), 1u) << "the page lacks action " << wanted.first << " " << wanted.second;
  }

  for (std::size_t press = 0; press < interactive.size(); ++press) {
    PostKey(VK_TAB);
    PostKey(VK_RETURN);
  }
  Pump();
  EXPECT_EQ(std::set<Identity>(host_.invoked.begin(), host_.invoked.end()), interactive);
  EXPECT_EQ(host_.invoked.size(), interactive.size()) << "each Tab lands on a new button";
  for (const ActionRoute route : host_.routes) EXPECT_NE(route, ActionRoute::Nothing);

  // Space invokes as Enter does; a key the page does not use changes nothing.
  const std::size_t before = host_.invoked.size();
  PostKey(VK_SPACE);
  PostKey('A');
  Pump();
  EXPECT_EQ(host_.invoked.size(), before + 1);

  // Holding Enter: the keyboard's auto-repeat sends more key downs with bit 30 set, and
  // they do not act again.
  const std::size_t held = host_.invoked.size();
  PostMessageW(window_, WM_KEYDOWN, VK_RETURN, 1);
  for (int repeat = 0; repeat < 3; ++repeat) {
    PostMessageW(window_, WM_KEYDOWN, VK_RETURN, static_cast<LPARAM>(0x40000001));
  }
  PostMessageW(window_, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001u));
  Pump();
  EXPECT_EQ(host_.invoked.size(), held + 1);
}

// Keys queued before the menu opens are what its own loop reads: Up from a fresh menu
// lands on the last item ("Remove"), Down on the first.
TEST_F(PageKeyboard, ArrowKeysAndEnterPickFromTheCardMenu) {
  const ManagerView view = testing::MainView(3);
  const WidgetRect under{300, 60, 328, 92};
  const struct {
    int card;
    WPARAM key;
    int expected;
  } cases[] = {
      {0, VK_UP, kRemoveCommand},
      {0, VK_DOWN, kReinstallCommand},  // its button already opens the plug-in
      {1, VK_DOWN, kOpenPluginCommand},
      {1, VK_UP, kRemoveCommand},
  };
  for (const auto& c : cases) {
    const std::vector<CardMenuItem> items = CardMenuItems(view.installations[static_cast<std::size_t>(c.card)]);
    PostKey(c.key);
    PostKey(VK_RETURN);
    EXPECT_EQ(ShowMenuUnder(window_, MakePopupMenu(items), under, 96), c.expected) << "card " << c.card;
    Pump();
  }
  // Escape dismisses: nothing is chosen.
  PostKey(VK_ESCAPE);
  EXPECT_EQ(ShowMenuUnder(window_, MakePopupMenu(CardMenuItems(view.installations[0])), under, 96), 0);
}

// The keys a timer sends to the open menu: Up then Enter picks its last item.
void CALLBACK PickLastMenuItem(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const HWND focus = GetFocus();
  for (const WPARAM key : {static_cast<WPARAM>(VK_UP), static_cast<WPARAM>(VK_RETURN)}) {
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  }
}

// Enter or Space on the focused "more" button opens the card menu, and the menu stays
// open although that key's character (made by TranslateMessage) is still queued: only
// the keys pressed afterwards pick from it.
TEST_F(PageKeyboard, EnterOrSpaceOpensTheCardMenuThatStaysOpen) {
  const ManagerView view = testing::MainView(3);
  host_.page = LayoutPage({view, false, 0, 0}, *renderer_);
  host_.cardMenu = CardMenuItems(view.installations[0]);
  const int more = FindByIdentity(host_.page, {kCardMenu, -1, testing::CardKey(0)});
  ASSERT_GE(more, 0);
  for (const WPARAM key : {static_cast<WPARAM>(VK_RETURN), static_cast<WPARAM>(VK_SPACE)}) {
    host_.menuChoices.clear();
    host_.focus = more;
    const UINT_PTR timer = SetTimer(nullptr, 0, 500, PickLastMenuItem);
    PostKey(key);
    Pump();
    KillTimer(nullptr, timer);
    Pump();
    EXPECT_EQ(host_.menuChoices, std::vector<int>{kRemoveCommand}) << "key " << key;
  }
}

// The keys a timer sends to the focused control of the confirmation once it shows.
std::vector<WPARAM> g_dialogKeys;
int g_depthSeen = -1;
int* g_depth = nullptr;

void CALLBACK SendDialogKeys(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  g_depthSeen = g_depth != nullptr ? *g_depth : -1;
  const HWND focus = GetFocus();
  for (const WPARAM key : g_dialogKeys) {
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  }
}

TEST_F(PageKeyboard, ConfirmationAnswersTheKeyboard) {
  const struct {
    const char* what;
    std::vector<WPARAM> keys;
    bool confirmed;
  } cases[] = {
      {"Enter presses the default, Cancel", {VK_RETURN}, false},
      {"Escape cancels", {VK_ESCAPE}, false},
      {"Tab moves to Remove, Enter presses it", {VK_TAB, VK_RETURN}, true},
  };
  for (const auto& c : cases) {
    int depth = 0;
    g_dialogKeys = c.keys;
    g_depth = &depth;
    g_depthSeen = -1;
    SetTimer(nullptr, 0, 700, SendDialogKeys);
    EXPECT_EQ(ConfirmDialog(window_, "Remove Tovalin from Illustrator 2025?", "It is moved to the backup folder.",
                            "Remove", depth),
              c.confirmed)
        << c.what;
    EXPECT_EQ(g_depthSeen, 1) << c.what << ": raised while the dialog shows";
    EXPECT_EQ(depth, 0) << c.what;
  }
  g_depth = nullptr;
}

}  // namespace
}  // namespace corvane
