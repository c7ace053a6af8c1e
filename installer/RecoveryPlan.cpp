#include "installer/RecoveryPlan.h"

#include <algorithm>
#include <utility>

#include "illustrator/PathText.h"
#include "illustrator/PluginSearch.h"
#include "installer/PlanBuilders.h"
#include "installer/PlanPaths.h"

namespace corvane {
namespace {

// The number a subfolder of the collection is named by; 0 for any other name.
unsigned long NumberedFolder(const std::string& name) {
  if (name.empty() || name.size() > 9) return 0;
  unsigned long number = 0;
  for (const char c : name) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + static_cast<unsigned long>(c - '0');
  }
  return number;
}

// The names of the files directly in `folder`, in name order.
std::vector<std::string> FileNames(const std::string& folder, DiscoveryReads& reads) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : reads.ListFolder(Utf8ToPath(folder))) {
    if (!entry.folder) names.push_back(PathToUtf8(entry.name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The first plug-in file directly in `folder`, by name; empty when there is none.
std::string FirstPluginFile(const std::string& folder, DiscoveryReads& reads) {
  for (const std::string& name : FileNames(folder, reads)) {
    if (IsPluginFileName(name)) return JoinPlanPath(folder, name);
  }
  return {};
}

std::vector<std::string> BackedUpCopies(const std::string& incoming, DiscoveryReads& reads) {
  std::vector<std::pair<unsigned long, std::string>> found;
  for (const FolderEntry& entry : reads.ListFolder(Utf8ToPath(incoming))) {
    const std::string name = PathToUtf8(entry.name);
    const unsigned long number = entry.folder ? NumberedFolder(name) : 0;
    if (number == 0) continue;
    std::string file = FirstPluginFile(JoinPlanPath(incoming, name), reads);
    if (!file.empty()) found.emplace_back(number, std::move(file));
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> copies;
  for (auto& numbered : found) copies.push_back(std::move(numbered.second));
  return copies;
}

bool HoldsPartFile(const RecoveryTarget& target, DiscoveryReads& reads) {
  const std::wstring part = Utf8ToPath(kPartFileName);
  return std::any_of(target.pluginFolders.begin(), target.pluginFolders.end(), [&](const std::wstring& folder) {
    return reads.KindOf(JoinPath(folder, part)) != PathKind::Missing;
  });
}

}  // namespace

RecoveryTraces ReadRecoveryTraces(const RecoveryTarget& target, DiscoveryReads& reads) {
  RecoveryTraces traces;
  const std::string incoming = target.backup + std::string(kIncomingSuffix);
  traces.incoming = !target.backup.empty() && reads.KindOf(Utf8ToPath(incoming)) == PathKind::Folder;
  traces.partFile = HoldsPartFile(target, reads);
  if (traces.incoming) traces.backedUp = BackedUpCopies(incoming, reads);
  return traces;
}

InstallPlan BuildRecoveryPlan(const RecoveryTarget& target, const RecoveryTraces& traces, bool canFix,
                              bool pluginFileFound) {
  if (!traces.CutShort() || !IsBackupEntry(target.backup)) return {};
  InstallPlan plan;
  if (canFix) {
    for (const std::wstring& folder : target.pluginFolders) {
      plan.prepare.push_back(PlanStep{PlanOp::Remove, {}, JoinPlanPath(PathToUtf8(folder), kPartFileName)});
    }
    if (!pluginFileFound && !traces.backedUp.empty()) {
      const std::string& copy = traces.backedUp.front();
      const std::string pluginsFolder = PathToUtf8(target.pluginsFolder);
      plan.installed = JoinPlanPath(pluginsFolder, LeafName(copy));
      plan.steps.push_back(PlanStep{PlanOp::Mkdir, {}, pluginsFolder});
      plan.steps.push_back(PlanStep{PlanOp::Move, copy, plan.installed});
    }
  }
  if (traces.incoming) {
    plan.commit.push_back(PlanStep{PlanOp::Remove, {}, target.backup});
    plan.commit.push_back(PlanStep{PlanOp::Move, target.backup + std::string(kIncomingSuffix), target.backup});
    plan.backup = target.backup;
  }
  return KeepIfSafe(std::move(plan));
}

}  // namespace corvane
