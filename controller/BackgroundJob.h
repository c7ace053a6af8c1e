// The one way the model runs slow work off the UI thread: the job gets copies of its
// inputs, runs on a thread of its own that is detached at once, and hands exactly one
// completion to `post`. The completion runs only while the owner's liveness token
// still exists; it is checked on the UI thread, which is the only thread that
// destroys the owner, so a completion that arrives after the model is gone is
// dropped without touching it.
#pragma once

#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

namespace corvane {

// Queues a function for the UI thread; any thread may call it.
using PostFunction = std::function<void(std::function<void()>)>;
// Starts a job's thread. Empty: a std::thread, detached at once. Tests count the jobs.
using JobStarter = std::function<void(std::function<void()>)>;

// Owned by the model; jobs watch it.
class LivenessToken {
 public:
  [[nodiscard]] std::weak_ptr<const int> Watch() const { return token_; }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

// `work` runs on the new thread and must touch only what it captured by value;
// `complete` runs on the UI thread with the result, unless `alive` has expired.
template <typename Result, typename Work, typename Complete>
void RunInBackground(const JobStarter& start, PostFunction post, std::weak_ptr<const int> alive, Work work,
                     Complete complete) {
  auto job = [post = std::move(post), alive = std::move(alive), work = std::move(work),
              complete = std::move(complete)]() mutable {
    Result result = work();
    if (!post) return;
    post([alive = std::move(alive), complete = std::move(complete), result = std::move(result)]() mutable {
      if (alive.expired()) return;
      complete(std::move(result));
    });
  };
  auto shared = std::make_shared<decltype(job)>(std::move(job));
  if (start) {
    start([shared] { (*shared)(); });
    return;
  }
  try {
    std::thread([shared] { (*shared)(); }).detach();
  } catch (const std::system_error&) {
    // No thread could be started: the work runs here instead, so that its completion
    // still comes and the operation's marks are cleared.
    (*shared)();
  }
}

}  // namespace corvane
