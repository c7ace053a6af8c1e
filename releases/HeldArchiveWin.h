// Writing the downloaded archive so that it stays as written while it is unpacked.
// Any thread.
#pragma once

#include <string>

#include "support/OwnedHandleWin.h"

namespace corvane {

// Creates the file (it must not exist; not through a link at its name), writes all
// bytes and flushes them, and hands back the open handle, which lets others read but
// not write, rename or delete the file until it is closed. An empty handle when the
// file can't be created or written whole (a partly written file stays).
[[nodiscard]] KernelHandle WriteHeldArchive(const std::wstring& path, const std::string& bytes);

}  // namespace corvane
