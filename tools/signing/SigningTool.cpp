// tovalin-sign: makes release-signing key pairs, signs JSON payloads into signed
// documents and checks signed documents. The secret key only ever goes to a file.
//
//   tovalin-sign keygen SECRET_FILE             writes the key pair, prints "r1=<public key>"-ready text
//   tovalin-sign public SECRET_FILE             prints the public key (base64url)
//   tovalin-sign sign SECRET_FILE PAYLOAD_FILE  prints the signed document
//   tovalin-sign verify PUBLIC_KEY KID TYPE DOCUMENT_FILE
//                                               prints "accept" or "reject: …"; exit 0 only on accept
//   tovalin-sign release SECRET_FILE SOURCE_FOLDER OUTPUT_FOLDER BASE_URL VERSION
//                        [--kid ID] [--iat N] [--manager EXE [VERSION]]
//                        [--service-url URL] [--download-host HOST]
//                                               writes the archives, release.json and release.txt;
//                                               refuses a Manager built for another service
//                                               address or download host (by default BASE_URL
//                                               and its host)
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "service/Encodings.h"
#include "service/SignedDocument.h"
#include "tools/signing/ReleaseBuilder.h"
#include "tools/signing/Signing.h"
#include "tools/signing/ToolFiles.h"

namespace {

using namespace corvane;

using signing::ReadWholeFile;

int Fail(const std::string& message) {
  std::cerr << "tovalin-sign: " << message << "\n";
  return 2;
}

int KeyGen(const std::string& secretPath) {
  const auto keys = signing::GenerateKeyPair();
  if (!keys) return Fail("key generation failed");
  // Created owner-only and never overwritten: losing a release key is worse than an error.
  const mode_t oldMask = umask(077);
  std::FILE* file = std::fopen(secretPath.c_str(), "wx");
  umask(oldMask);
  if (file == nullptr) return Fail("cannot create " + secretPath + " (it must not exist yet)");
  const std::string text = signing::SecretKeyFileText(*keys);
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) != 0 || !written) return Fail("cannot write " + secretPath);
  std::cout << signing::Base64UrlEncode(keys->publicKey) << "\n";
  return 0;
}

std::optional<signing::KeyPair> LoadKeys(const std::string& secretPath) {
  std::string text;
  if (!ReadWholeFile(secretPath, text)) return std::nullopt;
  std::optional<signing::KeyPair> keys = signing::ReadSecretKeyFileText(text);
  if (keys && !signing::KeyHalvesMatch(*keys)) {
    std::cerr << "tovalin-sign: the public key in " << secretPath << " does not belong to its secret key\n";
    return std::nullopt;
  }
  return keys;
}

int PrintPublic(const std::string& secretPath) {
  const auto keys = LoadKeys(secretPath);
  if (!keys) return Fail("cannot read the secret key file " + secretPath);
  std::cout << signing::Base64UrlEncode(keys->publicKey) << "\n";
  return 0;
}

int Sign(const std::string& secretPath, const std::string& payloadPath) {
  const auto keys = LoadKeys(secretPath);
  if (!keys) return Fail("cannot read the secret key file " + secretPath);
  std::string payload;
  if (!ReadWholeFile(payloadPath, payload)) return Fail("cannot read " + payloadPath);
  JsonValue parsed;
  if (!ParseJson(payload, parsed) || !parsed.IsObject()) return Fail("the payload is not a JSON object");
  const auto document = signing::SignDocument(*keys, payload);
  if (!document) return Fail("signing failed");
  std::cout << *document;
  return 0;
}

// 43 base64url characters for 32 bytes that are not all zero: anything else is a
// mistyped key, which must not read as a bad signature.
bool IsPublicKeyText(const std::string& text) {
  Bytes key;
  return text.size() == 43 && Base64UrlDecode(text, key) && key.size() == 32 &&
         std::any_of(key.begin(), key.end(), [](std::uint8_t byte) { return byte != 0; });
}

int Verify(const std::string& publicKey, const std::string& kid, const std::string& type,
           const std::string& documentPath) {
  if (!IsPublicKeyText(publicKey)) return Fail("not a valid public key: " + publicKey);
  std::string document;
  if (!ReadWholeFile(documentPath, document)) return Fail("cannot read " + documentPath);
  while (!document.empty() && (document.back() == '\n' || document.back() == '\r')) document.pop_back();
  JsonValue payload;
  const SignatureCheck check = OpenSignedDocument(document, {MakeTrustedKey(kid, publicKey)}, type, payload);
  std::cout << SignatureCheckText(check) << "\n";
  return check == SignatureCheck::Accept ? 0 : 1;
}

bool ParseWholeNumber(std::string_view text, std::int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// The options after the five fixed arguments of "release".
bool ParseReleaseOptions(const std::vector<std::string>& options, signing::ReleaseBuildOptions& build) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::size_t left = options.size() - i - 1;
    if (options[i] == "--kid" && left >= 1) {
      build.kid = options[++i];
    } else if (options[i] == "--iat" && left >= 1) {
      if (!ParseWholeNumber(options[++i], build.issuedAt)) return false;
    } else if (options[i] == "--service-url" && left >= 1) {
      build.addresses.serviceUrl = options[++i];
    } else if (options[i] == "--download-host" && left >= 1) {
      build.addresses.downloadHost = options[++i];
    } else if (options[i] == "--manager" && left >= 1) {
      // The version may follow the program; without it the program's own is used.
      const bool versionFollows = left >= 2 && !options[i + 2].starts_with("--");
      build.manager = signing::ManagerBuild{options[i + 1], versionFollows ? options[i + 2] : ""};
      i += versionFollows ? 2 : 1;
    } else {
      return false;
    }
  }
  return true;
}

int BuildRelease(const std::vector<std::string>& arguments) {
  signing::ReleaseBuildOptions build;
  build.sourceFolder = arguments[1];
  build.outputFolder = arguments[2];
  build.baseUrl = arguments[3];
  build.version = arguments[4];
  build.issuedAt = static_cast<std::int64_t>(std::time(nullptr));
  if (!ParseReleaseOptions({arguments.begin() + 5, arguments.end()}, build)) {
    return Fail("release: unknown option or missing value");
  }
  const auto keys = LoadKeys(arguments[0]);
  if (!keys) return Fail("cannot read the secret key file " + arguments[0]);
  build.keys = *keys;
  std::string error;
  if (!signing::BuildRelease(build, error)) return Fail(error);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "keygen" && argc == 3) return KeyGen(argv[2]);
  if (command == "public" && argc == 3) return PrintPublic(argv[2]);
  if (command == "sign" && argc == 4) return Sign(argv[2], argv[3]);
  if (command == "verify" && argc == 6) return Verify(argv[2], argv[3], argv[4], argv[5]);
  if (command == "release" && argc >= 7) return BuildRelease({argv + 2, argv + argc});
  std::cerr << "usage: tovalin-sign keygen SECRET_FILE\n"
               "       tovalin-sign public SECRET_FILE\n"
               "       tovalin-sign sign SECRET_FILE PAYLOAD_FILE\n"
               "       tovalin-sign verify PUBLIC_KEY KID TYPE DOCUMENT_FILE\n"
               "       tovalin-sign release SECRET_FILE SOURCE_FOLDER OUTPUT_FOLDER BASE_URL VERSION\n"
               "                            [--kid ID] [--iat N] [--manager EXE [VERSION]]\n"
               "                            [--service-url URL] [--download-host HOST]\n";
  return 2;
}
