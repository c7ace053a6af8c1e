// The list of keys whose signatures the Manager trusts. Built once at start-up
// and only read afterwards, so any thread may read it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "service/Ed25519.h"

namespace corvane {

struct TrustedKey {
  std::string id;
  Ed25519PublicKey key{};
};

using TrustedKeys = std::vector<TrustedKey>;

// A key from its base64url text: the first 32 decoded bytes are copied into a
// zero-filled key; a shorter or failed decode leaves the rest zero (and an
// all-zero key verifies nothing).
TrustedKey MakeTrustedKey(std::string_view id, std::string_view base64UrlKey);

// Reads "id=key" entries separated by ';' (the form of the build setting).
// Entries without "=" or with an empty id are skipped.
TrustedKeys ParseTrustedKeyList(std::string_view list);

// The release key list compiled into this build.
TrustedKeys ReleaseTrustedKeys();

}  // namespace corvane
