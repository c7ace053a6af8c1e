// The product version a Windows program states about itself: the "ProductVersion"
// text of its version resource. Read from the file's bytes on any system, so that a
// release built on Linux offers a Manager under the version it will report when it
// runs (an offer above it would be offered again by the updated Manager, for ever).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::signing {

// The "ProductVersion" text of the first version resource of a PE file (32 or 64
// bit), or nothing when the bytes are not such a file, have no version resource, or
// the text is missing, empty or not plain ASCII. Every offset is checked against the
// bytes, so a damaged or hostile file gives nothing rather than a wrong read.
[[nodiscard]] std::optional<std::string> ReadProductVersion(std::string_view program);

// Any other text of that version resource's string table by its name ("ServiceAddress"),
// under the same rules.
[[nodiscard]] std::optional<std::string> ReadVersionText(std::string_view program, std::string_view name);

}  // namespace corvane::signing
