#include "app/ManagerWindowPostWin.h"

#include <utility>

namespace corvane {

void PostTarget::Open(HWND window) {
  const std::lock_guard lock(mutex_);
  window_ = window;
}

void PostTarget::Close() {
  std::unordered_map<std::uint64_t, std::function<void()>> dropped;
  {
    const std::lock_guard lock(mutex_);
    window_ = nullptr;
    dropped.swap(pending_);
  }
  // Destroyed here, outside the lock, in case a destructor posts.
}

bool PostTarget::Post(std::function<void()> call) {
  std::function<void()> refused;
  {
    // Held while posting, so Close() cannot slip between the check and the post.
    const std::lock_guard lock(mutex_);
    if (window_ == nullptr) return false;
    const std::uint64_t ticket = ++lastTicket_;
    pending_.emplace(ticket, std::move(call));
    if (PostMessageW(window_, kPostedCallMessage, 0, static_cast<LPARAM>(ticket)) != FALSE) return true;
    refused = std::move(pending_.extract(ticket).mapped());
  }
  return false;  // `refused` is destroyed here, outside the lock
}

std::function<void()> PostTarget::Take(LPARAM ticket) {
  const std::lock_guard lock(mutex_);
  auto found = pending_.find(static_cast<std::uint64_t>(ticket));
  if (found == pending_.end()) return {};
  std::function<void()> call = std::move(found->second);
  pending_.erase(found);
  return call;
}

}  // namespace corvane
