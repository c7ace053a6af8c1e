// The install file system on Windows. Stateless: one instance can be shared and used
// from any thread.
#pragma once

#include <string>

#include "installer/InstallFileSystem.h"

namespace corvane {

class WinInstallFileSystem final : public InstallFileSystem {
 public:
  bool Exists(const std::string& path) override;
  bool CreateFolders(const std::string& path) override;
  bool Move(const std::string& from, const std::string& to) override;
  bool Copy(const std::string& from, const std::string& to) override;
  bool RemoveTree(const std::string& path) override;
  bool CreateTextFile(const std::string& path, const std::string& text) override;
  bool ReadTextFile(const std::string& path, std::string& text) override;
};

}  // namespace corvane
