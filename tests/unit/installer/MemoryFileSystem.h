// An in-memory disk for the install engine's tests: the InstallFileSystem that plans
// run on and the DiscoveryReads that the plug-in search and recovery read through,
// over one tree. Paths compare like Windows paths (case and "/" versus "\" ignored).
// It can be told to fail single calls, or to "crash": from a given call on, nothing on
// the disk changes any more (optionally leaving a half-copied file), as when the
// process dies there. Each drive letter is a volume of its own, and a move between two
// drives fails, changing nothing, as a rename between two volumes does.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "illustrator/DiscoveryReads.h"
#include "installer/InstallFileSystem.h"

namespace corvane::testing {

class MemoryFileSystem final : public InstallFileSystem, public DiscoveryReads {
 public:
  // What is at one path: a folder, or a file with its bytes.
  struct Node {
    bool folder = false;
    std::string content;
    std::string spelling;  // the path as it was first written, for listings
    std::string link;      // a link (junction): where it points; empty for a file or folder
    bool operator==(const Node& other) const {
      return folder == other.folder && content == other.content && link == other.link;
    }
  };
  using State = std::map<std::string, Node>;  // by comparable key

  // Setting up (parents are created as needed; these calls are not counted).
  void AddFile(const std::string& path, const std::string& content);
  void AddFolder(const std::string& path);
  // A junction at `path` (its parent must exist) pointing at `target`.
  void AddLink(const std::string& path, const std::string& target);
  // The comparable form of a path, as the disk is keyed.
  static std::string KeyOf(const std::string& path);
  // Held entries, as by an open handle without delete sharing: neither they nor any
  // folder above them can be removed or moved away while held.
  void Hold(const std::string& key) { held_.insert(key); }
  void Release(const std::string& key) { held_.erase(held_.find(key)); }
  bool IsLink(const std::string& path) const;

  bool IsFile(const std::string& path) const;
  bool IsFolder(const std::string& path) const;
  std::string Content(const std::string& path) const;
  // The whole disk.
  const State& Disk() const { return nodes_; }
  // Below `root`, by key relative to it: a file's content, or "<folder>".
  std::map<std::string, std::string> Tree(const std::string& root) const;

  // The call with this number (counting every InstallFileSystem call from 1) fails
  // without changing anything; an Exists call then answers false.
  void FailCall(int number) { failing_.insert(number); }
  // From the call with this number on, every call fails and changes nothing. With
  // `halfCopy`, when that call copies a file, half of it is written first.
  void CrashAtCall(int number, bool halfCopy) {
    crashAt_ = number;
    halfCopy_ = halfCopy;
  }
  // The next copy of a file writes half of it and fails, as on a full disk.
  void FillUpOnNextCopy() { diskFull_ = true; }
  // Runs `change` when the next Copy call to `to` starts, before it acts: another
  // program changing the disk while a plan runs.
  void BeforeCopyTo(const std::string& to, std::function<void()> change) {
    beforeCopyTo_ = KeyOf(to);
    beforeCopy_ = std::move(change);
  }
  // The disk as the next process finds it: no more failures.
  void Restart();
  int Calls() const { return calls_; }
  // Reads of the disk (listings, kinds, file contents, digests), counted apart from the
  // calls above and never failed.
  int Reads() const { return reads_; }
  bool Crashed() const { return crashed_; }

  // InstallFileSystem
  bool Exists(const std::string& path) override;
  bool CreateFolders(const std::string& path) override;
  bool Move(const std::string& from, const std::string& to) override;
  bool OnOneVolume(const std::string& from, const std::string& toFolder) override;
  bool CopyFlushed(const std::string& from, const std::string& to) override;
  bool SameBytes(const std::string& a, const std::string& b) override;
  std::string Sha256Of(const std::string& path) override;
  bool IsPlainFile(const std::string& path) override;
  bool CopyVerified(const std::string& from, const std::string& to, const std::string& sha256) override;
  bool Copy(const std::string& from, const std::string& to) override;
  bool RemoveTree(const std::string& path) override;
  bool CreateTextFile(const std::string& path, const std::string& text) override;
  bool ReadTextFile(const std::string& path, std::string& text) override;

  // DiscoveryReads: only the disk (preferences files are files on it); no settings, no
  // version resources.
  std::vector<std::wstring> UserFolders() override { return {}; }
  std::wstring ProgramFilesFolder() override { return {}; }
  std::vector<std::wstring> UninstallLocations() override { return {}; }
  std::wstring RoamingFolder() override { return roamingFolder; }
  std::vector<FolderEntry> ListFolder(const std::wstring& folder) override;
  PathKind KindOf(const std::wstring& path) override;
  bool ReadVersionInfo(const std::wstring&, VersionInfo&) override { return false; }
  bool ReadPreferencesFile(const std::wstring& path, std::string& bytes) override;
  std::wstring FromAnsiCodePage(const std::string& bytes) override;

  std::wstring roamingFolder;  // where the preferences are looked for; none when empty

 private:
  // True when this call may act; counts it and applies failures and crashes.
  bool Admit(bool* halfCopy = nullptr);
  bool ParentIsFolder(const std::string& key) const;
  // True when something at or below `key` is held.
  bool HoldsBelow(const std::string& key) const;
  void Put(const std::string& path, Node node);
  // Every key at or below `key`.
  std::vector<std::string> Subtree(const std::string& key) const;
  void CopyOrMove(const std::string& fromKey, const std::string& to, bool keepSource);

  State nodes_;
  std::set<int> failing_;
  int crashAt_ = 0;
  bool halfCopy_ = false;
  bool diskFull_ = false;
  std::string beforeCopyTo_;
  std::function<void()> beforeCopy_;
  std::multiset<std::string> held_;
  bool crashed_ = false;
  int calls_ = 0;
  int reads_ = 0;
};

}  // namespace corvane::testing
