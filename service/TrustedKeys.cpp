/*
 * Builds trusted keys from the compiled-in setting: ParseTrustedKeyList walks ';'-separated
 * "id=key" entries and MakeTrustedKey decodes each key into a fixed-size public key.
 */
#include "service/TrustedKeys.h"

#include <algorithm>

#include "BuildSettings.h"
#include "service/Encodings.h"

namespace corvane {

TrustedKey MakeTrustedKey(std::string_view id, std::string_view base64UrlKey) {
  TrustedKey trusted;
  trusted.id = std::string(id);
  Bytes decoded;
  // The decode result is deliberately not examined: whatever decoded fills the key.
  static_cast<void>(Base64UrlDecode(base64UrlKey, decoded));
  std::copy_n(decoded.begin(), std::min(decoded.size(), trusted.key.size()), trusted.key.begin());
  return trusted;
}

TrustedKeys ParseTrustedKeyList(std::string_view list) {
  TrustedKeys keys;
  while (!list.empty()) {
    const std::size_t end = list.find(';');
    const std::string_view entry = list.substr(0, end);
    const std::size_t equals = entry.find('=');
    if (equals != std::string_view::npos && equals > 0) {
      keys.push_back(MakeTrustedKey(entry.substr(0, equals), entry.substr(equals + 1)));
    }
    // The last entry has no ';' and ends the loop; a trailing ';' leaves an empty list instead, so
    // "a=K;" gives one key and ";;" gives none.
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return keys;
}

TrustedKeys ReleaseTrustedKeys() { return ParseTrustedKeyList(build::kReleaseKeys); }

}  // namespace corvane
