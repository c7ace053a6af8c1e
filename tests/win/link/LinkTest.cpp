// A program linked as TovalinManager.exe is: a function nothing calls must be gone from
// it, and an exception must unwind through the frames of the functions that stay (each
// needs its unwind entry).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// Referred to only by UnusedFunction, so it stays in the program exactly when that
// function does. The test searches for it spelled backwards, so that the search itself
// does not put the text in the program.
extern const char kUnusedFunctionMarker[];
const char kUnusedFunctionMarker[] = "unused function still linked: 7f3a9c";

// Nothing calls it; external linkage, so the compiler keeps it for the linker to judge.
int UnusedFunction(int value);
int UnusedFunction(int value) { return static_cast<int>(kUnusedFunctionMarker[value % 8]) * value; }

namespace {

int destroyed = 0;

struct CountsItsDestruction {
  ~CountsItsDestruction() { ++destroyed; }
};

[[gnu::noinline]] int Throws(int depth) {
  CountsItsDestruction guard;
  if (depth == 0) throw std::runtime_error("thrown from the deepest frame");
  return Throws(depth - 1) + 1;
}

std::string OwnProgramBytes() {
  wchar_t path[MAX_PATH] = {};
  if (GetModuleFileNameW(nullptr, path, MAX_PATH) == 0) return {};
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(LinkedProgram, AFunctionNothingCallsIsGone) {
  const std::string bytes = OwnProgramBytes();
  ASSERT_GT(bytes.size(), 100000u);
  std::string marker = "c9a3f7 :deknil llits noitcnuf desunu";
  std::reverse(marker.begin(), marker.end());
  EXPECT_EQ(bytes.find(marker), std::string::npos);
}

TEST(LinkedProgram, AnExceptionUnwindsThroughEveryFrame) {
  destroyed = 0;
  try {
    static_cast<void>(Throws(5));
    ADD_FAILURE() << "nothing was thrown";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "thrown from the deepest frame");
  }
  EXPECT_EQ(destroyed, 6);
}

}  // namespace
