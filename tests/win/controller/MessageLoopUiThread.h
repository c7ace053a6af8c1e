// The UI thread of a Windows test or benchmark that drives the model without its
// window: a message-only window receives the calls workers post (WM_APP + 1) and the
// timer calls, and PumpUntil runs the message loop on the creating thread until a
// condition holds. Every dispatched message is timed, so a benchmark can read how
// long the UI thread was held by the slowest one.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "controller/BackgroundJob.h"

namespace corvane::testing {

class MessageLoopUiThread {
 public:
  using Clock = std::chrono::steady_clock;

  MessageLoopUiThread() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &MessageLoopUiThread::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly when a loop before this one registered it
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
    if (window_ != nullptr) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    target_->window = window_;
  }

  // Calls still queued are destroyed unrun; a worker that posts later finds the target
  // closed and its call is destroyed at once.
  ~MessageLoopUiThread() {
    {
      const std::lock_guard lock(target_->mutex);
      target_->window = nullptr;
    }
    if (window_ == nullptr) return;
    MSG message;
    while (PeekMessageW(&message, window_, kPostedCall, kPostedCall, PM_REMOVE)) {
      delete reinterpret_cast<std::function<void()>*>(message.lParam);
    }
    for (const auto& timer : timers_) KillTimer(window_, timer.first);
    DestroyWindow(window_);
  }

  MessageLoopUiThread(const MessageLoopUiThread&) = delete;
  MessageLoopUiThread& operator=(const MessageLoopUiThread&) = delete;

  [[nodiscard]] bool Ready() const { return window_ != nullptr; }

  // The model's post function: any thread, also after this loop is gone.
  [[nodiscard]] PostFunction Poster() const {
    return [target = target_](std::function<void()> call) {
      auto owned = std::make_unique<std::function<void()>>(std::move(call));
      const std::lock_guard lock(target->mutex);
      if (target->window == nullptr) return;
      if (PostMessageW(target->window, kPostedCall, 0, reinterpret_cast<LPARAM>(owned.get()))) {
        static_cast<void>(owned.release());
      }
    };
  }

  // Runs `call` once on this thread after `milliseconds`.
  void PostDelayed(unsigned milliseconds, std::function<void()> call) { AddTimer(milliseconds, std::move(call), false); }
  // Runs `call` on this thread every `milliseconds`, as the window's timers do.
  void Every(unsigned milliseconds, std::function<void()> call) { AddTimer(milliseconds, std::move(call), true); }

  // Runs the message loop until `done` answers true (checked after every message) or
  // `limit` has passed; true when `done` did.
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const Clock::time_point end = Clock::now() + limit;
    while (!done()) {
      const Clock::time_point now = Clock::now();
      if (now >= end) return false;
      MSG message;
      if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(wait) + 1, QS_ALLINPUT);
        continue;
      }
      const Clock::time_point start = Clock::now();
      TranslateMessage(&message);
      DispatchMessageW(&message);
      const Clock::duration took = Clock::now() - start;
      if (took > slowest_) {
        slowest_ = took;
        slowestKind_ = message.message;
      }
    }
    return true;
  }

  // The longest single message since the last reset, and what it was (kPostedCall for
  // a worker's completion, WM_TIMER for a delayed or repeated call).
  [[nodiscard]] Clock::duration Slowest() const { return slowest_; }
  [[nodiscard]] UINT SlowestKind() const { return slowestKind_; }
  void ResetSlowest() {
    slowest_ = Clock::duration::zero();
    slowestKind_ = 0;
  }

  static constexpr UINT kPostedCall = WM_APP + 1;

 private:
  static constexpr wchar_t kClassName[] = L"CorvaneTestUiThread";

  struct Target {
    std::mutex mutex;
    HWND window = nullptr;
  };

  struct Timer {
    std::function<void()> call;
    bool repeat = false;
  };

  void AddTimer(unsigned milliseconds, std::function<void()> call, bool repeat) {
    const UINT_PTR id = ++lastTimer_;
    timers_[id] = {std::move(call), repeat};
    SetTimer(window_, id, milliseconds, nullptr);
  }

  void RunTimer(UINT_PTR id) {
    const auto found = timers_.find(id);
    if (found == timers_.end()) return;
    if (found->second.repeat) {
      found->second.call();
      return;
    }
    // Taken out before it runs, so that it may schedule another.
    std::function<void()> call = std::move(found->second.call);
    timers_.erase(found);
    KillTimer(window_, id);
    call();
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MessageLoopUiThread*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == kPostedCall) {
      std::unique_ptr<std::function<void()>> call(reinterpret_cast<std::function<void()>*>(lParam));
      if (call && *call) (*call)();
      return 0;
    }
    if (message == WM_TIMER && self != nullptr) {
      self->RunTimer(static_cast<UINT_PTR>(wParam));
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  HWND window_ = nullptr;
  std::shared_ptr<Target> target_ = std::make_shared<Target>();
  std::map<UINT_PTR, Timer> timers_;
  UINT_PTR lastTimer_ = 0;
  Clock::duration slowest_ = Clock::duration::zero();
  UINT slowestKind_ = 0;
};

}  // namespace corvane::testing
