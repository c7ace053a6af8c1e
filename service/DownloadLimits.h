// What ends a download besides its end: a size cap, an overall deadline that grows with
// the announced size, a stop asked for by the user, and where a redirect may lead.
// Records and pure functions: any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

namespace corvane {

// The overall deadline: the floor plus the time the announced size takes at the
// slowest rate still taken for a working connection, never more than the ceiling.
// Per-call time-outs alone let a server that sends a byte now and then hold a download
// (and the batch around it) for ever.
inline constexpr std::chrono::seconds kDownloadDeadlineFloor{120};
inline constexpr std::chrono::seconds kDownloadDeadlineCeiling{1800};
inline constexpr std::int64_t kSlowestDownloadBytesPerSecond = 64 * 1024;

[[nodiscard]] std::chrono::milliseconds DownloadDeadlineFor(std::int64_t announcedBytes);

// A request to stop, set by one thread and honoured by a worker at its next safe point.
class StopRequest {
 public:
  void Request() { requested_.store(true, std::memory_order_relaxed); }
  [[nodiscard]] bool Requested() const { return requested_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> requested_{false};
};

struct DownloadLimits {
  std::int64_t maxBytes = 0;              // the body is not read past this (see DownloadToMemory)
  std::chrono::milliseconds deadline{0};  // for the whole download, from its start
  const StopRequest* stop = nullptr;      // checked before every wait; none: never stopped
  // Whether a redirect to this address is followed; none: no redirect is.
  std::function<bool(std::string_view)> mayRedirectTo;
};

// The limits of a download announced to be `maxBytes` long, with the deadline for it.
[[nodiscard]] DownloadLimits LimitsForDownload(std::int64_t maxBytes, const StopRequest* stop = nullptr);

// How long the next wait may last: the per-call time-out, or what is left until the
// deadline when that is less; 0 when the deadline has passed.
[[nodiscard]] std::chrono::milliseconds NextWait(std::chrono::milliseconds perCall,
                                                 std::chrono::steady_clock::time_point deadlineAt,
                                                 std::chrono::steady_clock::time_point now);

}  // namespace corvane
