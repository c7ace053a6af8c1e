// The changed releases and documents that scenarios answer with, so that the Manager's
// refusals can be tried against a service that otherwise behaves normally.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/Encodings.h"
#include "tools/signing/ReleaseManifest.h"

namespace corvane::release_service {

// Every file's url followed by `suffix` (a renewed download link).
void AppendToUrls(signing::ReleaseDescription& release, std::string_view suffix);
// Every file one byte larger with another (well-formed) digest: another build of the same name.
void NameAnotherBuild(signing::ReleaseDescription& release);
// Every file's digest with its first hexadecimal digit changed.
void DamageDigests(signing::ReleaseDescription& release);
// Every file's size and digest describe `archive`.
void DescribeArchive(signing::ReleaseDescription& release, const Bytes& archive);

// The document with the first character of its signature segment changed to another
// base64url character, so the signature still decodes but no longer verifies.
std::string WithAlteredSignature(std::string_view document);

// A zip holding the plug-in twice ("Tovalin.aip", "Tovalin2.aip").
std::optional<Bytes> TwoPluginArchive();
// A zip holding only "sub/Tovalin.aip".
std::optional<Bytes> SubfolderPluginArchive();

}  // namespace corvane::release_service
