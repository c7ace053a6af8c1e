// The clock and the summary shared by the Windows benchmark programs.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

namespace corvane::bench {

// Milliseconds from the performance counter.
inline double NowMs() {
  static LARGE_INTEGER frequency{};
  if (frequency.QuadPart == 0) QueryPerformanceFrequency(&frequency);
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace corvane::bench
