// The held handles of HeldFolders.h on the in-memory disk, with the moments another
// program may act: before each open or creation, and between making a folder and
// opening it (the gap a creation by path leaves). Held entries stay held until the
// object ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "installer/HeldFolders.h"
#include "MemoryFileSystem.h"

namespace corvane::testing {

class MemoryFolderAccess final : public HeldFolderAccess {
 public:
  explicit MemoryFolderAccess(MemoryFileSystem& fs) : fs_(fs) {}
  ~MemoryFolderAccess() override;
  MemoryFolderAccess(const MemoryFolderAccess&) = delete;
  MemoryFolderAccess& operator=(const MemoryFolderAccess&) = delete;

  // Runs before each Open and Create, with the path of the entry about to be reached.
  std::function<void(const std::string& path)> beforeStep;
  // Runs after Create made its folder and before it opens it, with its path.
  std::function<void(const std::string& path)> betweenCreateAndOpen;

  bool OpenRoot(const std::string& root, Handle& handle) override;
  Kind Open(Handle folder, const std::string& name, Handle& entry) override;
  Kind Create(Handle folder, const std::string& name, Handle& entry) override;
  bool List(Handle folder, std::vector<std::string>& names) override;
  bool CopyFileInto(Handle file, Handle folder, const std::string& name) override;

 private:
  Kind OpenPath(const std::string& path, Handle& entry);

  MemoryFileSystem& fs_;
  std::vector<std::string> paths_;  // by handle
};

}  // namespace corvane::testing
