// Reading the tests' data files.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace corvane::testing {

inline std::string TestDataPath(const std::string& relative) { return std::string(CORVANE_TEST_DATA_DIR) + "/" + relative; }

// The whole file in binary mode (some fixtures hold NUL bytes); empty when unreadable.
inline std::string ReadTestFile(const std::string& path, bool* ok = nullptr) {
  std::ifstream file(path, std::ios::binary);
  if (ok != nullptr) *ok = static_cast<bool>(file);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace corvane::testing
