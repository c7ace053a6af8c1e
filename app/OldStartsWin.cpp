/*
 * Removes the start-with-Windows entries whose names pass IsOldStartName from five places: the Run
 * values of the current user and the machine, the .lnk files in the user's and the common Startup
 * folders, and the Task Scheduler's root folder. Each remover collects the matching names first,
 * then deletes them, and counts only the deletions that succeed. RemoveOldStarts adds up the five
 * counts. A place that cannot be opened or listed adds zero.
 */
#include "app/OldStartsWin.h"

#include <initguid.h>

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#include <taskschd.h>
#include <wrl/client.h>

#include <string>
#include <vector>

#include "app/OldStarts.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

using Microsoft::WRL::ComPtr;

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

bool IsOldStart(const std::wstring& name) { return IsOldStartName(WideToUtf8(name)); }

int RemoveRunValues(HKEY root) {
  HKEY key = nullptr;
  // A key that cannot be opened for both reading and deleting values counts as zero removed.
  if (RegOpenKeyExW(root, kRunKey, 0, KEY_SET_VALUE | KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return 0;
  // Deleting is left until after the scan, because deleting a value during enumeration would shift
  // the indices of the values after it.
  std::vector<std::wstring> names;
  for (DWORD index = 0;; ++index) {
    wchar_t name[512];
    DWORD length = 512;
    const LSTATUS status = RegEnumValueW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    // A name too long for the buffer is not one of ours: skip it. Any other failure (the
    // key deleted meanwhile, for one) ends the scan, which could otherwise run through
    // every index on the UI thread.
    if (status == ERROR_MORE_DATA) continue;
    if (status != ERROR_SUCCESS) break;
    // On success, length holds the name's characters without the terminator, so the string is
    // built from that count.
    if (IsOldStart(std::wstring(name, length))) names.emplace_back(name, length);
  }
  int removed = 0;
  for (const std::wstring& name : names) {
    if (RegDeleteValueW(key, name.c_str()) == ERROR_SUCCESS) ++removed;
  }
  RegCloseKey(key);
  return removed;
}

int RemoveStartupShortcuts(REFKNOWNFOLDERID folderId) {
  PWSTR path = nullptr;
  const HRESULT found = SHGetKnownFolderPath(folderId, KF_FLAG_DONT_VERIFY, nullptr, &path);
  // A failed lookup leaves the folder empty, which ends the search with nothing removed.
  const std::wstring folder = SUCCEEDED(found) && path != nullptr ? path : L"";
  CoTaskMemFree(path);
  if (folder.empty()) return 0;
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW((folder + L"\\*.lnk").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // A directory whose name happens to end in ".lnk" is skipped.
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsOldStart(entry.cFileName)) {
        names.emplace_back(entry.cFileName);
      }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
  }
  int removed = 0;
  for (const std::wstring& name : names) {
    if (DeleteFileW((folder + L"\\" + name).c_str())) ++removed;
  }
  return removed;
}

// Lists the root folder's task names that pass the rule.
std::vector<std::wstring> OldTaskNames(ITaskFolder& root) {
  std::vector<std::wstring> names;
  ComPtr<IRegisteredTaskCollection> tasks;
  LONG count = 0;
  // Hidden tasks are listed too.
  if (FAILED(root.GetTasks(TASK_ENUM_HIDDEN, &tasks)) || FAILED(tasks->get_Count(&count))) return names;
  // The collection is indexed from 1, so both ends are included.
  for (LONG index = 1; index <= count; ++index) {
    ComPtr<IRegisteredTask> task;
    BSTR name = nullptr;
    VARIANT position;
    VariantInit(&position);
    position.vt = VT_I4;
    position.lVal = index;
    if (SUCCEEDED(tasks->get_Item(position, &task)) && SUCCEEDED(task->get_Name(&name)) && name != nullptr) {
      if (IsOldStart(name)) names.emplace_back(name);
    }
    SysFreeString(name);
  }
  return names;
}

int RemoveScheduledTasks() {
  // CoUninitialize is called only when this call succeeds, and S_FALSE counts as success, so a
  // thread already in an apartment stays balanced.
  const HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int removed = 0;
  {
    ComPtr<ITaskService> service;
    ComPtr<ITaskFolder> root;
    BSTR rootName = SysAllocString(L"\\");
    // Empty VARIANTs connect to the local computer as the current user.
    if (SUCCEEDED(CoCreateInstance(CLSID_TaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&service))) &&
        SUCCEEDED(service->Connect(VARIANT{}, VARIANT{}, VARIANT{}, VARIANT{})) &&
        SUCCEEDED(service->GetFolder(rootName, &root))) {
      for (const std::wstring& name : OldTaskNames(*root.Get())) {
        BSTR taskName = SysAllocString(name.c_str());
        if (SUCCEEDED(root->DeleteTask(taskName, 0))) ++removed;
        SysFreeString(taskName);
      }
    }
    SysFreeString(rootName);
  }
  if (SUCCEEDED(initialised)) CoUninitialize();
  return removed;
}

}  // namespace

int RemoveOldStarts() {
  return RemoveRunValues(HKEY_CURRENT_USER) + RemoveRunValues(HKEY_LOCAL_MACHINE) +
         RemoveStartupShortcuts(FOLDERID_Startup) + RemoveStartupShortcuts(FOLDERID_CommonStartup) +
         RemoveScheduledTasks();
}

}  // namespace corvane
