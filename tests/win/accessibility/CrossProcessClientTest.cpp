// The system's automation client reading the window's provider from another process, as
// a screen reader does: this program starts a copy of itself that shows a window with
// the set-up page and answers WM_GETOBJECT with the provider, then reads it through
// IUIAutomation (CoCreateInstance of the client object) and through the node functions.
// Invoking a button ends the window's process with a code that names the widget, so the
// test sees which handler ran. Every client call runs on a worker thread with a time
// limit, so a call that never returns is reported by name instead of hanging the run.
#include <windows.h>

#include <gtest/gtest.h>
#include <wrl/client.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/AccessibilityWin.h"
#include "app/UiaFunctionsWin.h"
#include "i18n/CurrentLanguage.h"
#include "support/TextConversionWin.h"
#include "tests/common/FixedWidthMeasurer.h"
#include "tests/win/accessibility/PostedCallsWin.h"
#include "tests/win/accessibility/UiaClientDeclarationsWin.h"
#include "tests/win/ui/HandMadeViews.h"
#include "ui/AccessibleTree.h"
#include "ui/PageLayout.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

using Microsoft::WRL::ComPtr;

constexpr wchar_t kServeArgument[] = L"--serve-automation-window";
constexpr wchar_t kWindowClass[] = L"CrossProcessAutomationWindow";
constexpr UINT_PTR kGiveUpTimer = 1;
constexpr int kInvokedExitBase = 1000;  // the window's process exits with this plus the widget's action
constexpr DWORD kCallLimitMs = 15000;

Page SetupPage() {
  SetCurrentLanguage("en");
  testing::FixedWidthMeasurer measurer;
  return LayoutPage({testing::SetupView(), false, 0, 0}, measurer);
}

// --- The window's process ----------------------------------------------------------------

struct ServedWindow {
  Page page = SetupPage();
  UINT dpi = 96;
  int focus = -1;
  testing::PostedCalls posted;
};

ServedWindow* g_served = nullptr;

LRESULT CALLBACK ServedProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ServedWindow* self = g_served;
  switch (message) {
    case WM_GETOBJECT: {
      AutomationWindowAccess access;
      access.page = &self->page;
      access.dpi = &self->dpi;
      access.focus = &self->focus;
      access.invoke = [](const WidgetIdentity& widget) { PostQuitMessage(kInvokedExitBase + widget.action); };
      access.setFocus = [self](const WidgetIdentity& widget) {
        for (std::size_t index = 0; index < self->page.widgets.size(); ++index) {
          if (IdentityOf(self->page.widgets[index]) == widget) self->focus = static_cast<int>(index);
        }
      };
      access.post = [self, hwnd](std::function<void()> call) { self->posted.Post(hwnd, std::move(call)); };
      if (const std::optional<LRESULT> answer = AnswerAutomationRequest(hwnd, wParam, lParam, access)) return *answer;
      break;
    }
    case testing::kRunPostedCallMessage:
      self->posted.RunOne();
      return 0;
    case WM_TIMER:
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Shows the window until it is closed, a widget is invoked or a minute has passed.
int ServeAutomationWindow() {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ServedWindow served;
  g_served = &served;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = ServedProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, kWindowClass, L"Tovalin Manager", WS_POPUP | WS_VISIBLE, 80, 40, 380, 500, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
  if (window == nullptr) return 2;
  SetTimer(window, kGiveUpTimer, 60000, nullptr);
  MSG message;
  int code = 0;
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      code = got == 0 ? static_cast<int>(message.wParam) : 3;
      break;
    }
    DispatchMessageW(&message);
  }
  DisconnectAutomation(window);
  DestroyWindow(window);
  g_served = nullptr;
  CoUninitialize();
  return code;
}

// --- The client's process --------------------------------------------------------------

