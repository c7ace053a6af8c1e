/*
 * Finds the plug-in files of one installation and sorts them by folder. FindPluginFiles walks the
 * folders named in the preferences and then the installation's Plug-ins folder through a single
 * PluginFileList. The first path found therefore decides PluginTargetFolder, and the split
 * functions divide that same list around it. Version reads decide whether a file is the product's
 * own.
 */
#include "illustrator/PluginSearch.h"

#include <algorithm>
#include <set>

#include "illustrator/PathText.h"
#include "illustrator/PreferencesSearch.h"
#include "support/NormalizePath.h"

namespace corvane {
namespace {

constexpr std::string_view kPluginNames[] = {"Tovalin", "Corvane"};
constexpr std::string_view kPluginEnding = ".aip";

std::vector<FolderEntry> SortedEntries(DiscoveryReads& reads, const std::wstring& folder) {
  std::vector<FolderEntry> entries = reads.ListFolder(folder);
  // Sorting by name makes the walk order independent of the order of the listing.
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

// Collects plug-in files, each path once in normalised form.
class PluginFileList {
 public:
  explicit PluginFileList(DiscoveryReads& reads) : reads_(reads) {}

  // Searches `folder` and, when `depth` allows, its subfolders.
  void Search(const std::wstring& folder, int depth) {
    for (const FolderEntry& entry : SortedEntries(reads_, folder)) {
      const std::wstring path = JoinPath(folder, entry.name);
      if (!entry.folder) {
        // A file counts only when its name fits and its normalised path is new, so the same file
        // reached through two spellings is kept once, under the first spelling.
        if (IsPluginFileName(PathToUtf8(entry.name)) && taken_.insert(NormalizePath(path)).second) {
          files_.push_back(path);
        }
      } else if (depth > 1) {
        Search(path, depth - 1);
      }
    }
  }

  // Moves the collected paths out; call it once, after the searches.
  std::vector<std::wstring> Take() { return std::move(files_); }

 private:
  DiscoveryReads& reads_;
  std::set<std::wstring> taken_;
  std::vector<std::wstring> files_;
};

std::vector<std::wstring> SplitByTarget(const std::vector<std::wstring>& pluginFiles, std::wstring_view targetFolder,
                                        bool inTarget) {
  const std::wstring target = NormalizePath(targetFolder);
  std::vector<std::wstring> copies;
  for (const std::wstring& path : pluginFiles) {
    // Because the normalised folders are compared, a file directly in the target matches and a
    // file in a subfolder of it does not.
    if ((NormalizePath(FolderOf(path)) == target) == inTarget) copies.push_back(path);
  }
  return copies;
}

}  // namespace

bool IsPluginFileName(std::string_view name) {
  // Example: "Corvane old.aip" passes; "Tovalin.AIP" fails on case, and so does "MyTovalin.aip",
  // which does not start with either name.
  const bool ending = name.size() >= kPluginEnding.size() && name.substr(name.size() - kPluginEnding.size()) == kPluginEnding;
  return ending && std::any_of(std::begin(kPluginNames), std::end(kPluginNames),
                               [&](std::string_view start) { return name.substr(0, start.size()) == start; });
}

std::vector<std::wstring> FindPluginFiles(const IllustratorInstall& install, DiscoveryReads& reads) {
  std::vector<std::wstring> folders = AdditionalPluginFolders(install, reads);
  // The Plug-ins folder goes last, so a copy in an additional folder is met first and becomes the
  // target.
  folders.push_back(JoinPath(install.folder, L"Plug-ins"));
  PluginFileList files(reads);
  std::set<std::wstring> searched;
  for (const std::wstring& folder : folders) {
    // A folder met twice adds nothing new the second time.
    if (searched.insert(NormalizePath(folder)).second) files.Search(folder, 2);
  }
  return files.Take();
}

std::wstring PluginTargetFolder(const IllustratorInstall& install, const std::vector<std::wstring>& pluginFiles) {
  if (pluginFiles.empty()) return JoinPath(install.folder, L"Plug-ins");
  return std::wstring(FolderOf(pluginFiles.front()));
}

std::vector<std::wstring> PluginCopiesInTarget(const std::vector<std::wstring>& pluginFiles,
                                               std::wstring_view targetFolder) {
  return SplitByTarget(pluginFiles, targetFolder, true);
}

std::vector<std::wstring> PluginCopiesElsewhere(const std::vector<std::wstring>& pluginFiles,
                                                std::wstring_view targetFolder) {
  return SplitByTarget(pluginFiles, targetFolder, false);
}

bool IsOwnPluginFile(const std::wstring& path, DiscoveryReads& reads) {
  VersionInfo info;
  // A file whose version cannot be read is not the product's own.
  return reads.ReadVersionInfo(path, info) && info.productName == kPluginProductName;
}

std::string PluginFileVersion(const std::wstring& path, DiscoveryReads& reads) {
  VersionInfo info;
  if (reads.ReadVersionInfo(path, info) && info.productName == kPluginProductName && !info.version.empty()) {
    return info.version;
  }
  return std::string(kForeignPluginVersion);
}

}  // namespace corvane
