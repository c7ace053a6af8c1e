#include "installer/HeldFolders.h"

#include <optional>

namespace corvane {
namespace {

using Handle = HeldFolderAccess::Handle;
using Kind = HeldFolderAccess::Kind;

// A fully qualified path split into its drive root ("C:\") and its components.
struct SplitPath {
  std::string root;
  std::vector<std::string> names;
};

std::optional<SplitPath> Split(const std::string& path) {
  if (path.size() < 3 || path[1] != ':' || (path[2] != '\\' && path[2] != '/')) return std::nullopt;
  SplitPath split{path.substr(0, 2) + "\\", {}};
  std::string name;
  for (std::size_t index = 3; index <= path.size(); ++index) {
    if (index == path.size() || path[index] == '\\' || path[index] == '/') {
      if (name == "." || name == "..") return std::nullopt;
      if (!name.empty()) split.names.push_back(name);
      name.clear();
    } else {
      name += path[index];
    }
  }
  return split;
}

// Opens the root and the first `count` components of the path, each a real folder.
std::optional<Handle> OpenFolders(HeldFolderAccess& access, const SplitPath& split, std::size_t count) {
  Handle folder = 0;
  if (!access.OpenRoot(split.root, folder)) return std::nullopt;
  for (std::size_t index = 0; index < count; ++index) {
    Handle next = 0;
    if (access.Open(folder, split.names[index], next) != Kind::Folder) return std::nullopt;
    folder = next;
  }
  return folder;
}

// The entry `name` of a held folder as a folder, made when missing. A name taken
// between the look and the making is looked at again.
bool OpenOrCreateFolder(HeldFolderAccess& access, Handle parent, const std::string& name, Handle& folder) {
  Kind kind = access.Open(parent, name, folder);
  if (kind == Kind::Missing) kind = access.Create(parent, name, folder);
  if (kind == Kind::Missing) kind = access.Open(parent, name, folder);
  return kind == Kind::Folder;
}

// Copies the entry `name` of a held folder to `copyName` in another held folder.
bool CopyEntry(HeldFolderAccess& access, Handle fromFolder, const std::string& name, Handle toFolder,
               const std::string& copyName) {
  Handle entry = 0;
  const Kind kind = access.Open(fromFolder, name, entry);
  if (kind == Kind::File) return access.CopyFileInto(entry, toFolder, copyName);
  if (kind != Kind::Folder) return false;  // a link is neither followed nor copied
  Handle made = 0;
  if (access.Create(toFolder, copyName, made) != Kind::Folder) return false;
  std::vector<std::string> names;
  if (!access.List(entry, names)) return false;
  bool copied = true;
  for (const std::string& child : names) {
    if (!CopyEntry(access, entry, child, made, child)) copied = false;
  }
  return copied;
}

}  // namespace

bool CreateFoldersHeld(HeldFolderAccess& access, const std::string& path) {
  const std::optional<SplitPath> split = Split(path);
  if (!split) return false;
  Handle folder = 0;
  if (!access.OpenRoot(split->root, folder)) return false;
  for (const std::string& name : split->names) {
    Handle next = 0;
    if (!OpenOrCreateFolder(access, folder, name, next)) return false;
    folder = next;
  }
  return true;
}

bool CopyTreeHeld(HeldFolderAccess& access, const std::string& from, const std::string& to) {
  const std::optional<SplitPath> source = Split(from);
  const std::optional<SplitPath> target = Split(to);
  if (!source || !target || source->names.empty() || target->names.empty()) return false;
  const std::optional<Handle> sourceFolder = OpenFolders(access, *source, source->names.size() - 1);
  const std::optional<Handle> targetFolder = OpenFolders(access, *target, target->names.size() - 1);
  if (!sourceFolder || !targetFolder) return false;
  return CopyEntry(access, *sourceFolder, source->names.back(), *targetFolder, target->names.back());
}

}  // namespace corvane