class WindowProcess {
 public:
  WindowProcess() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" " + kServeArgument;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process_) != FALSE;
  }
  ~WindowProcess() {
    if (!started_) return;
    if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  WindowProcess(const WindowProcess&) = delete;
  WindowProcess& operator=(const WindowProcess&) = delete;

  // The process's window once it is visible; null when it did not appear in time.
  HWND Window() {
    for (int waited = 0; started_ && window_ == nullptr && waited < 20000; waited += 50) {
      HWND found = nullptr;
      while ((found = FindWindowExW(nullptr, found, kWindowClass, nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(found, &owner);
        if (owner == process_.dwProcessId && IsWindowVisible(found)) window_ = found;
      }
      if (window_ == nullptr) Sleep(50);
    }
    return window_;
  }
  // The exit code, or -1 while it runs after `milliseconds`.
  long WaitForExit(DWORD milliseconds) const {
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
  }

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

std::string Hex(HRESULT result) {
  char text[16];
  std::snprintf(text, sizeof(text), "0x%08lX", static_cast<unsigned long>(result));
  return text;
}

std::wstring Take(BSTR text) {
  std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring();
  SysFreeString(text);
  return taken;
}

std::string Narrow(const std::wstring& text) {
  std::string narrow;
  for (const wchar_t c : text) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  return narrow;
}

// What the client reached, step by step: the call under way, and the first failing call
// with its result.
struct Reach {
  std::atomic<const char*> step{""};
  std::string failedCall;
  HRESULT failure = S_OK;

  // Runs one client call; true when it failed.
  template <typename Call>
  bool Fail(const char* call, Call&& run) {
    step = call;
    const HRESULT result = run();
    if (SUCCEEDED(result)) return false;
    failedCall = call;
    failure = result;
    return true;
  }
};

// Runs `call` on a multithreaded-apartment worker. A call that has not returned in time
// is named and ends this process: the worker still uses the test's objects, so the run
// cannot go on safely.
void WithinLimit(Reach& reach, const std::function<void()>& call) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  std::thread([call, done] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    call();
    CoUninitialize();
    done->set_value();
  }).detach();
  if (finished.wait_for(std::chrono::milliseconds(kCallLimitMs)) == std::future_status::ready) return;
  std::printf("%s did not return within %lu ms\n", reach.step.load(), static_cast<unsigned long>(kCallLimitMs));
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), 1);
}

struct Named {
  std::wstring name;
  CONTROLTYPEID type = 0;
  ComPtr<IUIAutomationElement> element;
};

class CrossProcessClient : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = process_.Window();
    ASSERT_NE(window_, nullptr) << "the window's process showed no window";
  }

  // The client object and the window's element, made on a worker; false (the test is
  // skipped) where the system has no client object: Wine 8 registers no class for it
  // (CoCreateInstance answers REGDB_E_CLASSNOTREG) and its uiautomationcore.dll has only
  // an unimplemented stub for DllGetClassObject, so there is nothing to fall back on.
  bool Connect(ComPtr<IUIAutomation>& automation, ComPtr<IUIAutomationElement>& root, Reach& reach) {
    HRESULT created = S_OK;
    WithinLimit(reach, [&] {
      created = CoCreateInstance(uia_client::kCuiAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_PPV_ARGS(automation.GetAddressOf()));
      if (FAILED(created)) return;
      reach.Fail("IUIAutomation::ElementFromHandle",
                 [&] { return automation->ElementFromHandle(window_, root.GetAddressOf()); });
    });
    if (created == REGDB_E_CLASSNOTREG) return false;
    reach.Fail("CoCreateInstance(CLSID_CUIAutomation)", [&] { return created; });
    return true;
  }

  WindowProcess process_;
  HWND window_ = nullptr;
};

