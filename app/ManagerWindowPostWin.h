// Where other threads post calls for the UI thread. It lives apart from the window,
// shared by the window and every poster, so that a worker finishing after the window
// (and the object that owned it) is gone posts into a closed target instead of
// touching freed memory. Any thread.
#pragma once

#include <windows.h>

#include <functional>
#include <mutex>

namespace corvane {

inline constexpr UINT kPostedCallMessage = WM_APP + 1;  // lParam: heap std::function<void()>

class PostTarget {
 public:
  // The window that receives posted calls from now on.
  void Open(HWND window);
  // No call reaches any window after this returns.
  void Close();
  // Queues `call` for the open window; false, with `call` destroyed unrun, when the
  // target is closed or the window's queue refuses it.
  bool Post(std::function<void()> call);

 private:
  std::mutex mutex_;
  HWND window_ = nullptr;
};

}  // namespace corvane
