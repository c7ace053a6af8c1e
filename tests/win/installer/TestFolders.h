// Scratch folders and small file helpers for the Windows tests of the install engine.
#pragma once

#include <windows.h>

#include <string>

#include "tests/win/common/ScratchFolder.h"

namespace corvane::testing {

// A work folder as the download step makes it ("Tovalin-install-..." in the temporary
// folder), removed by the destructor.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const std::wstring& Path() const { return path_; }
  std::wstring operator/(const std::wstring& relative) const { return path_ + L"\\" + relative; }

 private:
  std::wstring path_;
};

// Creates the file (and its missing parent folders) with these bytes.
void PutFile(const std::wstring& path, const std::string& bytes);
// The file's bytes; "<missing>" when it can't be read.
std::string FileText(const std::wstring& path);
bool PathExists(const std::wstring& path);
bool IsFolder(const std::wstring& path);
std::string Utf8(const std::wstring& path);

// TovalinManager.exe of this build, and running it with arguments: its exit code, or
// -1 when it could not be started or did not end within a minute.
std::wstring ManagerProgram();
long RunManager(const std::wstring& arguments);

}  // namespace corvane::testing
