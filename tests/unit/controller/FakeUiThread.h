// The UI thread's queue for tests: workers post into it from their threads, and the
// test runs what arrived on its own thread, when it chooses, as the window's message
// loop would. Delayed calls wait until the test fires them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace corvane::testing {

class FakeUiThread {
 public:
  // Any thread.
  void Post(std::function<void()> call) {
    {
      const std::lock_guard lock(mutex_);
      queue_.push_back(std::move(call));
    }
    arrived_.notify_all();
  }

  // Waits up to a few seconds for the next posted call and runs it here; false when
  // none came.
  bool RunNext() {
    std::function<void()> call;
    {
      std::unique_lock lock(mutex_);
      if (!arrived_.wait_for(lock, std::chrono::seconds(10), [this] { return !queue_.empty(); })) return false;
      call = std::move(queue_.front());
      queue_.pop_front();
    }
    if (call) call();
    return true;
  }

  // Takes the next posted call without running it (as a loop that has ended would).
  bool DropNext() {
    std::function<void()> call;
    {
      std::unique_lock lock(mutex_);
      if (!arrived_.wait_for(lock, std::chrono::seconds(10), [this] { return !queue_.empty(); })) return false;
      call = std::move(queue_.front());
      queue_.pop_front();
    }
    return true;
  }

  [[nodiscard]] std::size_t Pending() {
    const std::lock_guard lock(mutex_);
    return queue_.size();
  }

  // UI thread.
  void PostDelayed(unsigned milliseconds, std::function<void()> call) {
    delayed_.push_back({milliseconds, std::move(call)});
  }

  // Runs only the first delayed call scheduled so far; false when there is none.
  bool FireFirstDelayed() {
    if (delayed_.empty()) return false;
    Delayed first = std::move(delayed_.front());
    delayed_.erase(delayed_.begin());
    if (first.call) first.call();
    return true;
  }

  // Runs the delayed calls scheduled so far, in order; returns their delays.
  std::vector<unsigned> FireDelayed() {
    std::vector<Delayed> due = std::move(delayed_);
    delayed_.clear();
    std::vector<unsigned> delays;
    for (Delayed& call : due) {
      delays.push_back(call.milliseconds);
      if (call.call) call.call();
    }
    return delays;
  }

 private:
  struct Delayed {
    unsigned milliseconds = 0;
    std::function<void()> call;
  };

  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> queue_;
  std::vector<Delayed> delayed_;
};

}  // namespace corvane::testing
