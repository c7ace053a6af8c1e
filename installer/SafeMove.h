// The one way the install engine moves a file or a tree: atomic on one volume and, as
// far as a cut is concerned, as good as atomic between two volumes. Blocking; any
// thread.
#pragma once

#include <string>

#include "installer/InstallFileSystem.h"

namespace corvane {

// First a single Move (a rename). When that failed because the two are on different
// volumes: a leftover kMovingFileName in the target's folder is removed, the source is
// copied to that name and flushed, the copy is renamed to `to`, and only then is the
// source removed. A cut leaves either the source alone (with perhaps part of the
// temporary copy, never part of a file under the final name) or the complete file under
// the final name, with the source perhaps still there too. When the source can't be
// removed the new copy is removed again. Fails, changing nothing, when `to` exists.
[[nodiscard]] bool MoveSafely(InstallFileSystem& fs, const std::string& from, const std::string& to);

}  // namespace corvane
