#include "releases/ManagerUpdateWin.h"

#include <windows.h>
#include <shellapi.h>

#include "installer/WholeFilesWin.h"
#include "releases/ReleaseFileChoice.h"
#include "service/HttpClientWin.h"
#include "support/WhenManagerEnds.h"

namespace corvane {
namespace {

std::wstring UserTempFolder() {
  wchar_t buffer[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
  if (length == 0 || length > MAX_PATH) return {};
  return std::wstring(buffer, length);
}

}  // namespace

ManagerUpdateDownload DownloadManagerUpdate(const std::string& url, const std::string& sha256,
                                            const std::string& serviceBaseAddress, const std::string& downloadHost,
                                            std::wstring tempFolder) {
  ManagerUpdateDownload download;
  if (!IsAllowedDownloadAddress(url, serviceBaseAddress, downloadHost)) return download;
  std::string body;
  // An expired link (410) is not renewed: it simply fails.
  const int status = DownloadToMemory(url, kManagerUpdateMaxBytes, body);
  download.result = CheckManagerDownload(status, body, sha256);
  if (download.result != ManagerUpdateResult::Updated) return download;
  if (tempFolder.empty()) tempFolder = UserTempFolder();
  if (tempFolder.empty()) {
    download.result = ManagerUpdateResult::Failed;
    return download;
  }
  const std::wstring path = tempFolder + kManagerUpdateFileName;
  // Never written over: what is there was not verified by this download. An earlier
  // update left its file behind (the new Manager ran from it), and it would otherwise
  // fail every later update; it goes unless something still holds it open (an update
  // that runs), and the write below only ever makes a new file.
  DeleteFileW(path.c_str());
  if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
    download.result = ManagerUpdateResult::NotWritten;
    return download;
  }
  if (!WriteNewFile(path, body)) {
    // A file cut short here would block every later update.
    DeleteFileW(path.c_str());
    download.result = ManagerUpdateResult::Failed;
    return download;
  }
  download.path = path;
  return download;
}

void StartManagerUpdate(const std::wstring& path) {
  RunWhenManagerEnds([path] { ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL); });
}

}  // namespace corvane
