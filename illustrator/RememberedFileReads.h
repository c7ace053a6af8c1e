// The system's reads for one refresh, with the version resources and preferences files
// answered from a FileKnowledge while each file's identity is unchanged. Everything
// else (settings, known folders, uninstall lists, listings, attributes) is passed on
// and read afresh. Only successful reads are kept: a file that could not be read is
// asked again next time. Wrap it in a CachedReads for one refresh. One thread at a time
// (the knowledge itself may be shared between threads).
#pragma once

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "illustrator/DiscoveryReads.h"
#include "illustrator/FileKnowledge.h"

namespace corvane {

// Reads the identity of the file at `path`; false when it cannot be opened.
using FileIdentityRead = std::function<bool(const std::wstring& path, FileIdentity& identity)>;

class RememberedFileReads final : public DiscoveryReads {
 public:
  // `system` and `knowledge` must outlive this object.
  RememberedFileReads(DiscoveryReads& system, FileIdentityRead readIdentity, FileKnowledge& knowledge)
      : system_(system), readIdentity_(std::move(readIdentity)), knowledge_(knowledge) {}

  std::vector<std::wstring> UserFolders() override { return system_.UserFolders(); }
  std::wstring ProgramFilesFolder() override { return system_.ProgramFilesFolder(); }
  std::vector<std::wstring> UninstallLocations() override { return system_.UninstallLocations(); }
  std::wstring RoamingFolder() override { return system_.RoamingFolder(); }
  std::vector<FolderEntry> ListFolder(const std::wstring& folder) override { return system_.ListFolder(folder); }
  PathKind KindOf(const std::wstring& path) override { return system_.KindOf(path); }
  bool ReadVersionInfo(const std::wstring& path, VersionInfo& info) override;
  bool ReadPreferencesFile(const std::wstring& path, std::string& bytes) override;
  std::wstring FromAnsiCodePage(const std::string& bytes) override { return system_.FromAnsiCodePage(bytes); }

 private:
  DiscoveryReads& system_;
  FileIdentityRead readIdentity_;
  FileKnowledge& knowledge_;
};

}  // namespace corvane
