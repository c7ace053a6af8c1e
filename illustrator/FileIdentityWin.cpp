/*
 * Reads a file's identity from an open handle, for FileKnowledge to compare against what it kept.
 * It also holds the one FileKnowledge that all refreshes of the process share.
 */
#include "illustrator/FileIdentityWin.h"

#include <windows.h>

#include "support/OwnedHandleWin.h"

namespace corvane {

bool ReadFileIdentity(const std::wstring& path, FileIdentity& identity) {
  if (path.empty()) return false;
  // Asks for no access to the contents: only the attributes, shared with anyone.
  const KernelHandle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  // A file that cannot be opened, or whose information cannot be read, leaves `identity`
  // untouched.
  if (!file || !GetFileInformationByHandle(file.Get(), &information)) return false;
  // A folder can also be opened with attribute access, so it is refused here to keep identities to
  // files.
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  // Joins two 32-bit halves into one number: high 1 and low 5 give 4294967301.
  const auto joined = [](DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; };
  identity.volumeSerial = information.dwVolumeSerialNumber;
  identity.fileIndex = joined(information.nFileIndexHigh, information.nFileIndexLow);
  identity.size = joined(information.nFileSizeHigh, information.nFileSizeLow);
  identity.lastWriteTime = joined(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime);
  return true;
}

FileKnowledge& ProcessFileKnowledge() {
  // A function-local static, built once on the first call with thread-safe initialisation and kept
  // until the process ends.
  static FileKnowledge knowledge;
  return knowledge;
}

}  // namespace corvane
