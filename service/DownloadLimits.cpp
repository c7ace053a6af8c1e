/*
 * Derives a download's overall deadline from its announced size, bundles it with the size cap and
 * stop request, and cuts each blocking wait to what is left of that deadline.
 */
#include "service/DownloadLimits.h"

#include <algorithm>

namespace corvane {

std::chrono::milliseconds DownloadDeadlineFor(std::int64_t announcedBytes) {
  // A negative size counts as zero, which leaves the floor alone.
  const std::int64_t bytes = std::max<std::int64_t>(announcedBytes, 0);
  const std::int64_t ceilingMs = std::chrono::milliseconds(kDownloadDeadlineCeiling).count();
  const std::int64_t floorMs = std::chrono::milliseconds(kDownloadDeadlineFloor).count();
  // Divided first, so that no announced size can overflow the product.
  const std::int64_t transferMs = bytes / kSlowestDownloadBytesPerSecond * 1000 +
                                  bytes % kSlowestDownloadBytesPerSecond * 1000 / kSlowestDownloadBytesPerSecond;
  // The inner min keeps the sum from overflowing. Example: 1048576 bytes take 16000 ms, giving
  // 136000 ms; from 110100480 bytes on, the 1800000 ms ceiling holds.
  return std::chrono::milliseconds(std::min(ceilingMs, floorMs + std::min(transferMs, ceilingMs)));
}

DownloadLimits LimitsForDownload(std::int64_t maxBytes, const StopRequest* stop) {
  DownloadLimits limits;
  limits.maxBytes = maxBytes;
  // The deadline comes from the cap, so it is the longest any allowed body may need.
  limits.deadline = DownloadDeadlineFor(maxBytes);
  limits.stop = stop;
  return limits;
}

std::chrono::milliseconds NextWait(std::chrono::milliseconds perCall, std::chrono::steady_clock::time_point deadlineAt,
                                   std::chrono::steady_clock::time_point now) {
  if (now >= deadlineAt) return std::chrono::milliseconds(0);
  // Rounded up, so 0.4 ms left gives 1 ms rather than the 0 that means the deadline has passed.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadlineAt - now);
  return std::min(perCall, left);
}

}  // namespace corvane
