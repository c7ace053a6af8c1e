// The window's creation, its message dispatch, the UI-thread queue and its timers.
#include "app/ManagerWindowWin.h"

#include <commctrl.h>
#include <dwmapi.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "app/AccessibilityWin.h"
#include "app/InstanceMessage.h"
#include "app/ManagerEnvironmentWin.h"
#include "app/ManagerWindowPrivateWin.h"
#include "app/OldStartsWin.h"
#include "app/PageInteraction.h"
#include "app/QuietReportFileWin.h"
#include "app/RemoveDialogsWin.h"
#include "app/ResourceBytesWin.h"
#include "controller/ManagerPlatformWin.h"
#include "illustrator/ForegroundWin.h"
#include "support/SettingsStoreWin.h"
#include "BuildSettings.h"
#include "support/StartupTimelineWin.h"
#include "support/TextConversionWin.h"
#include "ui/GraphicsFunctionsWin.h"
#include "ui/SystemColorsWin.h"
#include "ui/ThemeWin.h"
#include "ui/WidgetAction.h"

namespace corvane {
namespace {

using namespace window_detail;

constexpr DWORD kWindowStyle = WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The one main window of the process, for the foreground hook's callback.
ManagerWindow* g_mainWindow = nullptr;


}  // namespace

ManagerWindow::ManagerWindow() = default;

ManagerWindow::~ManagerWindow() {
  postTarget_->Close();
  if (bigIcon_ != nullptr) DestroyIcon(bigIcon_);
  if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
}

int ManagerWindow::Run(const ManagerCommandLine& commandLine) {
  MarkStartup("renderer: Direct2D factory and fonts begun on other threads");
  drawing_.SetImages(ResourceBytes(L"LOGO"), ResourceBytes(L"MARK"), ResourceBytes(L"MARKDARK"),
                     ResourceBytes(L"MARKSMALL"));
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  command_ = commandLine.command;
  if (!RegisterWindowClass() || !CreateMainWindow()) return 1;
  MarkStartup("window created");
  dpi_ = GetDpiForWindow(hwnd_);
  ApplyFrameAndTheme();
  CreateModel();
  RecordLocation();
  MarkStartup("frame, theme and model");
  // What the first page does not show waits for the first paint. A posted call would run
  // before it (WM_PAINT is only made once no posted message is left); a timer message
  // comes after a pending WM_PAINT, and a hidden start, which never paints, still gets it.
  // - The window's icons: drawing them is the process's first use of Direct2D, which
  //   is slow (the class icon shows meanwhile).
  // - The tooltips, which only show when the pointer rests on a widget.
  // - Removing old start entries, which touches no part of the page: asking the Task
  //   Scheduler can take a second.
  // - The model's background jobs (the release fetch begins at the start): loading the
  //   internet and TLS libraries on a worker competes with the first paint's own
  //   loading of the graphics stack, and the page shows the release only once it came.
  //   A quiet operation shows no page and starts its jobs at once.
  jobsWaitForFirstPaint_ = command_.kind == CommandKind::None;
  RunLater(0, [this] { StartHeldJobs(); });
  RunLater(0, [this] {
    MakeIcons();
    CreateTooltips();
    RegisterTooltips();
    MarkStartup("after the first paint: icons and tooltips");
  });
  RunLater(0, [] { RemoveOldStarts(); });
  Layout();
  MarkStartup("first layout");
  PlaceOnPrimaryMonitor();
  if (command_.kind != CommandKind::None) {
    StartCommand(commandLine);
    RunMessageLoop();
    commandRun_.reset();
    state_.reset();
    drawing_.ReleaseTarget();
    return commandExit_;
  }
  InstallForegroundHook();
  startedHidden_ = commandLine.opening == ManagerOpening::CheckUpdate;
  // The start and the opening each report a change: the page is laid out once, for both.
  holdLayouts_ = true;
  state_->StartUp(startedHidden_, commandLine.opening, commandLine.illustrator);
  MarkStartup("model started and opening handled: recovery, Illustrator refresh, release fetch begun");
  holdLayouts_ = false;
  Layout();
  MarkStartup("laid out with the model");
  if (startedHidden_) {
    SetTimer(hwnd_, kHiddenCloseTimer, kHiddenCloseInterval, nullptr);
  } else {
    // The opening has just refreshed the Illustrators: showing and activating the
    // window ask for no other refresh.
    modelFresh_ = true;
    Show();
    modelFresh_ = false;
    MarkStartup("window shown");
    if (commandLine.uninstall) PostMessageW(hwnd_, kRemoveEverythingMessage, 0, 0);
  }
  RunMessageLoop();
  state_.reset();
  drawing_.ReleaseTarget();
  return 0;
}

// The window stays hidden for a quiet operation and has no foreground hook either way:
// an Illustrator coming to the front must not close the Manager between two cards.
void ManagerWindow::StartCommand(const ManagerCommandLine& commandLine) {
  state_->StartUp(false, ManagerOpening::None, commandLine.illustrator);
  QuietRunHost host;
  host.later = [this](unsigned milliseconds, std::function<void()> call) { RunLater(milliseconds, std::move(call)); };
  host.finished = [this](const QuietReport& report) { CommandFinished(report); };
  commandRun_ = std::make_unique<QuietRun>(*state_, command_, build::kManagerVersion, std::move(host));
  if (!command_.quiet) Show();
  commandRun_->Start();
}

void ManagerWindow::CommandFinished(const QuietReport& report) {
  commandExit_ = ExitCodeAfterReport(report, WriteQuietReport(command_.reportPath, report));
  if (command_.quiet) PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void ManagerWindow::RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == kPostedCallMessage && hwnd_ == nullptr) {
      static_cast<void>(postTarget_->Take(message.lParam));  // the window is gone: never run
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Calls still queued when the loop ends are dropped without running.
  while (PeekMessageW(&message, nullptr, kPostedCallMessage, kPostedCallMessage, PM_REMOVE)) {
    static_cast<void>(postTarget_->Take(message.lParam));
  }
}

bool ManagerWindow::RegisterWindowClass() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kManagerWindowClass;
  return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool ManagerWindow::CreateMainWindow() {
  const std::wstring title = Utf8ToWide("Tovalin Manager");
  CreateWindowExW(0, kManagerWindowClass, title.c_str(), kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, 380, 400, nullptr,
                  nullptr, GetModuleHandleW(nullptr), this);
  return hwnd_ != nullptr;
}

void ManagerWindow::ApplyFrameAndTheme() {
  const MARGINS margins{0, 0, 1, 0};
  corvane::DwmExtendFrameIntoClientArea(hwnd_, &margins);
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  dark_ = ReadTheme(hwnd_);
  FollowSystemColors();  // high contrast draws with the system's colours
}

void ManagerWindow::MakeIcons() {
  HICON big = nullptr;
  HICON small = nullptr;
  if (!drawing_.MakeWindowIcons(hwnd_, dpi_, big, small)) return;  // the class icon stays
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  if (bigIcon_ != nullptr) DestroyIcon(bigIcon_);
  if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
  bigIcon_ = big;
  smallIcon_ = small;
}

void ManagerWindow::CreateTooltips() {
  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  if (tooltips_ != nullptr) SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, Round(kTooltipWidthDips * PixelsPerDip()));
}

