// The system's side of the Illustrator searches: the settings, the known folders, the
// uninstall lists, folder listings, file attributes, version resources and the
// preferences files, each read the moment it is asked for. Wrap it in a CachedReads
// for one refresh. One thread at a time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "illustrator/DiscoveryReads.h"

namespace corvane {

// The two known folders the searches start from. Tests point them at scratch folders.
struct DiscoveryRoots {
  std::wstring programFiles;    // FOLDERID_ProgramFiles
  std::wstring roamingAppData;  // FOLDERID_RoamingAppData
};

class WinDiscoveryReads final : public DiscoveryReads {
 public:
  // The known folders of this user, each resolved when first asked for (empty when
  // it cannot be resolved).
  WinDiscoveryReads() = default;
  explicit WinDiscoveryReads(const DiscoveryRoots& roots)
      : programFiles_(roots.programFiles), roamingAppData_(roots.roamingAppData) {}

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
  std::optional<std::wstring> programFiles_;
  std::optional<std::wstring> roamingAppData_;
};

}  // namespace corvane