TEST_F(CrossProcessClient, NodeFunctionsReadTheWindowsNameAndType) {
  const UiaFunctions& uia = Uia();
  ASSERT_NE(uia.nodeFromHandle, nullptr);
  Reach reach;
  std::wstring name;
  int type = 0;
  WithinLimit(reach, [&] {
    uia::NodeHandle node = nullptr;
    if (reach.Fail("UiaNodeFromHandle", [&] { return uia.nodeFromHandle(window_, &node); })) return;
    VARIANT value;
    VariantInit(&value);
    if (!reach.Fail("UiaGetPropertyValue(Name)",
                    [&] { return uia.getPropertyValue(node, UIA_NamePropertyId, &value); }) &&
        value.vt == VT_BSTR) {
      name.assign(value.bstrVal, SysStringLen(value.bstrVal));
    }
    VariantClear(&value);
    if (!reach.Fail("UiaGetPropertyValue(ControlType)",
                    [&] { return uia.getPropertyValue(node, UIA_ControlTypePropertyId, &value); }) &&
        value.vt == VT_I4) {
      type = static_cast<int>(value.lVal);
    }
    VariantClear(&value);
    uia.nodeRelease(node);
  });
  ASSERT_TRUE(reach.failedCall.empty()) << reach.failedCall << " failed with " << Hex(reach.failure);
  EXPECT_EQ(name, L"Tovalin Manager");
  EXPECT_EQ(type, uia::kWindowControl);
}

std::wstring NodeName(uia::NodeHandle node) {
  VARIANT value;
  VariantInit(&value);
  std::wstring name = L"?";
  if (SUCCEEDED(Uia().getPropertyValue(node, UIA_NamePropertyId, &value)) && value.vt == VT_BSTR) {
    name.assign(value.bstrVal, SysStringLen(value.bstrVal));
  }
  VariantClear(&value);
  return name;
}

int NodeControlType(uia::NodeHandle node) {
  VARIANT value;
  VariantInit(&value);
  int type = -1;
  if (SUCCEEDED(Uia().getPropertyValue(node, UIA_ControlTypePropertyId, &value)) && value.vt == VT_I4) {
    type = static_cast<int>(value.lVal);
  }
  VariantClear(&value);
  return type;
}

// Every control below the window, found with UiaFind over the raw view, each read
// through its own node (Wine 8 leaves the properties asked of the cache empty), in the
// tree's reading order.
TEST_F(CrossProcessClient, NodeFunctionsFindEveryControlWithItsName) {
  const UiaFunctions& uia = Uia();
  ASSERT_NE(uia.nodeFromHandle, nullptr);
  const HMODULE library = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  const auto find =
      reinterpret_cast<uia_client::FindFunction>(reinterpret_cast<void*>(GetProcAddress(library, "UiaFind")));
  const auto nodeFromVariant = reinterpret_cast<uia_client::NodeFromVariantFunction>(
      reinterpret_cast<void*>(GetProcAddress(library, "UiaHUiaNodeFromVariant")));
  ASSERT_NE(find, nullptr);
  ASSERT_NE(nodeFromVariant, nullptr);
  Reach reach;
  std::vector<std::pair<std::wstring, int>> found;  // name, control type
  WithinLimit(reach, [&] {
    uia::NodeHandle node = nullptr;
    if (reach.Fail("UiaNodeFromHandle", [&] { return uia.nodeFromHandle(window_, &node); })) return;
    uia_client::Condition all;
    uia_client::CacheRequest request;
    request.viewCondition = &all;
    uia_client::FindParams params;
    params.excludeRoot = TRUE;
    params.findCondition = &all;
    SAFEARRAY* data = nullptr;
    SAFEARRAY* offsets = nullptr;
    SAFEARRAY* structures = nullptr;
    if (!reach.Fail("UiaFind", [&] { return find(node, &params, &request, &data, &offsets, &structures); }) &&
        data != nullptr) {
      LONG first = 0;
      LONG last = -1;
      SafeArrayGetLBound(data, 1, &first);
      SafeArrayGetUBound(data, 1, &last);
      for (LONG row = first; row <= last; ++row) {
        VARIANT held;
        VariantInit(&held);
        LONG at[] = {row, 0};
        uia::NodeHandle element = nullptr;
        if (reach.Fail("SafeArrayGetElement(found node)", [&] { return SafeArrayGetElement(data, at, &held); }) ||
            reach.Fail("UiaHUiaNodeFromVariant", [&] { return nodeFromVariant(&held, &element); })) {
          break;
        }
        found.emplace_back(NodeName(element), NodeControlType(element));
        uia.nodeRelease(element);
        VariantClear(&held);
      }
    }
    for (SAFEARRAY* array : {data, offsets, structures}) {
      if (array != nullptr) SafeArrayDestroy(array);
    }
    uia.nodeRelease(node);
  });
  ASSERT_TRUE(reach.failedCall.empty()) << reach.failedCall << " failed with " << Hex(reach.failure);

  const AccessibleTree tree = BuildAccessibleTree(SetupPage(), "Tovalin Manager");
  ASSERT_EQ(found.size() + 1, tree.nodes.size());
  for (std::size_t index = 0; index < found.size(); ++index) {
    EXPECT_EQ(found[index].first, Utf8ToWide(tree.nodes[index + 1].name)) << "element " << index;
  }
  const auto install = std::find(found.begin(), found.end(),
                                 std::pair<std::wstring, int>{L"Install Tovalin 1.0.3", uia::kButtonControl});
  EXPECT_NE(install, found.end()) << "the install button, as a button";
}

