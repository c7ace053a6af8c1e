/*
 * Parses version texts into one to four numbers and an optional beta number, and orders them:
 * ParseVersion cuts the text at the first "-beta." and ReadCore reads the dot-separated numbers.
 * CompareVersions pads the shorter core with zeros, so 1.0 equals 1.0.0, and it ranks a release
 * above every beta of the same numbers.
 */
#include "service/Version.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr std::string_view kBetaMarker = "-beta.";

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// 1 to 9 digits, read as a decimal number.
bool ReadComponent(std::string_view text, std::uint32_t& value) {
  // At most nine digits keep the value under 10^9, inside both uint32 and, for the beta, int32.
  if (text.empty() || text.size() > 9 || !AllDigits(text)) return false;
  value = 0;
  for (const char c : text) value = value * 10 + static_cast<std::uint32_t>(c - '0');
  return true;
}

bool ReadCore(std::string_view text, std::vector<std::uint32_t>& core) {
  if (text.empty() || text.size() > 40) return false;
  core.clear();
  while (true) {
    const std::size_t stop = text.find('.');
    std::uint32_t value = 0;
    // An empty part, as in "1..2" or with a leading or trailing dot, or a fifth number fails the
    // whole core.
    if (!ReadComponent(text.substr(0, stop), value) || core.size() == 4) return false;
    core.push_back(value);
    if (stop == std::string_view::npos) return true;
    text.remove_prefix(stop + 1);
  }
}

}  // namespace

bool ParseVersion(std::string_view text, std::vector<std::uint32_t>& core, std::int32_t& beta) {
  std::string_view coreText = text;
  std::int32_t betaNumber = -1;
  const std::size_t marker = text.size() >= kBetaMarker.size() ? text.find(kBetaMarker) : std::string_view::npos;
  if (marker != std::string_view::npos) {
    std::uint32_t value = 0;
    // The rest must be only digits, so "1.0-beta.2x" or a second marker fails; "1.1.0-beta.2"
    // gives core {1,1,0} and beta 2.
    if (!ReadComponent(text.substr(marker + kBetaMarker.size()), value)) return false;
    betaNumber = static_cast<std::int32_t>(value);
    coreText = text.substr(0, marker);
  }
  std::vector<std::uint32_t> numbers;
  if (!ReadCore(coreText, numbers)) return false;
  core = std::move(numbers);
  beta = betaNumber;
  return true;
}

bool IsValidVersion(std::string_view text) {
  std::vector<std::uint32_t> core;
  std::int32_t beta = -1;
  return ParseVersion(text, core, beta);
}

int CompareVersions(std::string_view a, std::string_view b) {
  ParsedVersion left;
  ParsedVersion right;
  const bool leftValid = ParseVersion(a, left.core, left.beta);
  const bool rightValid = ParseVersion(b, right.core, right.beta);
  if (!leftValid || !rightValid) return static_cast<int>(leftValid) - static_cast<int>(rightValid);
  const std::size_t places = std::max(left.core.size(), right.core.size());
  for (std::size_t i = 0; i < places; ++i) {
    const std::uint32_t x = i < left.core.size() ? left.core[i] : 0;
    const std::uint32_t y = i < right.core.size() ? right.core[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  if (left.beta == right.beta) return 0;
  // A beta of -1 marks a release: 1.1.0 against 1.1.0-beta.2 gives 1.
  if (left.beta < 0) return 1;
  if (right.beta < 0) return -1;
  return left.beta < right.beta ? -1 : 1;
}

}  // namespace corvane
