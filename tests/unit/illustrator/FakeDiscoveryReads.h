// An in-memory computer for the Illustrator searches: folders, files with version
// resources or preferences text, the settings list, the known folders and the
// uninstall lists. Paths are found as Windows finds them: case of A-Z and the
// direction of slashes do not matter, a path ends at its first NUL, and a relative path
// ("Plug-ins", "\Extra", "D:Extra") is resolved against the current folder of its
// drive (`currentFolder` on C:, the root on any other drive). Counts every read so that tests can tell what
// a search asked the system for.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "illustrator/DiscoveryReads.h"
#include "illustrator/PathText.h"
#include "support/NormalizePath.h"

namespace corvane::testing {

class FakeDiscoveryReads final : public DiscoveryReads {
 public:
  std::vector<std::wstring> userFolders;
  std::wstring programFiles = L"C:\\Program Files";
  std::vector<std::wstring> uninstallLocations;
  std::wstring roaming = L"C:\\Users\\ana\\AppData\\Roaming";
  std::wstring currentFolder = L"C:\\Manager";

  // Adds a folder and every folder above it.
  void AddFolder(const std::wstring& path) {
    const std::wstring normal = NormalizePath(path);
    if (normal.empty() || nodes_.count(normal) != 0) return;
    nodes_[normal] = Node{std::wstring(FileNameOf(path)), true, std::nullopt, {}};
    const std::wstring_view parent = FolderOf(path);
    if (!parent.empty()) AddFolder(std::wstring(parent));
  }

  // Adds a file, with a version resource when `version` is given, and its folders.
  void AddFile(const std::wstring& path, std::optional<VersionInfo> version = std::nullopt, std::string bytes = {}) {
    AddFolder(std::wstring(FolderOf(path)));
    nodes_[NormalizePath(path)] = Node{std::wstring(FileNameOf(path)), false, std::move(version), std::move(bytes)};
  }

  // Removes a file (a folder keeps its entries).
  void RemoveFile(const std::wstring& path) { nodes_.erase(NormalizePath(path)); }

  // An installation folder with its program file.
  void AddIllustrator(const std::wstring& folder, const std::string& productName, const std::string& version) {
    AddFile(folder + L"\\Support Files\\Contents\\Windows\\Illustrator.exe", VersionInfo{version, productName});
  }

  // How often each read reached this object: "kind path" -> count.
  const std::map<std::wstring, int>& Reads() const { return reads_; }

  std::vector<std::wstring> UserFolders() override {
    Count(L"UserFolders", L"");
    return userFolders;
  }
  std::wstring ProgramFilesFolder() override {
    Count(L"ProgramFiles", L"");
    return programFiles;
  }
  std::vector<std::wstring> UninstallLocations() override {
    Count(L"Uninstall", L"");
    return uninstallLocations;
  }
  std::wstring RoamingFolder() override {
    Count(L"Roaming", L"");
    return roaming;
  }
  std::vector<FolderEntry> ListFolder(const std::wstring& folder) override {
    Count(L"List", folder);
    std::vector<FolderEntry> entries;
    const std::wstring normal = NormalizePath(Resolve(folder));
    for (const auto& [path, node] : nodes_) {
      if (path != normal && FolderOf(path) == normal) entries.push_back({node.name, node.folder});
    }
    // Listings come in no particular order: reversed, so that order is the search's work.
    return {entries.rbegin(), entries.rend()};
  }
  PathKind KindOf(const std::wstring& path) override {
    Count(L"Kind", path);
    const Node* node = Find(path);
    return node == nullptr ? PathKind::Missing : node->folder ? PathKind::Folder : PathKind::File;
  }
  bool ReadVersionInfo(const std::wstring& path, VersionInfo& info) override {
    Count(L"Version", path);
    const Node* node = Find(path);
    if (node == nullptr || !node->version) return false;
    info = *node->version;
    return true;
  }
  bool ReadPreferencesFile(const std::wstring& path, std::string& bytes) override {
    Count(L"Preferences", path);
    const Node* node = Find(path);
    if (node == nullptr || node->folder) return false;
    bytes = node->bytes;
    return true;
  }
  // Latin-1 stands in for the ANSI code page.
  std::wstring FromAnsiCodePage(const std::string& bytes) override {
    std::wstring text;
    for (const char c : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return text;
  }

 private:
  struct Node {
    std::wstring name;
    bool folder = false;
    std::optional<VersionInfo> version;
    std::string bytes;
  };

  static bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

  // The full path Windows would open for `path`.
  std::wstring Resolve(std::wstring path) const {
    path.resize(std::min(path.size(), path.find(L'\0')));
    if (path.empty()) return path;  // Windows opens nothing for an empty name
    const bool drive = path.size() >= 2 && path[1] == L':';
    if (drive && path.size() > 2 && IsSeparator(path[2])) return path;
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return path;  // a share or device
    if (!path.empty() && IsSeparator(path[0])) return currentFolder.substr(0, 2) + path;
    std::wstring base = currentFolder;
    if (drive) {
      const bool currentDrive = NormalizePath(path.substr(0, 2)) == NormalizePath(currentFolder.substr(0, 2));
      base = currentDrive ? currentFolder : path.substr(0, 2) + L"\\";
      path.erase(0, 2);
    }
    if (path.empty()) return base;
    return IsSeparator(base.back()) ? base + path : base + L"\\" + path;
  }

  const Node* Find(const std::wstring& path) const {
    const auto found = nodes_.find(NormalizePath(Resolve(path)));
    return found == nodes_.end() ? nullptr : &found->second;
  }
  void Count(const std::wstring& kind, const std::wstring& path) { ++reads_[kind + L" " + path]; }

  std::map<std::wstring, Node> nodes_;
  std::map<std::wstring, int> reads_;
};

}  // namespace corvane::testing
