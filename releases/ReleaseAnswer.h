// The release service's side of a release check: the request body, what a reply
// means, and the message for a reply without a release. Pure; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "service/ServiceAnswer.h"

namespace corvane {

// The release request's time-out for each of its phases.
inline constexpr int kReleaseRequestTimeoutMs = 15000;

struct ReleaseAnswer {
  int status = 0;
  bool hasRelease = false;    // a release document came
  std::string releaseText;    // the signed release document
  bool noReleaseYet = false;  // the service has nothing to offer yet
  bool noAnswer = false;      // no reply came
  std::string error;          // the reply's "error" member
  std::string message;        // the reply's "message" member, or the fallback text
};

// service base address + "/v1/release".
[[nodiscard]] std::string ReleaseRequestAddress(const std::string& serviceBaseAddress);

// {"platform":"win","app_version":<the Manager's version>,"channel":"stable"}
[[nodiscard]] std::string ReleaseRequestBody();

// The service's own message shows at most this many characters (code points).
inline constexpr std::size_t kShownServiceMessageLength = 300;

// The service's message as the page may show it: control characters become blanks,
// bidirectional controls (which could make the text read otherwise than it is) and
// invalid UTF-8 go, and a longer text is cut to kShownServiceMessageLength characters
// ending in "…".
[[nodiscard]] std::string ShownServiceMessage(std::string_view message);

[[nodiscard]] ReleaseAnswer ReadReleaseAnswer(const ServiceAnswer& answer);

// The message for a reply without a release: translated where the Manager words it
// itself, the service's own message as it came otherwise. May be empty.
[[nodiscard]] std::string ReleaseMessage(const ReleaseAnswer& answer);

}  // namespace corvane
