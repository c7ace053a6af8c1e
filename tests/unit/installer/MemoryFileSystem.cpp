/*
 * Keeps the whole disk in one ordered map from comparable key to node, so a folder and everything
 * below it form one run starting at its key. Setup calls write the map directly. Exists,
 * CreateFolders, Move, the copies, RemoveTree and CreateTextFile first go through Admit, which
 * numbers them and applies planned failures and crashes. Reads bump a separate counter and never
 * fail. Held keys stop the removal or moving of anything at or above them.
 */
#include "MemoryFileSystem.h"

#include <utility>

#include "illustrator/PathText.h"
#include "installer/PlanExchange.h"
#include "installer/PlanPaths.h"

namespace corvane::testing {
namespace {

// The comparable form of a path: PlanPathKey without trailing separators. It has as
// many bytes as the path, so a key's prefix matches the spelling's prefix.
std::string Key(const std::string& path) {
  std::string key = PlanPathKey(path);
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

bool IsDrive(const std::string& key) { return key.size() == 2 && key[1] == ':'; }

// The drive letter and ":" of a key; empty for a path without one.
std::string DriveOf(const std::string& key) { return key.size() >= 2 && key[1] == ':' ? key.substr(0, 2) : std::string(); }

// The separator check keeps siblings apart: "c:/a/bc" starts with "c:/a/b" but is not below it.
bool IsBelow(const std::string& key, const std::string& root) {
  return key.size() > root.size() && key.compare(0, root.size(), root) == 0 && key[root.size()] == '/';
}

}  // namespace

void MemoryFileSystem::AddFolder(const std::string& path) {
  const std::string key = Key(path);
  // Each missing ancestor is made with the spelling of the same prefix of path, and ancestors
  // already present keep theirs. The final Put replaces whatever node was at the path itself.
  for (std::size_t slash = key.find('/', 1); slash != std::string::npos; slash = key.find('/', slash + 1)) {
    const std::string prefix = key.substr(0, slash);
    if (!IsDrive(prefix) && nodes_.count(prefix) == 0) Put(path.substr(0, slash), Node{true, {}, {}, {}});
  }
  Put(path.substr(0, key.size()), Node{true, {}, {}, {}});
}

void MemoryFileSystem::AddFile(const std::string& path, const std::string& content) {
  const std::string parent = ParentPlanPath(path);
  if (!parent.empty() && !IsDrive(Key(parent))) AddFolder(parent);
  Put(path, Node{false, content, {}, {}});
}

void MemoryFileSystem::AddLink(const std::string& path, const std::string& target) {
  // No parents are made here. IsFile and IsFolder both answer false for a link, and removals and
  // copies treat it as one node without following its target.
  Put(path, Node{false, {}, {}, target});
}

std::string MemoryFileSystem::KeyOf(const std::string& path) { return Key(path); }

bool MemoryFileSystem::IsLink(const std::string& path) const {
  const auto found = nodes_.find(Key(path));
  return found != nodes_.end() && !found->second.link.empty();
}

bool MemoryFileSystem::HoldsBelow(const std::string& key) const {
  // A held entry equal to key or below it counts, so holding "c:/a/b/c" blocks removing or moving
  // "c:/a".
  for (const std::string& held : held_) {
    if (held == key || IsBelow(held, key)) return true;
  }
  return false;
}

bool MemoryFileSystem::IsFile(const std::string& path) const {
  const auto found = nodes_.find(Key(path));
  return found != nodes_.end() && !found->second.folder && found->second.link.empty();
}

bool MemoryFileSystem::IsFolder(const std::string& path) const {
  const auto found = nodes_.find(Key(path));
  return found != nodes_.end() && found->second.folder;
}

std::string MemoryFileSystem::Content(const std::string& path) const {
  const auto found = nodes_.find(Key(path));
  return found == nodes_.end() ? std::string() : found->second.content;
}

std::map<std::string, std::string> MemoryFileSystem::Tree(const std::string& root) const {
  std::map<std::string, std::string> tree;
  const std::string rootKey = Key(root);
  for (const std::string& key : Subtree(rootKey)) {
    if (key == rootKey) continue;
    const Node& node = nodes_.at(key);
    tree[key.substr(rootKey.size() + 1)] = node.folder ? "<folder>" : node.content;
  }
  return tree;
}

// Only the failure state and the counters are reset, so the next call is numbered 1 again. Nodes,
// held entries, the Copy hook and the roaming folder stay.
void MemoryFileSystem::Restart() {
  failing_.clear();
  crashAt_ = 0;
  halfCopy_ = false;
  diskFull_ = false;
  crashed_ = false;
  calls_ = 0;
  reads_ = 0;
}

bool MemoryFileSystem::Admit(bool* halfCopy) {
  // Counting comes first, so refused and failed calls still use a number. With CrashAtCall(3,
  // true), calls 1 and 2 pass, and call 3 latches crashed_ and reports the half copy. Call 4 and
  // later return false without reporting it.
  ++calls_;
  if (crashed_) return false;
  if (crashAt_ > 0 && calls_ >= crashAt_) {
    crashed_ = true;
    if (halfCopy != nullptr) *halfCopy = halfCopy_;
    return false;
  }
  return failing_.count(calls_) == 0;
}

bool MemoryFileSystem::ParentIsFolder(const std::string& key) const {
  const std::string parent = ParentPlanPath(key);
  // A link's folder flag is false, so nothing can be created or copied below a link.
  if (parent.empty() || IsDrive(parent)) return true;
  const auto found = nodes_.find(parent);
  return found != nodes_.end() && found->second.folder;
}

void MemoryFileSystem::Put(const std::string& path, Node node) {
  node.spelling = path.substr(0, Key(path).size());
  nodes_[Key(path)] = std::move(node);
}

std::vector<std::string> MemoryFileSystem::Subtree(const std::string& key) const {
  std::vector<std::string> keys;
  // Entries that share the key's bytes but are not below it are skipped rather than ending the
  // scan. With key c:/a/b, "c:/a/b-x" sorts before "c:/a/b/c" because '-' is below '/'. The first
  // entry without the prefix ends the scan.
  for (auto it = nodes_.lower_bound(key); it != nodes_.end(); ++it) {
    if (it->first == key || IsBelow(it->first, key)) {
      keys.push_back(it->first);
    } else if (it->first.compare(0, key.size(), key) != 0) {
      break;
    }
  }
  return keys;
}

void MemoryFileSystem::CopyOrMove(const std::string& fromKey, const std::string& to, bool keepSource) {
  const std::string toKey = Key(to);
  const std::vector<std::string> keys = Subtree(fromKey);
  // New nodes are gathered first so the sources can be erased before they go in.
  State moved;
  for (const std::string& key : keys) {
    Node node = nodes_.at(key);
    node.spelling = to.substr(0, toKey.size()) + node.spelling.substr(fromKey.size());
    moved[toKey + key.substr(fromKey.size())] = node;
  }
  if (!keepSource) {
    for (const std::string& key : keys) nodes_.erase(key);
  }
  nodes_.insert(moved.begin(), moved.end());
}

bool MemoryFileSystem::Exists(const std::string& path) {
  if (!Admit()) return false;
  return nodes_.count(Key(path)) != 0;
}

bool MemoryFileSystem::CreateFolders(const std::string& path) {
  if (!Admit()) return false;
  const std::string key = Key(path);
  for (std::size_t end = key.find('/', 1);; end = key.find('/', end + 1)) {
    const std::string prefix = key.substr(0, end);
    if (!IsDrive(prefix)) {
      const auto found = nodes_.find(prefix);
      if (found == nodes_.end()) {
        Put(path.substr(0, prefix.size()), Node{true, {}, {}, {}});
      } else if (!found->second.folder) {
        return false;
      }
    }
    if (end == std::string::npos) return true;
  }
}

bool MemoryFileSystem::Move(const std::string& from, const std::string& to) {
  const std::string fromKey = Key(from);
  const std::string toKey = Key(to);
  if (!Admit()) return false;
  // The move is also refused when the target lies inside the source or anything at or below the
  // source is held. A refused move has still used its call number.
  if (DriveOf(fromKey) != DriveOf(toKey) || nodes_.count(fromKey) == 0 || nodes_.count(toKey) != 0 ||
      !ParentIsFolder(toKey) || IsBelow(toKey, fromKey) || HoldsBelow(fromKey)) {
    return false;
  }
  CopyOrMove(fromKey, to, false);
  return true;
}

bool MemoryFileSystem::OnOneVolume(const std::string& from, const std::string& toFolder) {
  return DriveOf(Key(from)) == DriveOf(Key(toFolder));
}

bool MemoryFileSystem::CopyFlushed(const std::string& from, const std::string& to) { return Copy(from, to); }

bool MemoryFileSystem::SameBytes(const std::string& a, const std::string& b) {
  ++reads_;
  return IsFile(a) && IsFile(b) && Content(a) == Content(b);
}

std::string MemoryFileSystem::Sha256Of(const std::string& path) {
  ++reads_;
  return IsFile(path) ? Sha256Hex(Content(path)) : "";
}

bool MemoryFileSystem::IsPlainFile(const std::string& path) {
  ++reads_;
  return IsFile(path);
}

bool MemoryFileSystem::CopyVerified(const std::string& from, const std::string& to, const std::string& sha256) {
  // A refused copy still takes one call number, the same as the Copy path, so FailCall and
  // CrashAtCall numbers fall on the same calls either way.
  if (!IsFile(from) || Sha256Of(from) != sha256) {
    static_cast<void>(Admit());
    return false;
  }
  return Copy(from, to);
}

bool MemoryFileSystem::Copy(const std::string& from, const std::string& to) {
  // The hook is cleared before it runs, so it fires once. It runs before Admit, so its change
  // lands even when this call then fails or crashes.
  if (beforeCopy_ && Key(to) == beforeCopyTo_) std::exchange(beforeCopy_, nullptr)();
  bool halfCopy = false;
  const bool admitted = Admit(&halfCopy);
  const std::string fromKey = Key(from);
  const std::string toKey = Key(to);
  const auto source = nodes_.find(fromKey);
  // These refusals come after Admit, so a copy refused here still used its number, and no half
  // file is written over an existing entry.
  if (source == nodes_.end() || nodes_.count(toKey) != 0 || !ParentIsFolder(toKey) || IsBelow(toKey, fromKey)) {
    return false;
  }
  if (admitted && diskFull_ && !source->second.folder) {
    diskFull_ = false;
    halfCopy = true;
  }
  // Half of a file is written both for a full disk and for a crash with halfCopy: of "plug-in", 7
  // bytes, the first 3 are written and the call fails. Folders never get a half copy.
  if (halfCopy && !source->second.folder) {
    const std::string& content = source->second.content;
    Put(to, Node{false, content.substr(0, content.size() / 2), {}, {}});
    return false;
  }
  if (!admitted) return false;
  CopyOrMove(fromKey, to, true);
  return true;
}

bool MemoryFileSystem::RemoveTree(const std::string& path) {
  // A missing path removes nothing and still returns true. Removing a link erases only its own
  // node and keys below its path, never its target.
  if (!Admit() || HoldsBelow(Key(path))) return false;
  for (const std::string& key : Subtree(Key(path))) nodes_.erase(key);
  return true;
}

bool MemoryFileSystem::CreateTextFile(const std::string& path, const std::string& text) {
  bool halfCopy = false;
  const bool admitted = Admit(&halfCopy);
  const std::string key = Key(path);
  if (nodes_.count(key) != 0 || !ParentIsFolder(key)) return false;
  if (halfCopy) {
    Put(path, Node{false, text.substr(0, text.size() / 2), {}, {}});
    return false;
  }
  if (!admitted) return false;
  Put(path, Node{false, text, {}, {}});
  return true;
}

bool MemoryFileSystem::ReadTextFile(const std::string& path, std::string& text) {
  ++reads_;
  // The text is cleared first, so a failed read hands back an empty string.
  text.clear();
  if (!IsFile(path)) return false;
  text = Content(path);
  return true;
}

bool MemoryFileSystem::ReadPreferencesFile(const std::wstring& path, std::string& bytes) {
  return ReadTextFile(PathToUtf8(path), bytes);
}

std::vector<FolderEntry> MemoryFileSystem::ListFolder(const std::wstring& folder) {
  ++reads_;
  std::vector<FolderEntry> entries;
  const std::string key = Key(PathToUtf8(folder));
  if (!IsFolder(key)) return entries;
  for (const std::string& child : Subtree(key)) {
    // Only direct children are listed: the folder itself and keys with a further separator are
    // skipped. Names come from each node's stored spelling, so their case is kept.
    if (child == key || child.find('/', key.size() + 1) != std::string::npos) continue;
    const Node& node = nodes_.at(child);
    entries.push_back(FolderEntry{Utf8ToPath(LeafName(node.spelling)), node.folder});
  }
  return entries;
}

PathKind MemoryFileSystem::KindOf(const std::wstring& path) {
  ++reads_;
  const auto found = nodes_.find(Key(PathToUtf8(path)));
  if (found == nodes_.end()) return PathKind::Missing;
  return found->second.folder ? PathKind::Folder : PathKind::File;
}

std::wstring MemoryFileSystem::FromAnsiCodePage(const std::string& bytes) { return Utf8ToPath(bytes); }

}  // namespace corvane::testing
