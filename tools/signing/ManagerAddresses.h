// The addresses a Manager was built with, as its version resource states them: the
// release service it asks ("ServiceAddress") and the host it downloads from
// ("DownloadHost"). A release that offers a Manager built for another service or
// download host would move every Manager that updates to it off this release's
// service, so the release builder checks them against what it publishes for.
#pragma once

#include <string>
#include <string_view>

namespace corvane::signing {

inline constexpr std::string_view kServiceAddressText = "ServiceAddress";
inline constexpr std::string_view kDownloadHostText = "DownloadHost";

struct ReleaseAddresses {
  std::string serviceUrl;    // https, no trailing "/"
  std::string downloadHost;  // a host name, without scheme or port
};

// The host of an https address: the text between "https://" and the first ":" or "/".
[[nodiscard]] std::string HostOf(std::string_view url);

// The addresses a release whose downloads lie below `baseUrl` is published for: each
// one given, or else the base address and its host.
[[nodiscard]] ReleaseAddresses AddressesFor(std::string_view baseUrl, const ReleaseAddresses& given);

// True when the program states both addresses and they are those of the release (the
// service address exactly, the host in any letter case); otherwise false and why in
// `error`.
[[nodiscard]] bool CheckManagerAddresses(std::string_view program, const ReleaseAddresses& release,
                                         std::string& error);

}  // namespace corvane::signing
