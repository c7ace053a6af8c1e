// Where other threads post calls for the UI thread. It lives apart from the window,
// shared by the window and every poster, so that a worker finishing after the window
// (and the object that owned it) is gone posts into a closed target instead of
// touching freed memory. Any thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace corvane {

// lParam: the ticket of a call held by the PostTarget. The message carries no pointer:
// any program can post this message to our window, and an unknown ticket does nothing.
inline constexpr UINT kPostedCallMessage = WM_APP + 1;

class PostTarget {
 public:
  // The window that receives posted calls from now on.
  void Open(HWND window);
  // No call reaches any window after this returns; calls still queued are destroyed
  // unrun.
  void Close();
  // Queues `call` for the open window; false, with `call` destroyed unrun, when the
  // target is closed or the window's queue refuses it.
  bool Post(std::function<void()> call);
  // The call a posted message's lParam names, handed over once; empty for a ticket that
  // this target never gave out, already handed over, or dropped by Close. UI thread.
  [[nodiscard]] std::function<void()> Take(LPARAM ticket);

 private:
  std::mutex mutex_;
  HWND window_ = nullptr;
  std::uint64_t lastTicket_ = 0;
  std::unordered_map<std::uint64_t, std::function<void()>> pending_;
};

}  // namespace corvane
