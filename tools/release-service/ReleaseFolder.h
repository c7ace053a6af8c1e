// The folder a release is published in (by the signing tool's "release" command):
// release.txt, release.json and the files to download. Everything is read fresh on
// every call, because a newer release may be published while the service runs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/signing/ReleaseManifest.h"

namespace corvane::release_service {

// A name the download address may give: not empty, not hidden (no leading "."), and
// without "/", "\", ".." or control bytes, so it can only name a file directly in the folder.
bool IsPlainFileName(std::string_view name);

class ReleaseFolder {
 public:
  // `privateFiles` are never served, even when they lie in the folder (the secret
  // release key, the TLS key).
  ReleaseFolder(std::filesystem::path folder, std::vector<std::filesystem::path> privateFiles);

  // release.txt without trailing line ends and blanks; false when missing or empty.
  [[nodiscard]] bool ReadDocument(std::string& document) const;
  // release.json; false when missing or not a release payload.
  [[nodiscard]] bool ReadManifest(signing::ReleaseDescription& release) const;
  // The bytes of a regular file with a plain name directly in the folder; never a
  // private file or anything that holds a private key.
  [[nodiscard]] bool ReadDownload(std::string_view name, std::string& bytes) const;

 private:
  bool IsPrivate(const std::filesystem::path& path) const;

  std::filesystem::path folder_;
  std::vector<std::filesystem::path> privateFiles_;
};

}  // namespace corvane::release_service
