// Opening a signed document: base64url(JSON payload) "." base64url(Ed25519 signature),
// the signature taken over the payload segment's ASCII text. Pure; any thread.
#pragma once

#include <string_view>

#include "service/Json.h"
#include "service/TrustedKeys.h"

namespace corvane {

enum class SignatureCheck { Accept, Malformed, WrongType, UnknownKeyId, BadSignature };

// Checks, in order: form, payload and signature encoding, JSON object, "v" = 1,
// "typ" = expectedType, "kid" among `keys`, the signature. The first failure decides.
// On Accept `payload` holds the payload object; otherwise it must not be used.
[[nodiscard]] SignatureCheck OpenSignedDocument(std::string_view text, const TrustedKeys& keys,
                                                std::string_view expectedType, JsonValue& payload);

// "accept" or "reject: …"; used untranslated inside user messages.
std::string_view SignatureCheckText(SignatureCheck check);

}  // namespace corvane
