// tovalin-sign: makes release-signing key pairs, signs JSON payloads into signed
// documents and checks signed documents. The secret key only ever goes to a file.
//
//   tovalin-sign keygen SECRET_FILE             writes the key pair, prints "r1=<public key>"-ready text
//   tovalin-sign public SECRET_FILE             prints the public key (base64url)
//   tovalin-sign sign SECRET_FILE PAYLOAD_FILE  prints the signed document
//   tovalin-sign verify PUBLIC_KEY KID TYPE DOCUMENT_FILE
//                                               prints "accept" or "reject: …"; exit 0 only on accept
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "service/SignedDocument.h"
#include "tools/signing/Signing.h"

namespace {

using namespace corvane;

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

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
  if (!ReadFile(secretPath, text)) return std::nullopt;
  return signing::ReadSecretKeyFileText(text);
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
  if (!ReadFile(payloadPath, payload)) return Fail("cannot read " + payloadPath);
  JsonValue parsed;
  if (!ParseJson(payload, parsed) || !parsed.IsObject()) return Fail("the payload is not a JSON object");
  const auto document = signing::SignDocument(*keys, payload);
  if (!document) return Fail("signing failed");
  std::cout << *document;
  return 0;
}

int Verify(const std::string& publicKey, const std::string& kid, const std::string& type,
           const std::string& documentPath) {
  std::string document;
  if (!ReadFile(documentPath, document)) return Fail("cannot read " + documentPath);
  while (!document.empty() && (document.back() == '\n' || document.back() == '\r')) document.pop_back();
  JsonValue payload;
  const SignatureCheck check = OpenSignedDocument(document, {MakeTrustedKey(kid, publicKey)}, type, payload);
  std::cout << SignatureCheckText(check) << "\n";
  return check == SignatureCheck::Accept ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "keygen" && argc == 3) return KeyGen(argv[2]);
  if (command == "public" && argc == 3) return PrintPublic(argv[2]);
  if (command == "sign" && argc == 4) return Sign(argv[2], argv[3]);
  if (command == "verify" && argc == 6) return Verify(argv[2], argv[3], argv[4], argv[5]);
  std::cerr << "usage: tovalin-sign keygen SECRET_FILE\n"
               "       tovalin-sign public SECRET_FILE\n"
               "       tovalin-sign sign SECRET_FILE PAYLOAD_FILE\n"
               "       tovalin-sign verify PUBLIC_KEY KID TYPE DOCUMENT_FILE\n";
  return 2;
}
