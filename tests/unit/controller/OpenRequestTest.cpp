// The open request's text and its clock.
#include <gtest/gtest.h>

#include "controller/OpenRequest.h"

namespace corvane {
namespace {

// The path and the time each sit on their own line ending in a line feed, and a negative time is
// written as it is. A path holding a line feed gives an empty text.
TEST(OpenRequestTest, TwoLinesWithLineFeedsOnly) {
  const std::string path =
      "C:\\Program Files\\Adobe\\Adobe Illustrator 2025\\Support Files\\Contents\\Windows\\Illustrator.exe";
  EXPECT_EQ(OpenRequestText(path, 1700000000), "app=" + path + "\ntime=1700000000\n");
  EXPECT_EQ(OpenRequestText("C:\\A.exe", -5), "app=C:\\A.exe\ntime=-5\n");
  EXPECT_EQ(OpenRequestText("C:\\A.exe\ntime=1", 1), "") << "a path may not add a line";
}

// The first value gives zero, and ticks past it count 10,000,000 to a second. So 17000000009999999
// ticks give 1700000000 with the last 9999999 dropped. Going 15000000 ticks, or 1.5 seconds,
// before it gives -1 and not -2, so the remainder is cut toward zero.
TEST(OpenRequestTest, FileTimeToUnixSecondsDropsTheRemainder) {
  EXPECT_EQ(FileTimeToUnixSeconds(116444736000000000), 0);
  EXPECT_EQ(FileTimeToUnixSeconds(116444736000000000 + 17000000009999999), 1700000000);
  EXPECT_EQ(FileTimeToUnixSeconds(116444736000000000 - 15000000), -1);
}

}  // namespace
}  // namespace corvane
