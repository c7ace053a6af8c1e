/*
 * Finds Illustrator installations from candidate folders: the folders the user added, Program
 * Files\Adobe folders whose names contain "Illustrator", and the uninstall lists' locations.
 * Candidates come in that order, with duplicates dropped by normalised path. A candidate counts
 * only when its program file exists and its version resource names Illustrator. The results are
 * ordered with the highest major first and a Beta before a release of the same major.
 */
#include "illustrator/InstallSearch.h"

#include <algorithm>
#include <optional>
#include <set>

#include "illustrator/PathText.h"
#include "support/NormalizePath.h"

namespace corvane {
namespace {

constexpr std::string_view kBetaMark = "(Beta)";

// Appends the folders not yet listed (in normalised form), trailing separators removed.
class CandidateList {
 public:
  void Add(std::wstring_view folder) {
    // Trimming before the duplicate check makes "D:\Ai\" and "D:\Ai" one entry; the spelling added
    // first is kept.
    std::wstring trimmed = TrimTrailingSeparators(folder);
    // seen_ holds the normalised forms while folders_ keeps the trimmed spelling, so paths that
    // differ only in normalisation count once.
    if (trimmed.empty() || !seen_.insert(NormalizePath(trimmed)).second) return;
    folders_.push_back(std::move(trimmed));
  }
  std::vector<std::wstring> Take() { return std::move(folders_); }

 private:
  std::set<std::wstring> seen_;
  std::vector<std::wstring> folders_;
};

// Program Files\Adobe\<name> for each folder whose name contains "Illustrator", in
// ascending name order (code units).
std::vector<std::wstring> ProgramFilesCandidates(DiscoveryReads& reads) {
  const std::wstring programFiles = reads.ProgramFilesFolder();
  // Without a Program Files folder, this source adds no candidates.
  if (programFiles.empty()) return {};
  const std::wstring adobe = JoinPath(programFiles, L"Adobe");
  std::vector<std::wstring> names;
  for (const FolderEntry& entry : reads.ListFolder(adobe)) {
    if (entry.folder && NamesIllustrator(std::wstring_view(entry.name))) names.push_back(entry.name);
  }
  // Listing order is unspecified, so sorting fixes it; code-unit order puts uppercase letters
  // before lowercase.
  std::sort(names.begin(), names.end());
  std::vector<std::wstring> folders;
  for (const std::wstring& name : names) folders.push_back(JoinPath(adobe, name));
  return folders;
}

std::optional<IllustratorInstall> ValidatedInstall(DiscoveryReads& reads, const std::wstring& folder) {
  IllustratorInstall install;
  install.folder = folder;
  install.exePath = IllustratorProgramPath(folder);
  // A missing program file, or a folder at that path, is refused before the costlier version read.
  if (reads.KindOf(install.exePath) != PathKind::File) return std::nullopt;
  VersionInfo info;
  // The product name must contain "Illustrator" with exactly that case.
  if (!reads.ReadVersionInfo(install.exePath, info) || !NamesIllustrator(std::string_view(info.productName))) {
    return std::nullopt;
  }
  install.productName = std::move(info.productName);
  install.version = std::move(info.version);
  install.beta = install.productName.find(kBetaMark) != std::string::npos;
  return install;
}

// Ordering for the sort: the higher major comes first, and within one major a Beta comes before a
// release. For example, 29, 30 and 30 Beta sort to 30 Beta, 30, 29.
bool ComesFirst(const IllustratorInstall& a, const IllustratorInstall& b) {
  const int majorA = MajorVersion(a);
  const int majorB = MajorVersion(b);
  // A version that does not read as a number gives major 0, so that installation sorts last.
  if (majorA != majorB) return majorA > majorB;
  return a.beta && !b.beta;
}

}  // namespace

bool NamesIllustrator(std::wstring_view text) { return text.find(L"Illustrator") != std::wstring_view::npos; }

bool NamesIllustrator(std::string_view text) { return text.find("Illustrator") != std::string_view::npos; }

std::vector<std::wstring> CandidateFolders(DiscoveryReads& reads) {
  CandidateList candidates;
  for (const std::wstring& folder : reads.UserFolders()) candidates.Add(folder);
  for (const std::wstring& folder : ProgramFilesCandidates(reads)) candidates.Add(folder);
  for (const std::wstring& folder : reads.UninstallLocations()) candidates.Add(folder);
  return candidates.Take();
}

std::vector<IllustratorInstall> FindIllustrators(DiscoveryReads& reads) {
  std::vector<IllustratorInstall> installs;
  for (const std::wstring& folder : CandidateFolders(reads)) {
    if (auto install = ValidatedInstall(reads, folder)) installs.push_back(std::move(*install));
  }
  // The sort is stable, so installations that compare equal keep their candidate order.
  std::stable_sort(installs.begin(), installs.end(), ComesFirst);
  return installs;
}

}  // namespace corvane
