// Version texts such as 1.0.3 or 1.1.0-beta.2: one to four numbers and an
// optional beta number. Pure functions.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace corvane {

struct ParsedVersion {
  std::vector<std::uint32_t> core;  // one to four numbers
  std::int32_t beta = -1;           // -1 when there is no "-beta." suffix
};

[[nodiscard]] bool ParseVersion(std::string_view text, std::vector<std::uint32_t>& core, std::int32_t& beta);
bool IsValidVersion(std::string_view text);
// -1, 0 or 1. An invalid text is less than every valid one; two invalid texts are equal.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace corvane
