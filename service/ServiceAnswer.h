// What came back from one request to the release service. Plain data.
#pragma once

#include <string>

namespace corvane {

// Service answers are never longer than this; a longer one counts as no answer.
inline constexpr std::size_t kServiceAnswerMaxBytes = 262144;

struct ServiceAnswer {
  int status = 0;    // the HTTP status; 0 when no answer was received
  std::string body;  // UTF-8 by convention; empty with status 0
};

}  // namespace corvane
