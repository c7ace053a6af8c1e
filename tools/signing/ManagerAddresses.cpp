/*
 * Works out the addresses a release is published for and compares them with those a Manager
 * program's version resource states. AddressesFor fills in missing addresses from the base URL
 * through HostOf. CheckManagerAddresses reads both texts and reports the first mismatch in error.
 */
#include "tools/signing/ManagerAddresses.h"

#include <optional>

#include "tools/signing/ProgramVersion.h"

namespace corvane::signing {
namespace {

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Only ASCII letters are folded, byte by byte; any other bytes must match exactly.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

std::string HostOf(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (!url.starts_with(kScheme)) return {};
  const std::string_view rest = url.substr(kScheme.size());
  return std::string(rest.substr(0, rest.find_first_of(":/")));
}

ReleaseAddresses AddressesFor(std::string_view baseUrl, const ReleaseAddresses& given) {
  // An empty given field falls back to the base URL or its host; a given one is used as it stands.
  return {given.serviceUrl.empty() ? std::string(baseUrl) : given.serviceUrl,
          given.downloadHost.empty() ? HostOf(baseUrl) : given.downloadHost};
}

bool CheckManagerAddresses(std::string_view program, const ReleaseAddresses& release, std::string& error) {
  const std::optional<std::string> service = ReadVersionText(program, kServiceAddressText);
  const std::optional<std::string> host = ReadVersionText(program, kDownloadHostText);
  if (!service || !host) {
    error = "the Manager program states no service address or download host (a build of this tree states both)";
  } else if (*service != release.serviceUrl) {
    error = "the Manager was built for the service " + *service + ", not " + release.serviceUrl;
  } else if (LowerAscii(*host) != LowerAscii(release.downloadHost)) {
    error = "the Manager was built for the download host " + *host + ", not " + release.downloadHost;
  }
  // Success means error is empty, so the caller must pass an empty string; text already in it
  // makes the check fail even when both addresses match.
  return error.empty();
}

}  // namespace corvane::signing
