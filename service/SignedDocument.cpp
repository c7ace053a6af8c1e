/*
 * Splits a signed document at its one dot, decodes both base64url segments, parses the payload
 * into a JSON object, then checks version, type, key id and Ed25519 signature, returning at the
 * first failure. The signature is verified over the payload segment's encoded text, not its
 * decoded bytes, and payload is reset on entry and filled only on Accept.
 */
#include "service/SignedDocument.h"

#include <cmath>

#include "service/Encodings.h"

namespace corvane {
namespace {

struct Segments {
  std::string_view payload;
  std::string_view signature;
};

bool SplitSegments(std::string_view text, Segments& segments) {
  const std::size_t stop = text.find('.');
  // Empty text or text with no dot is malformed; after the split, an empty side or a second dot
  // also fails, so "a.b.c" and ".b" are rejected.
  if (text.empty() || stop == std::string_view::npos) return false;
  segments.payload = text.substr(0, stop);
  segments.signature = text.substr(stop + 1);
  return !segments.payload.empty() && !segments.signature.empty() &&
         segments.signature.find('.') == std::string_view::npos;
}

bool IsFormatVersionOne(const JsonValue& payload) {
  const JsonValue& version = JsonMember(payload, "v");
  if (version.Kind() != JsonKind::Number) return false;
  const double x = version.NumberValue();
  // The value is floored, so 1 and 1.7 both count as version one, while 0.9 and 2 do not.
  return x > -9e15 && x < 9e15 && std::floor(x) == 1.0;
}

const TrustedKey* FindKey(const TrustedKeys& keys, std::string_view id) {
  // An empty or absent kid never matches, even against a key with an empty id; otherwise the first
  // key with an equal id is used.
  if (id.empty()) return nullptr;
  for (const TrustedKey& key : keys) {
    if (key.id == id) return &key;
  }
  return nullptr;
}

}  // namespace

SignatureCheck OpenSignedDocument(std::string_view text, const TrustedKeys& keys, std::string_view expectedType,
                                  JsonValue& payload) {
  payload = JsonValue();
  Segments segments;
  if (!SplitSegments(text, segments)) return SignatureCheck::Malformed;
  Bytes payloadBytes;
  // A '=' anywhere in the payload segment is refused before decoding, so padded payload encodings
  // count as malformed.
  if (segments.payload.find('=') != std::string_view::npos || !Base64UrlDecode(segments.payload, payloadBytes) ||
      payloadBytes.empty()) {
    return SignatureCheck::Malformed;
  }
  Bytes signatureBytes;
  Ed25519Signature signature{};
  if (!Base64UrlDecode(segments.signature, signatureBytes) || signatureBytes.size() != signature.size()) {
    return SignatureCheck::Malformed;
  }
  std::copy(signatureBytes.begin(), signatureBytes.end(), signature.begin());
  JsonValue parsed;
  const std::string_view json(reinterpret_cast<const char*>(payloadBytes.data()), payloadBytes.size());
  if (!ParseJson(json, parsed) || !parsed.IsObject() || !IsFormatVersionOne(parsed)) {
    return SignatureCheck::Malformed;
  }
  if (JsonString(parsed, "typ") != expectedType) return SignatureCheck::WrongType;
  const TrustedKey* key = FindKey(keys, JsonString(parsed, "kid"));
  if (key == nullptr) return SignatureCheck::UnknownKeyId;
  if (!VerifyEd25519(signature, key->key, AsBytes(segments.payload))) return SignatureCheck::BadSignature;
  payload = std::move(parsed);
  return SignatureCheck::Accept;
}

std::string_view SignatureCheckText(SignatureCheck check) {
  switch (check) {
    case SignatureCheck::Accept: return "accept";
    case SignatureCheck::Malformed: return "reject: malformed";
    case SignatureCheck::WrongType: return "reject: wrong type";
    case SignatureCheck::UnknownKeyId: return "reject: unknown key id";
    case SignatureCheck::BadSignature: return "reject: bad signature";
  }
  return "reject: malformed";
}

}  // namespace corvane