void ManagerWindow::CreateModel() {
  environment_ = MakeManagerEnvironment();
  ManagerCallbacks callbacks;
  // Workers may post after this window is gone (a release fetch during close): the
  // poster holds the shared target, never `this`.
  callbacks.post = Poster();
  callbacks.postDelayed = [this](unsigned milliseconds, std::function<void()> call) {
    RunLater(milliseconds, std::move(call));
  };
  callbacks.changed = [this] { Layout(); };
  callbacks.startJob = [this](std::function<void()> job) {
    if (jobsWaitForFirstPaint_) {
      heldJobs_.push_back(std::move(job));
    } else {
      std::thread(std::move(job)).detach();
    }
  };
  callbacks.bringToFront = [this] {
    if (!QuietCommand()) BringToFront();
  };
  callbacks.closeWindow = [this] { PostMessageW(hwnd_, WM_CLOSE, 0, 0); };
  // The confirmations open once the click that asked for them has been handled.
  callbacks.confirmRemove = [this](const std::string& key) {
    if (key.empty()) {
      PostMessageW(hwnd_, kRemoveEverythingMessage, 0, 0);
      return;
    }
    Post([this, key] {
      if (state_) ConfirmRemoveOne(hwnd_, *state_, key, dialogDepth_);
    });
  };
  state_ = std::make_unique<ManagerState>(environment_, MakeWindowsPlatform(!command_.noElevation),
                                          std::move(callbacks));
}

void ManagerWindow::PlaceOnPrimaryMonitor() {
  RECT work{};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) return;
  RECT window{};
  GetWindowRect(hwnd_, &window);
  const LONG width = window.right - window.left;
  const LONG height = window.bottom - window.top;
  const LONG x = work.left + (work.right - work.left - width) / 2;
  const LONG y = work.top + std::max<LONG>(0, (work.bottom - work.top - height) / 3);
  SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ManagerWindow::InstallForegroundHook() {
  g_mainWindow = this;
  foregroundHook_ = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, ForegroundChanged, 0, 0,
                                    WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
}

