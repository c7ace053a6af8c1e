// Paths the elevated copy works on, held so that nobody can swap a folder on them for a
// link while it works. Any thread; one object per step.
#pragma once

#include <string>
#include <vector>

#include "support/OwnedHandleWin.h"

namespace corvane {

// Holds open every existing folder from the drive root down to the parent of a path,
// each checked on its open handle to be a real folder and not a reparse point (a
// junction, symbolic link or mount point). A held folder can't be renamed, deleted or
// replaced (no delete sharing) until the object ends. The path itself, when it exists,
// is checked the same way but not held, so that the step can still move or remove it.
class PinnedPaths {
 public:
  // False when a component is a reparse point, an ancestor is not a folder, or one
  // can't be opened for a reason other than not existing, and for a path that does not
  // start at a drive root ("C:\"), such as one on a network share.
  [[nodiscard]] bool Pin(const std::wstring& path);

 private:
  std::vector<KernelHandle> held_;
};

// True when the entry at `path` (opened without following a link) is a reparse point;
// false when it is not or does not exist.
[[nodiscard]] bool IsReparsePoint(const std::wstring& path);

// Removes a file or a folder tree through handles opened without following links: a
// link is removed itself, never what it points to, and a folder is held (so it can't be
// renamed or swapped) while it is emptied. A missing path counts as removed; false when
// anything stayed behind.
[[nodiscard]] bool RemoveTreeByHandles(const std::wstring& path);

}  // namespace corvane
