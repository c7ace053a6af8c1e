#include "service/HttpClientWin.h"

#include <windows.h>
#include <winhttp.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "support/TextConversionWin.h"
#include "service/WinHttpFunctionsWin.h"

namespace corvane {
namespace {

struct InternetCloser {
  void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
// A WinHTTP session, connection or request, closed when it goes out of scope.
using InternetHandle = std::unique_ptr<void, InternetCloser>;

// The URL part buffers of the two callers.
struct UrlLimits {
  DWORD host;
  DWORD path;
  DWORD extra;
};
constexpr UrlLimits kServiceUrlLimits{256, 2048, 2048};
constexpr UrlLimits kDownloadUrlLimits{256, 4096, 4096};
constexpr int kDownloadTimeoutMs = 60000;
constexpr int kMostRedirects = 5;

struct SplitUrl {
  INTERNET_SCHEME scheme = INTERNET_SCHEME_HTTP;
  std::wstring host;
  INTERNET_PORT port = 0;
  std::wstring object;  // path + extra information
};

std::optional<SplitUrl> CrackUrl(const std::string& url, const UrlLimits& limits) {
  const std::wstring wide = Utf8ToWide(url);
  if (wide.empty()) return std::nullopt;
  std::vector<wchar_t> host(limits.host), path(limits.path), extra(limits.extra);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof(parts);
  parts.lpszHostName = host.data();
  parts.dwHostNameLength = limits.host;
  parts.lpszUrlPath = path.data();
  parts.dwUrlPathLength = limits.path;
  parts.lpszExtraInfo = extra.data();
  parts.dwExtraInfoLength = limits.extra;
  if (!corvane::WinHttpCrackUrl(wide.c_str(), static_cast<DWORD>(wide.size()), 0, &parts)) return std::nullopt;
  SplitUrl split;
  split.scheme = parts.nScheme;
  split.host.assign(parts.lpszHostName, parts.dwHostNameLength);
  split.port = parts.nPort;
  split.object.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
  split.object.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  return split;
}

InternetHandle OpenSession(const wchar_t* userAgent, DWORD accessType) {
  return InternetHandle(WinHttpOpen(userAgent, accessType, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
}

// Opens the session, sets the time-outs, connects and opens the request.
struct Exchange {
  InternetHandle session;
  InternetHandle connection;
  InternetHandle request;
};

bool OpenExchange(Exchange& exchange, const SplitUrl& url, const wchar_t* method, int timeoutMs) {
  if (!exchange.session) return false;
  if (!WinHttpSetTimeouts(exchange.session.get(), timeoutMs, timeoutMs, timeoutMs, timeoutMs)) return false;
  exchange.connection.reset(WinHttpConnect(exchange.session.get(), url.host.c_str(), url.port, 0));
  if (!exchange.connection) return false;
  const DWORD flags = url.scheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
  exchange.request.reset(WinHttpOpenRequest(exchange.connection.get(), method, url.object.c_str(), nullptr,
                                            WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, flags));
  if (!exchange.request) return false;
  // The wait for the response headers has a limit of its own (90 s by default, none in
  // some implementations); a server that never answers must end like any other time-out.
  DWORD responseTimeout = static_cast<DWORD>(timeoutMs);
  return WinHttpSetOption(exchange.request.get(), WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &responseTimeout,
                          sizeof(responseTimeout));
}

std::optional<int> ReceiveStatus(HINTERNET request) {
  if (!WinHttpReceiveResponse(request, nullptr)) return std::nullopt;
  DWORD status = 0;
  DWORD size = sizeof(status);
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                           &status, &size, WINHTTP_NO_HEADER_INDEX)) {
    return std::nullopt;
  }
  return static_cast<int>(status);
}

// Reads `available` bytes onto the end of `body`; false when the read fails.
bool ReadChunk(HINTERNET request, DWORD available, std::string& body) {
  const std::size_t start = body.size();
  body.resize(start + available);
  DWORD read = 0;
  if (!WinHttpReadData(request, body.data() + start, available, &read)) return false;
  body.resize(start + read);
  return true;
}

// The service answer's body, or none when it fails or grows past the limit.
std::optional<std::string> ReadServiceBody(HINTERNET request) {
  std::string body;
  for (;;) {
    DWORD available = 0;
    if (!WinHttpQueryDataAvailable(request, &available)) return std::nullopt;
    if (available == 0) return body;
    if (body.size() + available > kServiceAnswerMaxBytes) return std::nullopt;
    if (!ReadChunk(request, available, body)) return std::nullopt;
  }
}

// The announced length, to reserve the body once instead of growing it in steps.
std::int64_t ContentLength(HINTERNET request) {
  wchar_t text[32] = {};
  DWORD size = sizeof(text);
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX, text, &size,
                           WINHTTP_NO_HEADER_INDEX)) {
    return 0;
  }
  return _wcstoi64(text, nullptr, 10);
}

// Keeps every wait of one download inside its overall deadline and ends it when a stop
// is requested: before each blocking call the request's time-outs become what is left.
class DownloadClock {
 public:
  explicit DownloadClock(const DownloadLimits& limits)
      : deadlineAt_(std::chrono::steady_clock::now() + limits.deadline), stop_(limits.stop) {}