void CALLBACK ManagerWindow::ForegroundChanged(HWINEVENTHOOK, DWORD, HWND window, LONG objectId, LONG, DWORD,
                                               DWORD) {
  if (g_mainWindow != nullptr) g_mainWindow->OnForegroundWindow(window, objectId);
}

void ManagerWindow::OnForegroundWindow(HWND foreground, LONG objectId) {
  std::wstring imagePath;
  if (!IsIllustratorForeground(foreground, objectId, {hwnd_, state_ != nullptr, dialogDepth_}, imagePath)) return;
  state_->RefreshIllustrators();
  if (state_->ShouldCloseForIllustrator(WideToUtf8(imagePath))) {
    PostMessageW(hwnd_, WM_CLOSE, 0, 0);
  } else {
    Layout();  // the rebuilt cards (its card now shows it running)
  }
}

void ManagerWindow::Post(std::function<void()> call) { postTarget_->Post(std::move(call)); }

PostFunction ManagerWindow::Poster() const {
  return [target = postTarget_](std::function<void()> call) { target->Post(std::move(call)); };
}

void ManagerWindow::StartHeldJobs() {
  jobsWaitForFirstPaint_ = false;
  for (std::function<void()>& job : std::exchange(heldJobs_, {})) std::thread(std::move(job)).detach();
}

void ManagerWindow::RunLater(unsigned milliseconds, std::function<void()> call) {
  const UINT_PTR id = nextTimerId_++;
  delayedCalls_[id] = std::move(call);
  SetTimer(hwnd_, id, milliseconds, nullptr);
}

