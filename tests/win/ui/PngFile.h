// Page images saved for people to look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::testing {

// Writes 0xAARRGGBB pixels (rows top-down) as a PNG file with WIC; false on any
// failure. COM must be initialised on the calling thread.
bool SavePng(const std::wstring& path, const std::vector<std::uint32_t>& pixels, int width, int height);

}  // namespace corvane::testing
