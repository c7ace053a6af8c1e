// Signed release documents for the tests: a key pair made once per process and
// payload texts built from small parts, so a test shows only what it changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "service/TrustedKeys.h"

namespace corvane::testing {

// One "files" element; each member is written as given (raw JSON value text), so a
// test can put a number where a string belongs.
struct FileEntryJson {
  std::string illustrator = "\"2025\"";
  std::string platform = "\"win\"";
  std::string name = "\"Tovalin-2025.zip\"";
  std::string size = "1234";
  std::string sha256 = "\"" + std::string(64, 'a') + "\"";
  std::string url = "\"https://downloads.example/Tovalin-2025.zip\"";
};

std::string FileJson(const FileEntryJson& entry);

// A release payload with the envelope members and the given version, issue time and
// "files" array text; `extra` is added before the closing brace (",\"channel\":...").
std::string ReleasePayload(std::string_view version, long long issuedAt, const std::string& filesJson,
                           std::string_view extra = {});

// The payload signed with the test key under key id "r1".
std::string SignedRelease(std::string_view payload);

// The list that trusts the test key as "r1".
const TrustedKeys& TestReleaseKeys();

}  // namespace corvane::testing
