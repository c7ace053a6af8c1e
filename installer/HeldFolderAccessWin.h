// The held handles of HeldFolders.h on Windows: entries opened relative to their held
// folder with NtCreateFile, never following a reparse point, without delete sharing
// (so that nobody can rename, delete or replace what is held). One object per
// operation; the handles close with it.
#pragma once

#include <string>
#include <vector>

#include "installer/HeldFolders.h"
#include "support/OwnedHandleWin.h"

namespace corvane {

class WinHeldFolderAccess final : public HeldFolderAccess {
 public:
  bool OpenRoot(const std::string& root, Handle& handle) override;
  Kind Open(Handle folder, const std::string& name, Handle& entry) override;
  Kind Create(Handle folder, const std::string& name, Handle& entry) override;
  bool List(Handle folder, std::vector<std::string>& names) override;
  bool CopyFileInto(Handle file, Handle folder, const std::string& name) override;

 private:
  Kind Keep(KernelHandle handle, Handle& entry);

  std::vector<KernelHandle> handles_;
};

}  // namespace corvane
