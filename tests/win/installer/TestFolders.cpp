/*
 * Helpers that Windows tests of the install engine share. WorkFolder takes a fresh install temp
 * folder and deletes its tree when destroyed. PutFile and FileText write and read raw bytes
 * through Win32, and FileText answers "<missing>" when the file can't be opened. PathExists and
 * IsFolder only query attributes. ManagerProgram turns the build-time CORVANE_MANAGER_EXE path
 * into a Windows path, and RunManager starts that program and waits up to a minute for its exit
 * code.
 */
#include "TestFolders.h"

#include <shlobj.h>

#include "installer/FileTreeWin.h"
#include "installer/InstallTempFolderWin.h"
#include "support/TextConversionWin.h"

namespace corvane::testing {
// NewInstallTempFolder may give an empty path when no folder could be made; the destructor checks
// for that.
WorkFolder::WorkFolder() : path_(NewInstallTempFolder()) {}

WorkFolder::~WorkFolder() {
  // Removal errors are dropped so the destructor never fails.
  if (!path_.empty()) static_cast<void>(RemoveTree(path_));
}

void PutFile(const std::wstring& path, const std::string& bytes) {
  // The parent is everything before the last backslash, so callers pass full backslash paths.
  const std::wstring folder = path.substr(0, path.rfind(L'\\'));
  // Makes every missing ancestor; an existing folder is not an error here, and CreateFileW reports
  // real problems.
  SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
  // CREATE_ALWAYS truncates an existing file, so a second PutFile replaces the bytes rather than
  // appending.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // Fails silently; tests notice through FileText returning "<missing>".
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

std::string FileText(const std::wstring& path) {
  // Wide sharing lets it read files the code under test still has open, unless they were opened
  // without sharing.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // The sentinel lets tests tell a missing file from an empty one, which yields "".
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0) bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

bool PathExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string Utf8(const std::wstring& path) { return WideToUtf8(path); }

std::wstring ManagerProgram() {
  std::wstring path;
  // Each narrow character is widened as is and '/' becomes '\', so "C:/b/TovalinManager.exe"
  // becomes "C:\b\TovalinManager.exe".
  for (const char* c = CORVANE_MANAGER_EXE; *c != '\0'; ++c) path += static_cast<wchar_t>(*c == '/' ? '\\' : *c);
  return path;
}

long RunManager(const std::wstring& arguments) {
  // Quoting the program keeps spaces in the build path from splitting it; the arguments follow
  // unchanged.
  std::wstring commandLine = L"\"" + ManagerProgram() + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, hence the writable buffer from data().
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return -1;
  }
  long code = -1;
  // 60000 ms is the one-minute limit; on a time-out the code stays -1.
  if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    code = static_cast<long>(exitCode);
  }
  // Both handles from CreateProcessW are closed on every path after a successful start.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

}  // namespace corvane::testing
