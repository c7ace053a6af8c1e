/*
 * Windows entry points to the portable searches. A refresh stacks three read layers:
 * WinDiscoveryReads reads the system, RememberedFileReads answers unchanged files from
 * FileKnowledge, and CachedReads makes each read happen once. It pairs them with a fresh process
 * snapshot. The single searches use a bare WinDiscoveryReads, so they read the system again and
 * neither consult nor fill the shared knowledge.
 */
#include "illustrator/IllustratorsWin.h"

#include "illustrator/CachedReads.h"
#include "illustrator/DiscoveryReadsWin.h"
#include "illustrator/FileIdentityWin.h"
#include "illustrator/InstallSearch.h"
#include "illustrator/PluginSearch.h"
#include "illustrator/PreferencesSearch.h"
#include "illustrator/RememberedFileReads.h"
#include "illustrator/ProcessSnapshotWin.h"

namespace corvane {
namespace {

// The system's reads for one search, each done once, with the unchanged files' version
// resources and preferences answered from `knowledge` and what is read kept in it.
class KnowingReads {
 public:
  // remembered_ holds system_, and reads_ holds remembered_. Members are built in declaration
  // order, so the order system_, remembered_, reads_ must stay as it is.
  explicit KnowingReads(FileKnowledge& knowledge) : remembered_(system_, ReadFileIdentity, knowledge) {}
  DiscoveryReads& Reads() { return reads_; }

 private:
  WinDiscoveryReads system_;
  RememberedFileReads remembered_;
  CachedReads reads_{remembered_};
};

}  // namespace

// Uses the process-wide knowledge, so program and plug-in files that have not changed are not read
// again by later refreshes.
std::vector<DiscoveredIllustrator> DiscoverIllustrators() { return DiscoverIllustrators(ProcessFileKnowledge()); }

std::vector<DiscoveredIllustrator> DiscoverIllustrators(FileKnowledge& knowledge) {
  KnowingReads reads(knowledge);
  // One snapshot serves every installation of this refresh.
  ProcessSnapshot processes = TakeProcessSnapshot();
  return DiscoverIllustrators(reads.Reads(), processes);
}

std::vector<std::wstring> CandidateFolders() {
  WinDiscoveryReads reads;
  return CandidateFolders(reads);
}

std::vector<IllustratorInstall> FindIllustrators() {
  WinDiscoveryReads reads;
  return FindIllustrators(reads);
}

std::vector<IllustratorInstall> FindIllustrators(FileKnowledge& knowledge) {
  KnowingReads reads(knowledge);
  return FindIllustrators(reads.Reads());
}

std::vector<std::wstring> PreferencesFiles(const IllustratorInstall& install) {
  WinDiscoveryReads reads;
  return PreferencesFiles(install, reads);
}

std::vector<std::wstring> AdditionalPluginFolders(const IllustratorInstall& install) {
  WinDiscoveryReads reads;
  return AdditionalPluginFolders(install, reads);
}

std::vector<std::wstring> FindPluginFiles(const IllustratorInstall& install) {
  WinDiscoveryReads reads;
  return FindPluginFiles(install, reads);
}

std::wstring PluginTargetFolder(const IllustratorInstall& install) {
  // The plug-in search runs once, and the target folder is chosen from its result.
  return PluginTargetFolder(install, FindPluginFiles(install));
}

std::vector<std::wstring> PluginCopiesInTarget(const IllustratorInstall& install) {
  // The target choice and the copy split need the same file list, so it is found once and used
  // twice.
  const std::vector<std::wstring> files = FindPluginFiles(install);
  return PluginCopiesInTarget(files, PluginTargetFolder(install, files));
}

std::vector<std::wstring> PluginCopiesElsewhere(const IllustratorInstall& install) {
  const std::vector<std::wstring> files = FindPluginFiles(install);
  return PluginCopiesElsewhere(files, PluginTargetFolder(install, files));
}

bool IsOwnPluginFile(const std::wstring& path) {
  WinDiscoveryReads reads;
  return IsOwnPluginFile(path, reads);
}

std::string PluginFileVersion(const std::wstring& path) {
  WinDiscoveryReads reads;
  return PluginFileVersion(path, reads);
}

}  // namespace corvane
