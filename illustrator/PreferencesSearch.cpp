/*
 * Locates an installation's preferences files under the roaming application data and reads the
 * additional plug-ins folder from each of them. PreferencesFiles resolves the settings folder, by
 * major version for a release and by exact or best earlier version for a Beta, then takes one file
 * per language folder. AdditionalPluginFolders parses each file, checks that the folder exists and
 * drops repeats.
 */
#include "illustrator/PreferencesSearch.h"

#include <algorithm>
#include <string_view>

#include "illustrator/PathText.h"
#include "illustrator/PreferencesText.h"
#include "service/Version.h"
#include "support/NormalizePath.h"

namespace corvane {
namespace {

constexpr std::wstring_view kSettingsStart = L"Adobe Illustrator ";
constexpr std::wstring_view kBetaSettingsEnd = L" Beta Settings";
constexpr std::wstring_view kReleaseSettingsEnd = L" Settings";
constexpr wchar_t kPreferencesName[] = L"Adobe Illustrator Prefs";

bool EndsWith(std::wstring_view text, std::wstring_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::vector<std::wstring> SortedFolderNames(DiscoveryReads& reads, const std::wstring& folder) {
  std::vector<std::wstring> names;
  for (const FolderEntry& entry : reads.ListFolder(folder)) {
    if (entry.folder) names.push_back(entry.name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The installation's settings folder under `adobe`, or empty when it has none.
std::wstring SettingsFolder(const IllustratorInstall& install, DiscoveryReads& reads, const std::wstring& adobe) {
  const std::wstring major = std::to_wstring(MajorVersion(install));
  // A release uses the major-only name without checking that the folder exists; only a Beta probes
  // and falls back.
  if (!install.beta) return JoinPath(adobe, std::wstring(kSettingsStart) + major + std::wstring(kReleaseSettingsEnd));
  const std::wstring exact =
      JoinPath(adobe, std::wstring(kSettingsStart) + Utf8ToPath(install.version) + std::wstring(kBetaSettingsEnd));
  // A Beta first tries the folder of its full version and takes it only when that path is a
  // folder.
  if (reads.KindOf(exact) == PathKind::Folder) return exact;
  const std::wstring best = BestBetaSettingsFolder(install, SortedFolderNames(reads, adobe));
  return best.empty() ? std::wstring() : JoinPath(adobe, best);
}

// The preferences file of one language folder, or empty.
std::wstring PreferencesFileIn(DiscoveryReads& reads, const std::wstring& languageFolder) {
  for (const std::wstring& file : {JoinPath(languageFolder, std::wstring(L"x64\\") + kPreferencesName),
                                   JoinPath(languageFolder, kPreferencesName)}) {
    // The x64 file is tried first, so it wins when both exist.
    if (reads.KindOf(file) == PathKind::File) return file;
  }
  return {};
}

// The folder named by one preferences file, or empty.
std::wstring AdditionalFolderOf(DiscoveryReads& reads, const std::wstring& preferencesFile) {
  std::string text;
  if (!reads.ReadPreferencesFile(preferencesFile, text)) return {};
  const std::string bytes = ReadAdditionalFolder(text);
  // An empty result means the switch is off or the block is badly spelled; a folder holding a NUL
  // byte is dropped as well.
  if (bytes.empty() || bytes.find('\0') != std::string::npos) return {};
  const std::wstring folder =
      TrimTrailingSeparators(IsStrictUtf8(bytes) ? Utf8ToPath(bytes) : reads.FromAnsiCodePage(bytes));
  // A relative path would resolve against the current folder, so it is dropped, as is a path that
  // is not an existing folder.
  if (!IsFullyQualified(folder) || reads.KindOf(folder) != PathKind::Folder) return {};
  return folder;
}

}  // namespace

std::wstring BestBetaSettingsFolder(const IllustratorInstall& install, const std::vector<std::wstring>& folderNames) {
  const std::wstring start = std::wstring(kSettingsStart) + std::to_wstring(MajorVersion(install)) + L".";
  std::wstring best;
  std::string bestVersion;
  for (const std::wstring& name : folderNames) {
    // The size test keeps the prefix and the suffix from overlapping, so the version cut out below
    // never has a negative length.
    if (name.size() < start.size() + kBetaSettingsEnd.size() || name.compare(0, start.size(), start) != 0 || !EndsWith(name, kBetaSettingsEnd)) continue;
    // Example: "Adobe Illustrator 28.1 Beta Settings" yields the version "28.1".
    const std::string version = PathToUtf8(std::wstring_view(name).substr(
        kSettingsStart.size(), name.size() - kSettingsStart.size() - kBetaSettingsEnd.size()));
    // Versions above the installation's are skipped, so a 28.1 Beta never borrows the settings of
    // 28.2.
    if (!IsValidVersion(version) || CompareVersions(version, install.version) > 0) continue;
    // The test is strictly greater, so on equal versions the first name in the list stays.
    if (best.empty() || CompareVersions(version, bestVersion) > 0) {
      best = name;
      bestVersion = version;
    }
  }
  return best;
}

std::vector<std::wstring> PreferencesFiles(const IllustratorInstall& install, DiscoveryReads& reads) {
  if (MajorVersion(install) <= 0) return {};
  const std::wstring roaming = reads.RoamingFolder();
  if (roaming.empty()) return {};
  const std::wstring settings = SettingsFolder(install, reads, JoinPath(roaming, L"Adobe"));
  if (settings.empty()) return {};
  std::vector<std::wstring> files;
  for (const std::wstring& language : SortedFolderNames(reads, settings)) {
    std::wstring file = PreferencesFileIn(reads, JoinPath(settings, language));
    if (!file.empty()) files.push_back(std::move(file));
  }
  return files;
}

std::vector<std::wstring> AdditionalPluginFolders(const IllustratorInstall& install, DiscoveryReads& reads) {
  std::vector<std::wstring> folders;
  for (const std::wstring& file : PreferencesFiles(install, reads)) {
    std::wstring folder = AdditionalFolderOf(reads, file);
    // Repeats are compared with SamePath, and the first file's spelling is kept.
    const auto same = [&](const std::wstring& known) { return SamePath(known, folder); };
    if (!folder.empty() && std::none_of(folders.begin(), folders.end(), same)) folders.push_back(std::move(folder));
  }
  return folders;
}

}  // namespace corvane
