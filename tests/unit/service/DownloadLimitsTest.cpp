/*
 * Tests the time budget for one download. The deadline grows with the announced size between a 120
 * s floor and an 1800 s ceiling. LimitsForDownload bundles size, deadline and stop request, and
 * NextWait caps each wait at the time left.
 */
#include <gtest/gtest.h>

#include <limits>

#include "service/DownloadLimits.h"

namespace corvane {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(DownloadDeadline, GrowsWithTheAnnouncedSizeBetweenFloorAndCeiling) {
  struct Case {
    std::int64_t bytes;
    milliseconds expected;
  };
  // The rows fit 120 s plus one second per 64 KiB. 32 KiB adds 500 ms, and 10 MiB is 160 blocks,
  // giving 280 s. 1680 blocks reach exactly 1800 s, and larger sizes, up to the int64 maximum,
  // stay at 1800 s.
  const Case cases[] = {
      {-1, seconds(120)},
      {0, seconds(120)},
      {1, seconds(120)},
      {32 * 1024, milliseconds(120500)},
      {64 * 1024, seconds(121)},
      {10 * 1024 * 1024, seconds(120 + 160)},
      {1680LL * 64 * 1024, seconds(1800)},
      {1681LL * 64 * 1024, seconds(1800)},
      {209715200, seconds(1800)},
      {std::numeric_limits<std::int64_t>::max(), seconds(1800)},
  };
  for (const Case& c : cases) EXPECT_EQ(DownloadDeadlineFor(c.bytes), c.expected) << c.bytes;

  const StopRequest stop;
  const DownloadLimits limits = LimitsForDownload(64 * 1024, &stop);
  EXPECT_EQ(limits.maxBytes, 64 * 1024);
  EXPECT_EQ(limits.deadline, seconds(121));
  EXPECT_EQ(limits.stop, &stop);
  EXPECT_FALSE(limits.mayRedirectTo);
}

TEST(DownloadDeadline, EachWaitEndsAtTheDeadlineAtTheLatest) {
  const auto start = std::chrono::steady_clock::time_point() + seconds(1000);
  const milliseconds perCall(60000);
  // NextWait gives the smaller of the per-call wait and the time left, rounded up: 999 µs left
  // gives 1 ms, and past the deadline gives 0, never less.
  EXPECT_EQ(NextWait(perCall, start + seconds(120), start), perCall);
  EXPECT_EQ(NextWait(perCall, start + seconds(120), start + seconds(100)), milliseconds(20000));
  EXPECT_EQ(NextWait(perCall, start + seconds(120), start + milliseconds(119999) + std::chrono::microseconds(1)),
            milliseconds(1));
  EXPECT_EQ(NextWait(perCall, start + seconds(120), start + seconds(120)), milliseconds(0));
  EXPECT_EQ(NextWait(perCall, start + seconds(120), start + seconds(500)), milliseconds(0));
}

TEST(StopRequest, IsSeenOnceRequested) {
  StopRequest stop;
  EXPECT_FALSE(stop.Requested());
  stop.Request();
  EXPECT_TRUE(stop.Requested());
}

}  // namespace
}  // namespace corvane
