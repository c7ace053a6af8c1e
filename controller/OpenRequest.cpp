/*
 * Builds the text of the request the Manager leaves for the plug-in and turns Windows file times
 * into Unix seconds, using only string work and integer arithmetic.
 */
#include "controller/OpenRequest.h"

namespace corvane {
namespace {

constexpr std::int64_t kUnixEpochAsFileTime = 116444736000000000;
constexpr std::int64_t kFileTimeUnitsPerSecond = 10000000;

}  // namespace

std::string OpenRequestText(std::string_view exePath, std::int64_t unixSeconds) {
  if (exePath.find_first_of("\r\n") != std::string_view::npos) return {};
  std::string text = "app=";
  text += exePath;
  text += "\ntime=" + std::to_string(unixSeconds) + "\n";
  return text;
}

std::int64_t FileTimeToUnixSeconds(std::int64_t fileTime) {
  // The subtraction moves the origin to 1970 before the division, so the epoch plus 25,000,000
  // units gives 2 (2.5 seconds, truncated).
  return (fileTime - kUnixEpochAsFileTime) / kFileTimeUnitsPerSecond;
}

}  // namespace corvane
