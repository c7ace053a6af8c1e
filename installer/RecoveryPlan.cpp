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

// The folder a displaced copy came from, from the record next to it; empty when there
// is no readable record naming a folder.
std::string RecordedOrigin(const std::string& folder, InstallFileSystem& fs) {
  std::string origin;
  if (!fs.ReadTextFile(JoinPlanPath(folder, kOriginRecordName), origin) || !IsSafePlanFolder(origin)) return {};
  return origin;
}

bool IsMissing(const std::string& path, DiscoveryReads& reads) {
  return reads.KindOf(Utf8ToPath(path)) == PathKind::Missing;
}

// The numbered folders of the collection, in no particular order.
std::vector<std::pair<unsigned long, std::string>> NumberedFolders(const std::string& incoming,
                                                                   DiscoveryReads& reads) {
  std::vector<std::pair<unsigned long, std::string>> folders;
  for (const FolderEntry& entry : reads.ListFolder(Utf8ToPath(incoming))) {
    const std::string name = PathToUtf8(entry.name);
    const unsigned long number = entry.folder ? NumberedFolder(name) : 0;
    if (number != 0) folders.emplace_back(number, JoinPlanPath(incoming, name));
  }
  return folders;
}

bool IsAlreadyBack(const DisplacedCopy& copy, DiscoveryReads& reads, InstallFileSystem& fs) {
  const std::string place = JoinPlanPath(copy.origin, LeafName(copy.file));
  return reads.KindOf(Utf8ToPath(place)) == PathKind::File && fs.SameBytes(copy.file, place);
}

std::vector<DisplacedCopy> BackedUpCopies(const RecoveryTarget& target, const std::string& incoming,
                                          DiscoveryReads& reads, InstallFileSystem& fs) {
  std::vector<std::pair<unsigned long, DisplacedCopy>> found;
  for (const auto& [number, folder] : NumberedFolders(incoming, reads)) {
    DisplacedCopy copy;
    copy.file = FirstPluginFile(folder, reads);
    if (copy.file.empty()) continue;
    copy.origin = RecordedOrigin(folder, fs);
    copy.recorded = !copy.origin.empty();
    if (!copy.recorded) copy.origin = PathToUtf8(target.pluginsFolder);
    copy.alreadyBack = IsAlreadyBack(copy, reads, fs);
    found.emplace_back(number, std::move(copy));
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<DisplacedCopy> copies;
  for (auto& numbered : found) copies.push_back(std::move(numbered.second));
  return copies;
}

// The folders where this Illustrator's own plan may have left its part file: its own
// Plug-ins folder (a first install) and those its collection displaced copies from (an
// update puts the new file where the old one was). An additional plug-ins folder may be
// switched on in another Illustrator too: a part file there that no copy of this
// collection came from belongs to that other Illustrator's plan, and only its recovery
// may finish or remove it.
std::vector<std::string> OwnPartFolders(const RecoveryTarget& target, const std::vector<DisplacedCopy>& backedUp) {
  std::vector<std::string> folders{PathToUtf8(target.pluginsFolder)};
  for (const DisplacedCopy& copy : backedUp) {
    const bool listed = std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
      return PlanPathKey(folder) == PlanPathKey(copy.origin);
    });
    if (!listed) folders.push_back(copy.origin);
  }
  return folders;
}

bool HoldsPartFile(const std::vector<std::string>& folders, DiscoveryReads& reads) {
  return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
    return !IsMissing(JoinPlanPath(folder, kPartFileName), reads);
  });
}

// Every temporary copy of a move between volumes in the plug-in folders and the
// collection's numbered folders.
std::vector<std::string> MovingFiles(const RecoveryTarget& target, const std::string& incoming, bool withIncoming,
                                     DiscoveryReads& reads) {
  std::vector<std::string> folders;
  for (const std::wstring& folder : target.pluginFolders) folders.push_back(PathToUtf8(folder));
  if (withIncoming) {
    for (const auto& numbered : NumberedFolders(incoming, reads)) folders.push_back(numbered.second);
  }
  std::vector<std::string> files;
  for (const std::string& folder : folders) {
    const std::string moving = JoinPlanPath(folder, kMovingFileName);
    if (!IsMissing(moving, reads)) files.push_back(moving);
  }
  return files;
}

PlanStep Step(PlanOp op, std::string from, std::string to) { return PlanStep{op, std::move(from), std::move(to)}; }

