// The two ways the Manager talks HTTP, on WinHTTP in synchronous mode: small JSON
// requests to the release service and downloads of release files into memory. Both
// block until the exchange ends or a time-out fires: worker threads only.
#pragma once

#include <cstdint>
#include <string>

#include "service/DownloadLimits.h"
#include "service/ServiceAnswer.h"

namespace corvane {

// A request with user agent "Tovalin" (automatic proxy, then the default proxy), the
// given time-out for resolving, connecting, sending and receiving, https or http. With
// a body it is sent as JSON. Every failure, and an answer longer than
// kServiceAnswerMaxBytes, gives status 0 and an empty body.
[[nodiscard]] ServiceAnswer ServiceRequest(const std::string& method, const std::string& url,
                                           const std::string& body, int timeoutMs);

// An https GET with user agent "Tovalin Manager" and 60-second time-outs, each cut to
// what is left of the limits' overall deadline. `body` is emptied and filled; reading
// stops before a chunk that would take it past `limits.maxBytes`, and then that many
// zero bytes are appended instead, so the body is longer than the maximum and fails
// every size check. A redirect is followed (at most 5 times) only to an https address
// that `limits.mayRedirectTo` allows; otherwise its status is returned. Returns the
// HTTP status as received (any status: the caller judges it), or 0 for a failure
// before the status, a failed or cut read (a body shorter than its announced length),
// the deadline passed, or the stop requested.
int DownloadToMemory(const std::string& url, const DownloadLimits& limits, std::string& body);

// The same with the deadline for `maxBytes` and no redirects followed.
int DownloadToMemory(const std::string& url, std::int64_t maxBytes, std::string& body);

}  // namespace corvane
