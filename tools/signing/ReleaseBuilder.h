// Building a release: one zip archive per Illustrator generation from a source
// folder, the manifest payload and the signed release document, all written into
// one output folder that the release service serves.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/signing/ManagerAddresses.h"
#include "tools/signing/ReleaseManifest.h"
#include "tools/signing/Signing.h"

namespace corvane::signing {

// The Illustrator generations a release can have an archive for, in manifest order.
inline constexpr std::array<std::string_view, 3> kIllustratorGenerations = {"2025", "2026", "2027"};
inline constexpr std::string_view kReleaseManifestFileName = "release.json";
inline constexpr std::string_view kReleaseDocumentFileName = "release.txt";

struct ManagerBuild {
  std::filesystem::path program;  // the Manager's exe
  std::string version;            // empty: the version the program states about itself
};

struct ReleaseBuildOptions {
  KeyPair keys;
  std::filesystem::path sourceFolder;  // one subfolder per generation with its plug-in file(s)
  std::filesystem::path outputFolder;  // created when missing
  std::string baseUrl;                 // e.g. "https://localhost:8443"
  std::string version;
  std::string kid = "r1";
  std::int64_t issuedAt = 0;  // seconds since 1970; also the release time
  std::optional<ManagerBuild> manager;
  // What the Manager must have been built for; each one left empty is the base address,
  // or its host.
  ReleaseAddresses addresses;
};

// "Tovalin-<version>-<generation>-win.zip"
std::string ReleaseArchiveName(std::string_view version, std::string_view generation);
// "TovalinManager-<version>.exe"
std::string ManagerProgramName(std::string_view version);
// baseUrl + "/v1/download/" + name
std::string DownloadUrl(std::string_view baseUrl, std::string_view name);

// An https address without a trailing "/", query or fragment, and without blanks,
// control bytes or backslashes, so that download addresses built on it are plain.
bool IsUsableBaseUrl(std::string_view baseUrl);

// Writes the archives (and the Manager's copy), then release.json and last release.txt,
// each replacing an older file whole. On failure returns false and says why in `error`;
// files written before the failure stay.
[[nodiscard]] bool BuildRelease(const ReleaseBuildOptions& options, std::string& error);

}  // namespace corvane::signing
