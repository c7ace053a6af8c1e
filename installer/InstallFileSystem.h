// The file operations an install plan runs on. The executor only ever calls these, so
// it can run against the real file system or an in-memory one. None of the operations
// overwrites anything: a move or a copy onto an existing path fails. Paths are UTF-8
// and may use "/" or "\" as separators.
#pragma once

#include <string>

namespace corvane {

class InstallFileSystem {
 public:
  virtual ~InstallFileSystem() = default;
  // True when the path names an existing file or folder.
  virtual bool Exists(const std::string& path) = 0;
  // Creates the folder and its missing parents; true also when it is already a folder.
  virtual bool CreateFolders(const std::string& path) = 0;
  // A single rename, which a cut can't leave half done: fails, changing nothing, when `to`
  // exists or is on another volume than `from` (never a copy and a delete). The engine
  // moves only through MoveSafely (SafeMove.h), which copies between two volumes.
  virtual bool Move(const std::string& from, const std::string& to) = 0;
  // True when the existing `from` and the existing folder `toFolder` are on one volume,
  // so that a Move between them is one rename. False when that can't be told.
  virtual bool OnOneVolume(const std::string& from, const std::string& toFolder) = 0;
  // Fails when `to` exists; copies a file or a whole tree byte for byte (no digest
  // check) and flushes it to the disk before it returns. A failed copy may leave a
  // partial result behind.
  virtual bool CopyFlushed(const std::string& from, const std::string& to) = 0;
  // True when both name files with the same bytes; false when either can't be read.
  virtual bool SameBytes(const std::string& a, const std::string& b) = 0;
  // The SHA-256 (64 lower-case hex digits) of a plain file (not a folder, not a link),
  // read through one handle that nobody can write through meanwhile; empty when it
  // can't be read so.
  virtual std::string Sha256Of(const std::string& path) = 0;
  // True when Sha256Of could read the path as a plain file (not a folder, not a link);
  // its bytes are not read.
  virtual bool IsPlainFile(const std::string& path) = 0;
  // Creates `to` (failing when it exists) with the bytes of the plain file `from`, read
  // as Sha256Of reads them, only when their SHA-256 is `sha256`. Never a rename: `to` is
  // a new file of its folder, whatever `from` was. A failed write may leave part of `to`
  // behind.
  virtual bool CopyVerified(const std::string& from, const std::string& to, const std::string& sha256) = 0;
  // Fails when `to` exists; copies a file or a whole tree. A failed copy may leave a
  // partial result behind.
  virtual bool Copy(const std::string& from, const std::string& to) = 0;
  // Removes a file or a whole tree; a missing path counts as removed. Links are removed,
  // never followed. False when anything stayed behind.
  virtual bool RemoveTree(const std::string& path) = 0;
  // Creates the file with these bytes and flushes it to the disk; fails when the path
  // exists. A failed write may leave part of the file behind.
  virtual bool CreateTextFile(const std::string& path, const std::string& text) = 0;
  // Reads a small file made by CreateTextFile; false when it can't be read whole.
  virtual bool ReadTextFile(const std::string& path, std::string& text) = 0;
};

}  // namespace corvane
