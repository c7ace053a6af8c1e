/*
 * Supports the fixture header. One key pair, generated on first use, signs every test document,
 * and the trusted-key list built from the same pair verifies them under key id "r1". Payloads are
 * joined as text, so each member goes in exactly as a test wrote it.
 */
#include "tests/unit/releases/ReleaseFixtures.h"

#include <cstdlib>

#include "tools/signing/Signing.h"

namespace corvane::testing {
namespace {

const signing::KeyPair& TestKeyPair() {
  // The function-local static is made once and reused, so every test in the process signs with the
  // same key; failed generation aborts, since no fixture could be signed.
  static const signing::KeyPair keys = [] {
    auto made = signing::GenerateKeyPair();
    if (!made) std::abort();
    return *made;
  }();
  return keys;
}

}  // namespace

std::string FileJson(const FileEntryJson& entry) {
  return "{\"illustrator\":" + entry.illustrator + ",\"platform\":" + entry.platform + ",\"name\":" + entry.name +
         ",\"size\":" + entry.size + ",\"sha256\":" + entry.sha256 + ",\"url\":" + entry.url + "}";
}

std::string ReleasePayload(std::string_view version, long long issuedAt, const std::string& filesJson,
                           std::string_view extra) {
  // "platform" is always "win" here, and the extra text lands right after "files".
  return "{\"v\":1,\"typ\":\"tovalin.release\",\"kid\":\"r1\",\"version\":\"" + std::string(version) +
         "\",\"iat\":" + std::to_string(issuedAt) + ",\"platform\":\"win\",\"files\":" + filesJson +
         std::string(extra) + "}";
}

std::string SignedRelease(std::string_view payload) {
  // A failed signing gives an empty string instead of stopping the test.
  return signing::SignDocument(TestKeyPair(), payload).value_or("");
}

const TrustedKeys& TestReleaseKeys() {
  static const TrustedKeys keys{TrustedKey{"r1", TestKeyPair().publicKey}};
  return keys;
}

}  // namespace corvane::testing
