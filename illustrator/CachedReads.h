// The reads of one refresh, each done once: a DiscoveryReads that answers a repeated
// request (same kind, same path text) from memory. A refresh asks for the same
// folders and files from several searches (the plug-in files, their target folder,
// the copies in and out of it, the own file's version), and under Wine every system
// read costs a round trip to the server. Keep one object for one refresh only: it
// never notices changes on disk. One thread at a time.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "illustrator/DiscoveryReads.h"

namespace corvane {

class CachedReads final : public DiscoveryReads {
 public:
  // `system` must outlive this object.
  explicit CachedReads(DiscoveryReads& system) : system_(system) {}

  std::vector<std::wstring> UserFolders() override;
  std::wstring ProgramFilesFolder() override;
  std::vector<std::wstring> UninstallLocations() override;
  std::wstring RoamingFolder() override;
  std::vector<FolderEntry> ListFolder(const std::wstring& folder) override;
  PathKind KindOf(const std::wstring& path) override;
  bool ReadVersionInfo(const std::wstring& path, VersionInfo& info) override;
  bool ReadPreferencesFile(const std::wstring& path, std::string& bytes) override;
  std::wstring FromAnsiCodePage(const std::string& bytes) override;

 private:
  struct VersionAnswer {
    bool ok = false;
    VersionInfo info;
  };
  struct FileAnswer {
    bool ok = false;
    std::string bytes;
  };

  DiscoveryReads& system_;
  std::optional<std::vector<std::wstring>> userFolders_;
  std::optional<std::wstring> programFiles_;
  std::optional<std::vector<std::wstring>> uninstallLocations_;
  std::optional<std::wstring> roaming_;
  std::map<std::wstring, std::vector<FolderEntry>> listings_;
  std::map<std::wstring, PathKind> kinds_;
  std::map<std::wstring, VersionAnswer> versions_;
  std::map<std::wstring, FileAnswer> preferences_;
};

}  // namespace corvane
