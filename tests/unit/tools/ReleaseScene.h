// A release built by the signing tool's library into a temporary folder, for the
// release builder's and the release service's tests:
//   source/2025/About.txt      short text (stored: deflating would not shrink it)
//   source/2025/Tovalin.aip    repetitive text (deflated)
//   source/2027/Tovalin.aip    4,000 pseudo-random bytes (stored)
// no folder for 2026; output goes to out/.
#pragma once

#include <filesystem>
#include <string>

#include "service/TrustedKeys.h"
#include "tools/signing/ReleaseBuilder.h"

namespace corvane::testing {

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void WriteTestFile(const std::filesystem::path& path, const std::string& content);
std::string ReadWholeTestFile(const std::filesystem::path& path);

struct ReleaseScene {
  ReleaseScene();

  // Builds into options.outputFolder; false (and the reason in `error`) on failure.
  bool Build(std::string* error = nullptr);
  // A file of the output folder.
  std::string Output(const std::string& name) const { return ReadWholeTestFile(options.outputFolder / name); }
  const std::filesystem::path& Source() const { return options.sourceFolder; }
  TrustedKeys Trusted() const { return {TrustedKey{options.kid, options.keys.publicKey}}; }

  TempFolder temp;
  signing::ReleaseBuildOptions options;
};

}  // namespace corvane::testing
