// The install file system of the elevated copy: the Windows file system with every
// path of a step held (PinnedPaths) while the step runs, so that no step writes, moves
// or removes through a junction, symbolic link or mount point, and a removal that
// never follows a link. New folders are made inside their held parents and a tree is
// copied through held handles (HeldFolders.h). Copies take only the verified plug-in
// file. One instance per plan run.
#pragma once

#include <string>
#include <utility>

#include "installer/InstallFileSystemWin.h"

namespace corvane {

class PinnedInstallFileSystem final : public InstallFileSystem {
 public:
  // `sourceSha256`: the digest a copied file must have (WinInstallFileSystem).
  explicit PinnedInstallFileSystem(std::string sourceSha256) : files_(std::move(sourceSha256)) {}

  bool Exists(const std::string& path) override;
  bool CreateFolders(const std::string& path) override;
  bool Move(const std::string& from, const std::string& to) override;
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
  WinInstallFileSystem files_;
};

}  // namespace corvane
