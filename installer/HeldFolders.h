// Making folders and copying trees where anything running as the user may swap a
// folder for a link (a junction, a symbolic link, a mount point) at any moment. Each
// step works inside a folder held open, which nobody can rename, delete or replace
// until the work is done; each new folder is made inside its held parent and checked on
// its own handle; a link met anywhere is refused, never followed. The rules are
// portable over a small interface: on Windows it is NT handles, in the tests an
// in-memory disk. Blocking; one access object per operation.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace corvane {

class HeldFolderAccess {
 public:
  // An open entry, valid until the access object ends.
  using Handle = std::size_t;
  enum class Kind { Missing, Folder, File, Link, Failed };

  virtual ~HeldFolderAccess() = default;
  // Opens the drive root ("C:\") of a fully qualified path; false when it can't.
  virtual bool OpenRoot(const std::string& root, Handle& handle) = 0;
  // Opens the entry `name` of a held folder itself, never what a link points to. A
  // folder or a file is held from then on: nobody can rename, delete or replace it.
  virtual Kind Open(Handle folder, const std::string& name, Handle& entry) = 0;
  // Creates the folder `name` in a held folder and opens what was made there as Open
  // does. Missing when the name is taken already, Failed when it can't be made.
  virtual Kind Create(Handle folder, const std::string& name, Handle& entry) = 0;
  // The names in a held folder; false when it can't be listed.
  virtual bool List(Handle folder, std::vector<std::string>& names) = 0;
  // Creates the file `name` in a held folder with the bytes and the attributes of a held
  // file, flushed to the disk; fails when the name is taken. A failed copy may leave
  // part of it.
  virtual bool CopyFileInto(Handle file, Handle folder, const std::string& name) = 0;
};

// Creates the folder `path` (fully qualified) and its missing parents, each inside its
// held parent, and checks each on its own handle. True when it is a folder at the end;
// false when a component is a link or a file, or can't be made.
[[nodiscard]] bool CreateFoldersHeld(HeldFolderAccess& access, const std::string& path);

// Copies the file or folder tree `from` to `to` (which must not exist, in a folder that
// does) through held handles: every folder on both paths, and every entry of the tree,
// opened without following a link. A link anywhere makes the copy fail, and nothing
// behind it is copied. False when anything was not copied (a partial copy may stay).
[[nodiscard]] bool CopyTreeHeld(HeldFolderAccess& access, const std::string& from, const std::string& to);

}  // namespace corvane
