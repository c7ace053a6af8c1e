// The path rules of install plans. Plan paths are UTF-8 and may mix "/" and "\";
// every rule here works byte by byte and never asks the file system. Pure: any thread.
#pragma once

#include <string>
#include <string_view>

#include "installer/InstallPlan.h"

namespace corvane {

// Every "\" becomes "/" and the ASCII letters A to Z become lower case; nothing else.
[[nodiscard]] std::string PlanPathKey(std::string_view path);

// `b` when `a` is empty; `a` + `b` when `a` ends with a separator; else `a` + "/" + `b`.
[[nodiscard]] std::string JoinPlanPath(std::string_view a, std::string_view b);

// The last component, after trailing separators are removed (while more than one
// character is left); the whole text when it has no separator.
[[nodiscard]] std::string LeafName(std::string_view path);

// The text before the last separator, after the same trimming; empty when there is none.
[[nodiscard]] std::string ParentPlanPath(std::string_view path);

// True only for a path that starts at a drive root (a letter, ":" and a separator) or at
// a network share ("\\server\share\"); "/" and "\" count alike, so device paths
// ("\\?\", "\\.\") and current-drive paths fail in every spelling. Without control
// bytes, without ":", "*" or "?" after the drive (anywhere in a share path), with at
// least one folder between the root and the file (so not a file directly in a drive
// root or share) and without a ".." component or one named like a device ("NUL",
// "COM1.txt").
[[nodiscard]] bool IsSafePlanPath(std::string_view path);

// The same rule for a folder, which may lie directly in a drive root ("D:\Extra
// Plug-ins") or share: never a drive root or share itself.
[[nodiscard]] bool IsSafePlanFolder(std::string_view path);

// True when the path starts at a drive root ("C:\", "c:/").
[[nodiscard]] bool IsDrivePath(std::string_view path);

// True when the path starts at a network share ("\\server\share", in any spelling of
// the separators); device paths are none.
[[nodiscard]] bool IsSharePath(std::string_view path);

// True when the step's paths pass the rule for what they name: the folder of a mkdir
// and the text of a write (a folder) IsSafePlanFolder, every file and tree
// IsSafePlanPath.
[[nodiscard]] bool HasSafePaths(const PlanStep& step);

// True when every path of the step (`to`, and `from` when it is not empty) starts at a
// drive root.
[[nodiscard]] bool HasDrivePaths(const PlanStep& step);

// True when the path names one entry directly inside a backup root ".../Tovalin/Backup/".
[[nodiscard]] bool IsBackupEntry(std::string_view path);

// True when the path's parent, or its parent's parent, is a backup entry.
[[nodiscard]] bool IsInsideBackupEntry(std::string_view path);

}  // namespace corvane
