// The plug-in file's bytes as the verified release archive holds them, read from the
// archive in memory: what the unpacked file on the disk must match, whatever happened
// to the disk copies meanwhile. Pure: any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// Plug-in files larger than this are not read.
inline constexpr unsigned long long kMaxPluginEntryBytes = 512ULL * 1024 * 1024;

// The SHA-256 (64 lower-case hex digits) of the one entry of the zip archive that lies
// at its top level (no "/" or "\" in its name) and whose name passes IsPluginFileName,
// stored or deflated, checked against its CRC-32 and size. Empty when the archive is
// not a zip archive this reads (64-bit extensions, encryption, another method, parts
// that overlap or run past its end), or has none or more than one such entry.
[[nodiscard]] std::string PluginEntrySha256(std::string_view archive);

}  // namespace corvane