  // False when the download must end: stopped, past its deadline, or the time-outs
  // could not be set.
  bool BeforeWait(HINTERNET request) const {
    if (stop_ != nullptr && stop_->Requested()) return false;
    const auto wait =
        NextWait(std::chrono::milliseconds(kDownloadTimeoutMs), deadlineAt_, std::chrono::steady_clock::now());
    if (wait.count() <= 0) return false;
    const int ms = static_cast<int>(wait.count());
    DWORD responseTimeout = static_cast<DWORD>(ms);
    return WinHttpSetTimeouts(request, ms, ms, ms, ms) &&
           WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &responseTimeout,
                            sizeof(responseTimeout));
  }

 private:
  std::chrono::steady_clock::time_point deadlineAt_;
  const StopRequest* stop_;
};

// Reads the download body under the cap; false when a chunk could not be read, the
// connection failed or closed before the announced length, or the clock ran out.
bool ReadDownloadBody(HINTERNET request, std::int64_t maxBytes, const DownloadClock& clock, std::string& body) {
  const std::int64_t announced = ContentLength(request);
  if (announced > 0) body.reserve(static_cast<std::size_t>(std::min(announced, maxBytes)));
  for (;;) {
    DWORD available = 0;
    if (!clock.BeforeWait(request)) return false;
    // A failed query is a dropped connection, not the end of the body.
    if (!WinHttpQueryDataAvailable(request, &available)) return false;
    if (available == 0) return announced <= 0 || static_cast<std::int64_t>(body.size()) >= announced;
    if (static_cast<std::int64_t>(body.size()) + available > maxBytes) {
      body.append(available, '\0');
      return true;
    }
    if (!clock.BeforeWait(request)) return false;
    if (!ReadChunk(request, available, body)) return false;
  }
}

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The Location header of a redirect; empty when it is missing or unreasonably long.
std::string RedirectTarget(HINTERNET request) {
  wchar_t location[4096] = {};
  DWORD size = sizeof(location);
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_LOCATION, WINHTTP_HEADER_NAME_BY_INDEX, location, &size,
                           WINHTTP_NO_HEADER_INDEX)) {
    return {};
  }
  return WideToUtf8(std::wstring_view(location, size / sizeof(wchar_t)));
}

// One GET of the download; a redirect comes back as its status with `redirect` set.
int DownloadOnce(const std::string& url, const DownloadLimits& limits, const DownloadClock& clock, std::string& body,
                 std::string& redirect) {
  const std::optional<SplitUrl> split = CrackUrl(url, kDownloadUrlLimits);
  if (!split || split->scheme != INTERNET_SCHEME_HTTPS) return 0;
  Exchange exchange;
  exchange.session = OpenSession(L"Tovalin Manager", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY);
  if (!OpenExchange(exchange, *split, L"GET", kDownloadTimeoutMs)) return 0;
  HINTERNET request = exchange.request.get();
  // Redirects are judged by the caller's rule instead of being followed to any host.
  DWORD noRedirects = WINHTTP_DISABLE_REDIRECTS;
  if (!WinHttpSetOption(request, WINHTTP_OPTION_DISABLE_FEATURE, &noRedirects, sizeof(noRedirects))) return 0;
  if (!clock.BeforeWait(request)) return 0;
  if (!WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0)) return 0;
  if (!clock.BeforeWait(request)) return 0;
  const std::optional<int> status = ReceiveStatus(request);
  if (!status) return 0;
  if (IsRedirect(*status)) {
    redirect = RedirectTarget(request);
    return *status;
  }
  if (!ReadDownloadBody(request, limits.maxBytes, clock, body)) return 0;
  return *status;
}

}  // namespace

ServiceAnswer ServiceRequest(const std::string& method, const std::string& url, const std::string& body,
                             int timeoutMs) {
  const std::optional<SplitUrl> split = CrackUrl(url, kServiceUrlLimits);
  if (!split || (split->scheme != INTERNET_SCHEME_HTTPS && split->scheme != INTERNET_SCHEME_HTTP)) return {};
  Exchange exchange;
  exchange.session = OpenSession(L"Tovalin", WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY);
  if (!exchange.session) exchange.session = OpenSession(L"Tovalin", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY);
  if (!OpenExchange(exchange, *split, Utf8ToWide(method).c_str(), timeoutMs)) return {};

  const bool withBody = !body.empty();
  const wchar_t* headers =
      withBody ? L"Content-Type: application/json\r\nAccept: application/json\r\n" : L"Accept: application/json, text/html\r\n";
  void* data = withBody ? const_cast<char*>(body.data()) : WINHTTP_NO_REQUEST_DATA;
  const DWORD length = static_cast<DWORD>(body.size());
  if (!WinHttpSendRequest(exchange.request.get(), headers, static_cast<DWORD>(-1L), data, length, length, 0)) return {};
  const std::optional<int> status = ReceiveStatus(exchange.request.get());
  if (!status) return {};
  std::optional<std::string> received = ReadServiceBody(exchange.request.get());
  if (!received) return {};
  return ServiceAnswer{*status, std::move(*received)};
}

int DownloadToMemory(const std::string& url, const DownloadLimits& limits, std::string& body) {
  const DownloadClock clock(limits);
  std::string address = url;
  for (int hop = 0;; ++hop) {
    body.clear();
    std::string redirect;
    const int status = DownloadOnce(address, limits, clock, body, redirect);
    if (!IsRedirect(status) || hop == kMostRedirects || !limits.mayRedirectTo || !limits.mayRedirectTo(redirect)) {
      return status;
    }
    address = std::move(redirect);
  }
}

int DownloadToMemory(const std::string& url, std::int64_t maxBytes, std::string& body) {
  return DownloadToMemory(url, LimitsForDownload(maxBytes), body);
}

}  // namespace corvane
