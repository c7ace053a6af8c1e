// The Manager's one top-level window. It draws everything itself, owns the message
// loop, the drawing resources and the ManagerState, and is the UI thread's only door:
// Post() is the one method other threads may call.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ManagerWindowPostWin.h"
#include "controller/ManagerEnvironment.h"
#include "controller/ManagerState.h"
#include "controller/QuietRun.h"
#include "ui/Page.h"
#include "ui/RendererWin.h"

namespace corvane {

inline constexpr UINT kReopenMessage = WM_APP + 2;       // wParam: an opening
inline constexpr UINT kRemoveEverythingMessage = WM_APP + 7;
inline constexpr wchar_t kManagerWindowClass[] = L"TovalinManagerWindow";

class ManagerWindow {
 public:
  ManagerWindow();
  ~ManagerWindow();
  ManagerWindow(const ManagerWindow&) = delete;
  ManagerWindow& operator=(const ManagerWindow&) = delete;

  // Creates the window and the model, runs the message loop; 0 when the window was
  // closed, 1 when it could not be created. With an operation on the command line, the
  // operation's exit code; a quiet one never shows the window and closes it at its end.
  int Run(const ManagerCommandLine& commandLine);
  // Runs the message loop until WM_QUIT; posted calls that can no longer run are freed.
  void RunMessageLoop();

  // Any thread: queues `call` for the UI thread. Dropped unrun when the window is gone.
  void Post(std::function<void()> call);
  // The same as a function that stays safe to call after this object is destroyed:
  // it holds the shared post target, never the window. The model's `post` is one.
  [[nodiscard]] PostFunction Poster() const;
  // UI thread: runs `call` once after `milliseconds`.
  void RunLater(unsigned milliseconds, std::function<void()> call);
  // Starts the background jobs held until the first paint, and every later one at once.
  void StartHeldJobs();
  void Layout();
  void Show();
  void BringToFront();
  // The receiving side of a second start's request.
  void Reopen(std::int32_t opening, const std::string& illustrator);

  HWND Handle() const { return hwnd_; }

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void CALLBACK ForegroundChanged(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child,
                                         DWORD thread, DWORD time);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  bool RegisterWindowClass();
  bool CreateMainWindow();
  void ApplyFrameAndTheme();
  void MakeIcons();
  void CreateTooltips();
  void CreateModel();
  void PlaceOnPrimaryMonitor();
  void InstallForegroundHook();
  // The command line's operation: started once the model is up, reported at its end.
  void StartCommand(const ManagerCommandLine& commandLine);
  void CommandFinished(const QuietReport& report);
  [[nodiscard]] bool QuietCommand() const { return command_.kind != CommandKind::None && command_.quiet; }

  LRESULT OnPaint();
  LRESULT OnClose();
  LRESULT OnCopyData(LPARAM lParam);
  LRESULT OnKeyDown(WPARAM key, LPARAM lParam);
  LRESULT OnMouseMove(LPARAM lParam);
  LRESULT OnLeftButtonDown(LPARAM lParam);
  LRESULT OnLeftButtonUp(LPARAM lParam);
  LRESULT OnMouseWheel(WPARAM wParam);
  LRESULT OnTimer(WPARAM id, LPARAM lParam);
  LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnSettingChange(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcHitTest(LPARAM lParam);
  void OnForegroundWindow(HWND foreground, LONG objectId);
  void CloseIfHiddenAndIdle();

  Page ComputeLayout(float availableHeight, int scrollOffset);
  void FitWindowToPage();
  void RegisterTooltips();
  void Invoke(int item);
  // Puts the keyboard focus on `item` (-1: none) and repaints both rings.
  void MoveFocus(int item);
  // Shows the card rows from `offset` on; the layout clamps it.
  void ScrollTo(int offset);
  // A request made on an earlier layout: runs the widget that has that identity now.
  void InvokeIdentity(const WidgetIdentity& identity);
  void ShowLanguageMenu(WidgetRect under);
  // ManagerWindowMenusWin.cpp: the card menu, the folder chooser and the shell.
  void ShowCardMenu(const std::string& key, WidgetRect under);
  // Shows `menu` under the menu button `button` and returns the chosen command (0 for
  // none); assistive technology reads the button as expanded meanwhile.
  int ShowMenuOf(const WidgetIdentity& button, HMENU menu, WidgetRect under);
  void RunCardCommand(const std::string& key, int command);
  void ChooseFolder();
  void ShowOtherCopy(const std::string& key);
  void Repaint();
  // Repaints only the widgets whose look changes when hover, press or focus moves from
  // widget `before` to widget `after`.
  void RepaintChange(int before, int after);
  // The focused widget as the window shows it: none while another window is active.
  int ShownFocus() const { return active_ ? focusItem_ : -1; }
  float PixelsPerDip() const { return static_cast<float>(dpi_) / 96.0f; }
  // A point in client pixels, in DIPs.
  void ToDips(LPARAM lParam, float& x, float& y) const;
  int HitTestPixels(LPARAM lParam) const;

  HWND hwnd_ = nullptr;
  // What Post() sends to; shared with every poster and closed on WM_DESTROY.
  std::shared_ptr<PostTarget> postTarget_ = std::make_shared<PostTarget>();
  HWINEVENTHOOK foregroundHook_ = nullptr;
  int dialogDepth_ = 0;
  std::optional<WidgetIdentity> openMenu_;  // the menu button whose popup menu is open
  HWND tooltips_ = nullptr;
  bool dark_ = false;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  UINT dpi_ = 96;
  int scrollOffset_ = 0;
  ManagerPage shownPage_ = ManagerPage::Main;
  Renderer drawing_;
  ManagerEnvironment environment_;
  std::unique_ptr<ManagerState> state_;
  Page layout_;
  int layoutCount_ = 0;  // layouts made so far
  // The layout and focus assistive technology was last told about.
  int automationLayout_ = -1;
  int automationFocus_ = -1;
  int hoverItem_ = -1;
  int pressedItem_ = -1;
  int focusItem_ = -1;
  // What assistive technology is told has the focus: ShownFocus() at the last paint.
  int reportedFocus_ = -1;
  bool active_ = false;  // the window is the active one (WM_ACTIVATE)
  float spinnerPhase_ = 0;
  bool trackingLeave_ = false;
  UINT_PTR nextTimerId_ = 100;
  std::map<UINT_PTR, std::function<void()>> delayedCalls_;
  // The model's background jobs wait until the first paint is over (StartHeldJobs).
  bool jobsWaitForFirstPaint_ = false;
  std::vector<std::function<void()>> heldJobs_;
  std::vector<std::wstring> tooltipTexts_;
  bool startedHidden_ = false;
  CommandRequest command_;
  std::unique_ptr<QuietRun> commandRun_;
  int commandExit_ = 0;
  // During the start: Layout() does nothing while the model starts (the start lays the
  // page out once afterwards), and the first showing asks the model for no refresh.
  bool holdLayouts_ = false;
  bool modelFresh_ = false;
};

}  // namespace corvane