void ManagerWindow::Show() {
  ShowWindow(hwnd_, IsIconic(hwnd_) ? SW_RESTORE : SW_SHOW);
  if (!IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
  SetTimer(hwnd_, kWatchTimer, kWatchInterval, nullptr);
  SetTimer(hwnd_, kClosePollTimer, kClosePollInterval, nullptr);
  if (state_ && !modelFresh_) state_->Update();
}

void ManagerWindow::BringToFront() {
  Show();
  if (GetForegroundWindow() == hwnd_) return;
  SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  SetWindowPos(hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void ManagerWindow::Reopen(std::int32_t opening, const std::string& illustrator) {
  if (!state_ || QuietCommand()) return;  // a quiet operation never shows its window
  if (opening != 0 && opening != 3 && opening != 4) return;
  const auto kind = static_cast<ManagerOpening>(opening);
  state_->Opened(kind, illustrator, false);
  if (kind != ManagerOpening::CheckUpdate) Show();
}

LRESULT CALLBACK ManagerWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<ManagerWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->hwnd_ = window;
    self->postTarget_->Open(window);
  }
  auto* self = reinterpret_cast<ManagerWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT ManagerWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      if (foregroundHook_ != nullptr) UnhookWinEvent(foregroundHook_);
      foregroundHook_ = nullptr;
      if (g_mainWindow == this) g_mainWindow = nullptr;
      postTarget_->Close();
      SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
      DisconnectAutomation(hwnd_);
      hwnd_ = nullptr;
      PostQuitMessage(0);
      return 0;
    case WM_SIZE:
      Repaint();
      return 0;
    case WM_PAINT: {
      const LRESULT painted = OnPaint();
      // A new layout or focus reaches assistive technology once it shows; a repaint of
      // the same page (a spinner's turn, a hover) has nothing new for it.
      // An inactive window reports no focus, as it shows none.
      reportedFocus_ = ShownFocus();
      if (layoutCount_ != automationLayout_ || reportedFocus_ != automationFocus_) {
        automationLayout_ = layoutCount_;
        automationFocus_ = reportedFocus_;
        RefreshAutomation(hwnd_);
      }
      return painted;
    }
    case WM_GETOBJECT: {
      // A request queued before a dialog or menu opened does not act behind it.
      const AutomationWindowAccess access{&layout_,
                                          &dpi_,
                                          &reportedFocus_,
                                          [this](const WidgetIdentity& identity) {
                                            if (dialogDepth_ == 0 && !openMenu_) InvokeIdentity(identity);
                                          },
                                          [this](const WidgetIdentity& identity) {
                                            focusItem_ = FindByIdentity(layout_, identity);
                                            Repaint();
                                          },
                                          Poster(),
                                          &openMenu_,
                                          [] { EndMenu(); }};
      if (const std::optional<LRESULT> answer = AnswerAutomationRequest(hwnd_, wParam, lParam, access)) return *answer;
      break;
    }
    case WM_CLOSE:
      return OnClose();
    case WM_ERASEBKGND:
      return 1;
    case WM_SETTINGCHANGE:
      return OnSettingChange(wParam, lParam);
    case WM_SYSCOLORCHANGE:
      if (FollowSystemColors()) Layout();  // new high-contrast colours
      return 0;
    case WM_ACTIVATE:
      return OnActivate(wParam, lParam);
    case WM_ACTIVATEAPP:
      if (wParam != 0 && state_ && !modelFresh_ && IsWindowVisible(hwnd_)) state_->Update();
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && hoverItem_ >= 0 && hoverItem_ < static_cast<int>(layout_.widgets.size()) &&
          layout_.widgets[static_cast<std::size_t>(hoverItem_)].kind == kLinkWidget) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_COPYDATA:
      return OnCopyData(lParam);
    case WM_NCCALCSIZE:
      if (wParam == TRUE) return 0;
      break;
    case WM_NCHITTEST:
      return OnNcHitTest(lParam);
    case WM_KEYDOWN:
      return OnKeyDown(wParam, lParam);
    case WM_MOUSEMOVE:
      return OnMouseMove(lParam);
    case WM_LBUTTONDOWN:
      return OnLeftButtonDown(lParam);
    case WM_LBUTTONUP:
      return OnLeftButtonUp(lParam);
    case WM_MOUSEWHEEL:
      return OnMouseWheel(wParam);
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      if (hoverItem_ != -1) {
        RepaintChange(hoverItem_, -1);
        hoverItem_ = -1;
      }
      return 0;
    case WM_TIMER:
      return OnTimer(wParam, lParam);
    case WM_DPICHANGED:
      return OnDpiChanged(wParam, lParam);
    case kPostedCallMessage:
      if (const std::function<void()> call = postTarget_->Take(lParam)) call();
      return 0;
    case kReopenMessage:
      Reopen(static_cast<std::int32_t>(wParam), std::string());
      return 0;
    case kRemoveEverythingMessage:
      // "--uninstall" and the page's remove-everything item; while the confirmation is
      // open, dialogDepth_ keeps the foreground hook quiet.
      if (state_) ConfirmRemoveEverything(hwnd_, *state_, dialogDepth_);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT ManagerWindow::OnClose() {
  if (state_ && !state_->CanClose()) {
    MessageBeep(MB_ICONEXCLAMATION);
    return 0;
  }
  // The user closed the window between two cards of an operation: what is known is
  // reported, the cards not reached as not done.
  if (commandRun_ && !commandRun_->Finished()) CommandFinished(commandRun_->Abandon());
  return DefWindowProcW(hwnd_, WM_CLOSE, 0, 0);
}

LRESULT ManagerWindow::OnCopyData(LPARAM lParam) {
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  if (data == nullptr || data->dwData != kInstanceMessageTag || data->lpData == nullptr || data->cbData < 2) {
    return FALSE;
  }
  const std::optional<InstanceRequest> request = DecodeInstanceMessage(data->lpData, data->cbData);
  if (!request || !state_) return FALSE;
  Reopen(request->opening, request->illustrator);
  return TRUE;
}

LRESULT ManagerWindow::OnTimer(WPARAM id, LPARAM lParam) {
  switch (id) {
    case kSpinnerTimer:
      spinnerPhase_ = std::fmod(spinnerPhase_ + 0.06f, 1.0f);
      Repaint();
      return 0;
    case kWatchTimer:
      if (state_) state_->WatchIfDue();
      return 0;
    case kHiddenCloseTimer:
      CloseIfHiddenAndIdle();
      return 0;
    case kClosePollTimer:
      if (state_) state_->PollClose();
      return 0;
    default:
      break;
  }
  const auto found = delayedCalls_.find(id);
  if (found == delayedCalls_.end()) return DefWindowProcW(hwnd_, WM_TIMER, id, lParam);
  KillTimer(hwnd_, id);
  std::function<void()> call = std::move(found->second);
  delayedCalls_.erase(found);  // gone before the call, so it may schedule new delayed calls
  if (call) call();
  return 0;
}

void ManagerWindow::CloseIfHiddenAndIdle() {
  KillTimer(hwnd_, kHiddenCloseTimer);
  if (IsWindowVisible(hwnd_)) return;
  if (state_ && !state_->IsBusy()) PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

}  // namespace corvane