TEST_F(CrossProcessClient, ElementFromHandleNamesTheWindow) {
  ComPtr<IUIAutomation> automation;
  ComPtr<IUIAutomationElement> root;
  Reach reach;
  if (!Connect(automation, root, reach)) GTEST_SKIP() << "CoCreateInstance(CLSID_CUIAutomation): REGDB_E_CLASSNOTREG";
  ASSERT_TRUE(reach.failedCall.empty()) << reach.failedCall << " failed with " << Hex(reach.failure);
  std::wstring name;
  CONTROLTYPEID type = 0;
  WithinLimit(reach, [&] {
    BSTR text = nullptr;
    if (!reach.Fail("IUIAutomationElement::get_CurrentName", [&] { return root->get_CurrentName(&text); }))
      name = Take(text);
    reach.Fail("IUIAutomationElement::get_CurrentControlType", [&] { return root->get_CurrentControlType(&type); });
  });
  ASSERT_TRUE(reach.failedCall.empty()) << reach.failedCall << " failed with " << Hex(reach.failure);
  EXPECT_EQ(name, L"Tovalin Manager");
  EXPECT_EQ(type, uia::kWindowControl);
}

// The page's controls, by FindAll over the descendants and by the raw tree walker, and
// the install button invoked by its name: the window's own handler runs.
TEST_F(CrossProcessClient, FindsThePagesControlsAndInvokesAButtonByName) {
  ComPtr<IUIAutomation> automation;
  ComPtr<IUIAutomationElement> root;
  Reach reach;
  if (!Connect(automation, root, reach)) GTEST_SKIP() << "CoCreateInstance(CLSID_CUIAutomation): REGDB_E_CLASSNOTREG";
  ASSERT_TRUE(reach.failedCall.empty()) << reach.failedCall << " failed with " << Hex(reach.failure);

  std::vector<Named> found;
  WithinLimit(reach, [&] {
    ComPtr<IUIAutomationCondition> all;
    if (reach.Fail("IUIAutomation::CreateTrueCondition",
                   [&] { return automation->CreateTrueCondition(all.GetAddressOf()); }))
      return;
    ComPtr<IUIAutomationElementArray> elements;
    if (reach.Fail("IUIAutomationElement::FindAll(descendants)", [&] {
          return root->FindAll(uia_client::kTreeScopeDescendants, all.Get(), elements.GetAddressOf());
        })) {
      return;
    }
    int length = 0;
    if (reach.Fail("IUIAutomationElementArray::get_Length", [&] { return elements->get_Length(&length); })) return;
    for (int index = 0; index < length; ++index) {
      Named entry;
      if (reach.Fail("IUIAutomationElementArray::GetElement",
                     [&] { return elements->GetElement(index, entry.element.GetAddressOf()); }))
        return;
      BSTR text = nullptr;
      if (reach.Fail("get_CurrentName of a found element", [&] { return entry.element->get_CurrentName(&text); }))
        return;
      entry.name = Take(text);
      if (reach.Fail("get_CurrentControlType of a found element",
                     [&] { return entry.element->get_CurrentControlType(&entry.type); }))
        return;
      found.push_back(std::move(entry));
    }
  });
  ASSERT_TRUE(reach.failedCall.empty()) << reach.failedCall << " failed with " << Hex(reach.failure);

  const Page page = SetupPage();
  const AccessibleTree tree = BuildAccessibleTree(page, "Tovalin Manager");
  EXPECT_EQ(found.size() + 1, tree.nodes.size()) << "every node below the window";
  const Named* install = nullptr;
  for (const Named& entry : found) {
    if (entry.name == L"Install Tovalin 1.0.3" && entry.type == uia::kButtonControl) install = &entry;
  }
  std::wstring names;
  for (const Named& entry : found) names += entry.name + L" | ";
  ASSERT_NE(install, nullptr) << "found: " << Narrow(names);

  // The raw walker reaches the same first child.
  std::wstring firstChild;
  WithinLimit(reach, [&] {
    ComPtr<IUIAutomationTreeWalker> walker;
    if (reach.Fail("IUIAutomation::get_RawViewWalker",
                   [&] { return automation->get_RawViewWalker(walker.GetAddressOf()); }))
      return;
    ComPtr<IUIAutomationElement> first;
    if (reach.Fail("IUIAutomationTreeWalker::GetFirstChildElement",
                   [&] { return walker->GetFirstChildElement(root.Get(), first.GetAddressOf()); }) ||
        first == nullptr) {
      return;
    }
    BSTR text = nullptr;
    if (!reach.Fail("get_CurrentName of the first child", [&] { return first->get_CurrentName(&text); }))
      firstChild = Take(text);
  });
  ASSERT_TRUE(reach.failedCall.empty()) << reach.failedCall << " failed with " << Hex(reach.failure);
  EXPECT_EQ(firstChild, found.front().name);

  WithinLimit(reach, [&] {
    ComPtr<IUIAutomationInvokePattern> invoke;
    if (reach.Fail("IUIAutomationElement::GetCurrentPatternAs(Invoke)", [&] {
          return install->element->GetCurrentPatternAs(uia_client::kInvokePatternId,
                                                       __uuidof(IUIAutomationInvokePattern),
                                                       reinterpret_cast<void**>(invoke.GetAddressOf()));
        })) {
      return;
    }
    if (invoke == nullptr) {
      reach.Fail("IUIAutomationElement::GetCurrentPatternAs(Invoke) gave no pattern", [] { return E_NOINTERFACE; });
      return;
    }
    reach.Fail("IUIAutomationInvokePattern::Invoke", [&] { return invoke->Invoke(); });
  });
  ASSERT_TRUE(reach.failedCall.empty()) << reach.failedCall << " failed with " << Hex(reach.failure);
  EXPECT_EQ(process_.WaitForExit(10000), kInvokedExitBase + kInstallSelected)
      << "the window's handler ran for the install button";
}

}  // namespace
}  // namespace corvane

// The window's process is this program started again with the serve argument.
int main(int argc, char** argv) {
  for (int index = 1; index < argc; ++index) {
    if (std::strcmp(argv[index], "--serve-automation-window") == 0) return corvane::ServeAutomationWindow();
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
