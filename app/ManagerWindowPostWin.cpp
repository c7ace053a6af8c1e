#include "app/ManagerWindowPostWin.h"

#include <memory>

namespace corvane {

void PostTarget::Open(HWND window) {
  const std::lock_guard lock(mutex_);
  window_ = window;
}

void PostTarget::Close() {
  const std::lock_guard lock(mutex_);
  window_ = nullptr;
}

bool PostTarget::Post(std::function<void()> call) {
  auto heapCall = std::make_unique<std::function<void()>>(std::move(call));
  bool posted = false;
  {
    // Held while posting, so Close() cannot slip between the check and the post.
    const std::lock_guard lock(mutex_);
    posted = window_ != nullptr &&
             PostMessageW(window_, kPostedCallMessage, 0, reinterpret_cast<LPARAM>(heapCall.get())) != FALSE;
  }
  if (posted) heapCall.release();  // the UI thread owns it now
  // Otherwise it is destroyed here, outside the lock, in case its destructor posts.
  return posted;
}

}  // namespace corvane
