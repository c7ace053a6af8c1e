#include "MemoryFolderAccess.h"

#include "installer/PlanPaths.h"

namespace corvane::testing {

MemoryFolderAccess::~MemoryFolderAccess() {
  for (const std::string& path : paths_) fs_.Release(MemoryFileSystem::KeyOf(path));
}

HeldFolderAccess::Kind MemoryFolderAccess::OpenPath(const std::string& path, Handle& entry) {
  if (fs_.IsLink(path)) return Kind::Link;
  if (!fs_.IsFile(path) && !fs_.IsFolder(path)) return Kind::Missing;
  fs_.Hold(MemoryFileSystem::KeyOf(path));
  entry = paths_.size();
  paths_.push_back(path);
  return fs_.IsFolder(path) ? Kind::Folder : Kind::File;
}

bool MemoryFolderAccess::OpenRoot(const std::string& root, Handle& handle) {
  handle = paths_.size();
  paths_.push_back(root.substr(0, 2));
  fs_.Hold(MemoryFileSystem::KeyOf(paths_.back()));
  return true;
}

HeldFolderAccess::Kind MemoryFolderAccess::Open(Handle folder, const std::string& name, Handle& entry) {
  const std::string path = JoinPlanPath(paths_.at(folder), name);
  if (beforeStep) beforeStep(path);
  return OpenPath(path, entry);
}

HeldFolderAccess::Kind MemoryFolderAccess::Create(Handle folder, const std::string& name, Handle& entry) {
  const std::string path = JoinPlanPath(paths_.at(folder), name);
  if (beforeStep) beforeStep(path);
  if (fs_.IsLink(path) || fs_.IsFile(path) || fs_.IsFolder(path)) return Kind::Missing;
  fs_.AddFolder(path);
  if (betweenCreateAndOpen) betweenCreateAndOpen(path);
  return OpenPath(path, entry);
}

bool MemoryFolderAccess::List(Handle folder, std::vector<std::string>& names) {
  const std::string key = MemoryFileSystem::KeyOf(paths_.at(folder));
  for (const auto& [child, node] : fs_.Disk()) {
    if (child.size() > key.size() + 1 && child.compare(0, key.size() + 1, key + "/") == 0 &&
        child.find('/', key.size() + 1) == std::string::npos) {
      names.push_back(LeafName(node.spelling));
    }
  }
  return true;
}

bool MemoryFolderAccess::CopyFileInto(Handle file, Handle folder, const std::string& name) {
  const std::string target = JoinPlanPath(paths_.at(folder), name);
  if (fs_.IsLink(target) || fs_.IsFile(target) || fs_.IsFolder(target)) return false;
  fs_.AddFile(target, fs_.Content(paths_.at(file)));
  return true;
}

}  // namespace corvane::testing
