/*
 * Wraps the Windows install file system so that most operations first pin their paths. A
 * PinnedPaths object, local to the call, holds the ancestor folders open until the wrapped
 * operation returns. The pins come first in a short-circuit chain, so a failed pin skips the
 * operation. Folder creation and tree copies go through held-folder access instead. Removal uses
 * handle-based deletion rather than the wrapped file system. Exists, OnOneVolume, SameBytes and
 * ReadTextFile pass straight through unpinned.
 */
#include "installer/PinnedFileSystemWin.h"

#include "installer/FileTreeWin.h"
#include "installer/HeldFolderAccessWin.h"
#include "installer/PinnedPathWin.h"
#include "support/TextConversionWin.h"

namespace corvane {

bool PinnedInstallFileSystem::Exists(const std::string& path) { return files_.Exists(path); }

bool PinnedInstallFileSystem::CreateFolders(const std::string& path) {
  WinHeldFolderAccess access;
  return CreateFoldersHeld(access, WideToUtf8(WideInstallPath(path)));
}

bool PinnedInstallFileSystem::Move(const std::string& from, const std::string& to) {
  PinnedPaths pins;
  // Both ends are pinned in one PinnedPaths, so the ancestors of the source and of the target all
  // stay held until the move returns.
  return pins.Pin(WideInstallPath(from)) && pins.Pin(WideInstallPath(to)) && files_.Move(from, to);
}

bool PinnedInstallFileSystem::OnOneVolume(const std::string& from, const std::string& toFolder) {
  return files_.OnOneVolume(from, toFolder);
}

bool PinnedInstallFileSystem::CopyFlushed(const std::string& from, const std::string& to) {
  WinHeldFolderAccess access;
  return CopyTreeHeld(access, WideToUtf8(WideInstallPath(from)), WideToUtf8(WideInstallPath(to)));
}

bool PinnedInstallFileSystem::SameBytes(const std::string& a, const std::string& b) { return files_.SameBytes(a, b); }

std::string PinnedInstallFileSystem::Sha256Of(const std::string& path) {
  PinnedPaths pins;
  // An empty digest here stands for a path that could not be pinned.
  return pins.Pin(WideInstallPath(path)) ? files_.Sha256Of(path) : std::string();
}

bool PinnedInstallFileSystem::IsPlainFile(const std::string& path) {
  PinnedPaths pins;
  return pins.Pin(WideInstallPath(path)) && files_.IsPlainFile(path);
}

bool PinnedInstallFileSystem::CopyVerified(const std::string& from, const std::string& to, const std::string& sha256) {
  PinnedPaths pins;
  return pins.Pin(WideInstallPath(from)) && pins.Pin(WideInstallPath(to)) && files_.CopyVerified(from, to, sha256);
}

bool PinnedInstallFileSystem::Copy(const std::string& from, const std::string& to) {
  PinnedPaths pins;
  return pins.Pin(WideInstallPath(from)) && pins.Pin(WideInstallPath(to)) && files_.Copy(from, to);
}

bool PinnedInstallFileSystem::RemoveTree(const std::string& path) {
  PinnedPaths pins;
  const std::wstring target = WideInstallPath(path);
  // Removal bypasses files_ and deletes through handles that don't follow links, while the pin
  // keeps the ancestors from being swapped meanwhile.
  return pins.Pin(target) && RemoveTreeByHandles(target);
}

bool PinnedInstallFileSystem::CreateTextFile(const std::string& path, const std::string& text) {
  PinnedPaths pins;
  return pins.Pin(WideInstallPath(path)) && files_.CreateTextFile(path, text);
}

bool PinnedInstallFileSystem::ReadTextFile(const std::string& path, std::string& text) {
  return files_.ReadTextFile(path, text);
}

}  // namespace corvane
