// The install file system on Windows. Its only state, fixed at construction, is the
// digest a copied plug-in file must have: one instance can be shared and used from any
// thread.
#pragma once

#include <string>
#include <utility>

#include "installer/InstallFileSystem.h"

namespace corvane {

class WinInstallFileSystem final : public InstallFileSystem {
 public:
  WinInstallFileSystem() = default;
  // Copies then take only a plain file with this SHA-256 (64 lower-case hex digits) and
  // write the very bytes that were checked (CopyVerifiedFile).
  explicit WinInstallFileSystem(std::string sourceSha256) : sourceSha256_(std::move(sourceSha256)) {}

  bool Exists(const std::string& path) override;
  bool CreateFolders(const std::string& path) override;
  // A rename only (no MOVEFILE_COPY_ALLOWED): between two volumes it fails.
  bool Move(const std::string& from, const std::string& to) override;
  // By the volume serial numbers of both, read on handles that do not follow a link.
  bool OnOneVolume(const std::string& from, const std::string& toFolder) override;
  bool CopyFlushed(const std::string& from, const std::string& to) override;
  bool SameBytes(const std::string& a, const std::string& b) override;
  std::string Sha256Of(const std::string& path) override;
  bool IsPlainFile(const std::string& path) override;
  bool CopyVerified(const std::string& from, const std::string& to, const std::string& sha256) override;
  bool Copy(const std::string& from, const std::string& to) override;
  bool RemoveTree(const std::string& path) override;
  bool CreateTextFile(const std::string& path, const std::string& text) override;
  bool ReadTextFile(const std::string& path, std::string& text) override;

 private:
  std::string sourceSha256_;
};

}  // namespace corvane