// Finishing a complete main phase: its part file, when still there, becomes the plug-in
// file. The folder whose part file is used; empty when there is nothing to rename.
std::string AddFinish(const RecoveryTraces& traces, InstallPlan& plan, DiscoveryReads& reads) {
  if (traces.backedUp.empty()) return {};
  const std::string& folder = traces.backedUp.front().origin;
  const std::string part = JoinPlanPath(folder, kPartFileName);
  const std::string installed = JoinPlanPath(folder, kPluginFileName);
  if (reads.KindOf(Utf8ToPath(part)) != PathKind::File || !IsMissing(installed, reads)) return {};
  plan.installed = installed;
  plan.steps.push_back(Step(PlanOp::Move, part, installed));
  return folder;
}

// Undoing: every displaced copy whose own place is empty goes back there. True when
// every copy goes back.
bool AddUndo(const RecoveryTraces& traces, InstallPlan& plan, DiscoveryReads& reads) {
  std::vector<std::string> taken;
  bool all = true;
  for (const DisplacedCopy& copy : traces.backedUp) {
    if (copy.alreadyBack) continue;
    const std::string place = JoinPlanPath(copy.origin, LeafName(copy.file));
    const bool taking = std::find(taken.begin(), taken.end(), PlanPathKey(place)) != taken.end();
    if (taking || !IsMissing(place, reads)) {
      all = false;
      continue;
    }
    taken.push_back(PlanPathKey(place));
    if (plan.installed.empty()) plan.installed = place;
    plan.steps.push_back(Step(PlanOp::Mkdir, {}, copy.origin));
    plan.steps.push_back(Step(PlanOp::Move, copy.file, place));
  }
  return all;
}

}  // namespace

bool RecoveryTraces::Unrecorded() const {
  return std::none_of(backedUp.begin(), backedUp.end(), [](const DisplacedCopy& copy) { return copy.recorded; });
}

RecoveryTraces ReadRecoveryTraces(const RecoveryTarget& target, DiscoveryReads& reads, InstallFileSystem& fs) {
  RecoveryTraces traces;
  const std::string incoming = target.backup + std::string(kIncomingSuffix);
  traces.incoming = !target.backup.empty() && reads.KindOf(Utf8ToPath(incoming)) == PathKind::Folder;
  if (traces.incoming) {
    traces.done = reads.KindOf(Utf8ToPath(JoinPlanPath(incoming, kDoneMarkerName))) == PathKind::Folder;
    traces.backedUp = BackedUpCopies(target, incoming, reads, fs);
  }
  traces.partFile = HoldsPartFile(OwnPartFolders(target, traces.backedUp), reads);
  traces.movingFiles = MovingFiles(target, incoming, traces.incoming, reads);
  return traces;
}

InstallPlan BuildRecoveryPlan(const RecoveryTarget& target, const RecoveryTraces& traces, RecoveryReach reach,
                              bool pluginFileFound, DiscoveryReads& reads) {
  if (reach == RecoveryReach::None || !traces.CutShort() || !IsBackupEntry(target.backup)) return {};
  InstallPlan plan;
  plan.recovery = true;
  const bool finish = traces.done || (traces.Unrecorded() && pluginFileFound);
  std::string keptPart;
  bool allBack = traces.backedUp.empty();
  if (finish) {
    keptPart = AddFinish(traces, plan, reads);
  } else if (reach == RecoveryReach::PutBack) {
    allBack = AddUndo(traces, plan, reads);
  } else {
    allBack = std::all_of(traces.backedUp.begin(), traces.backedUp.end(),
                          [](const DisplacedCopy& copy) { return copy.alreadyBack; });
  }
  for (const std::string& folder : OwnPartFolders(target, traces.backedUp)) {
    if (keptPart.empty() || PlanPathKey(folder) != PlanPathKey(keptPart)) {
      plan.prepare.push_back(Step(PlanOp::Remove, {}, JoinPlanPath(folder, kPartFileName)));
    }
  }
  for (const std::string& moving : traces.movingFiles) plan.prepare.push_back(Step(PlanOp::Remove, {}, moving));
  const std::string incoming = target.backup + std::string(kIncomingSuffix);
  if (traces.incoming && allBack) {
    // Nothing displaced is left in it: the kept backup stays as it is.
    plan.commit.push_back(Step(PlanOp::Remove, {}, incoming));
  } else if (traces.incoming) {
    plan.commit.push_back(Step(PlanOp::Remove, {}, target.backup));
    plan.commit.push_back(Step(PlanOp::Move, incoming, target.backup));
    plan.backup = target.backup;
  }
  return KeepIfSafe(std::move(plan));
}

}  // namespace corvane
