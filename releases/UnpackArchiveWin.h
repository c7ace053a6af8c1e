// Unpacking a release archive with the system's own tar.exe. Blocking; worker threads.
#pragma once

#include <string>

namespace corvane {

// How long tar.exe may take before it is ended.
inline constexpr unsigned kUnpackTimeoutMs = 120000;

// Creates `destination` (it must not exist) and runs "<system folder>\tar.exe" -xf
// archive -C destination hidden; true exactly when it exits with 0 in time.
[[nodiscard]] bool UnpackArchive(const std::wstring& archive, const std::wstring& destination);

// The same with another program and limit (tests put a program that hangs in place).
[[nodiscard]] bool UnpackArchiveWith(const std::wstring& program, const std::wstring& archive,
                                     const std::wstring& destination, unsigned timeoutMs);

}  // namespace corvane
