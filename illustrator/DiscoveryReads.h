// Everything the Illustrator searches read from the system, behind one interface, so
// that the search rules are portable and one refresh can share its reads (see
// CachedReads). The Windows implementation is WinDiscoveryReads; tests use fakes.
// An object is used by one thread at a time.
#pragma once

#include <string>
#include <vector>

namespace corvane {

struct FolderEntry {
  std::wstring name;    // the entry's own name, without its folder
  bool folder = false;  // a folder (or a link to one) rather than a file
};

enum class PathKind { Missing, File, Folder };

struct VersionInfo {
  std::string version;      // three decimal numbers joined by "."
  std::string productName;  // UTF-8; empty when the resource has no translation table or no ProductName
};

class DiscoveryReads {
 public:
  virtual ~DiscoveryReads() = default;

  // The installation folders the user added by hand ("IllustratorFolders"), in the
  // order added.
  virtual std::vector<std::wstring> UserFolders() = 0;
  // The Program Files folder; empty when it is unknown.
  virtual std::wstring ProgramFilesFolder() = 0;
  // The non-empty "InstallLocation" of every entry of the system's uninstall lists
  // whose "DisplayName" names Illustrator: the 64-bit view, then the 32-bit one,
  // trailing separators removed.
  virtual std::vector<std::wstring> UninstallLocations() = 0;
  // The user's roaming application-data folder; empty when it is unknown.
  virtual std::wstring RoamingFolder() = 0;
  // The entries of a folder in no particular order, "." and ".." left out; empty when
  // it cannot be listed.
  virtual std::vector<FolderEntry> ListFolder(const std::wstring& folder) = 0;
  virtual PathKind KindOf(const std::wstring& path) = 0;
  // False when the file has no version resource with fixed file information.
  virtual bool ReadVersionInfo(const std::wstring& path, VersionInfo& info) = 0;
  // A preferences file read whole while Illustrator may have it open; false when it
  // cannot be opened or read whole or is larger than kPreferencesFileLimit bytes.
  virtual bool ReadPreferencesFile(const std::wstring& path, std::string& bytes) = 0;
  // Bytes in the system's ANSI code page as a path.
  virtual std::wstring FromAnsiCodePage(const std::string& bytes) = 0;
};

inline constexpr unsigned long long kPreferencesFileLimit = 16'777'215;

}  // namespace corvane
