/*
 * Opens folders and files by handle, each relative to a folder already held, sharing only reading
 * and never following a link. Every kept handle is stored in handles_ and handed out as its index.
 * A caller starts with OpenRoot, walks down with Open or Create, lists a held folder with List,
 * and copies a held file into a held folder with CopyFileInto. Keep only appends, so an index
 * handed out earlier still names its handle.
 */
#include "installer/HeldFolderAccessWin.h"

#include <windows.h>
#include <winternl.h>

#include "installer/VerifiedCopyWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

constexpr NTSTATUS kNameNotFound = static_cast<NTSTATUS>(0xC0000034);
constexpr NTSTATUS kNameCollision = static_cast<NTSTATUS>(0xC0000035);
constexpr NTSTATUS kPathNotFound = static_cast<NTSTATUS>(0xC000003A);
// Read sharing only: held entries can't be renamed, deleted or replaced (and no folder
// above them can be renamed), and nobody can open them to write, which turning a
// folder into a link needs. The drive root stays open to writers.
constexpr ULONG kHeldSharing = FILE_SHARE_READ;
// FILE_OPEN_REPARSE_POINT opens a link itself, so KindOf sees the reparse attribute and reports
// Link instead of its target's kind. FILE_SYNCHRONOUS_IO_NONALERT together with the SYNCHRONIZE
// access added in OpenRelative makes the handle synchronous.
constexpr ULONG kNoFollow = FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT | FILE_OPEN_FOR_BACKUP_INTENT;

struct RelativeOpen {
  ACCESS_MASK access;
  ULONG disposition;
  ULONG options;
};

// The entry `name` of the folder `parent`, opened relative to it.
NTSTATUS OpenRelative(HANDLE parent, const std::string& name, const RelativeOpen& how, KernelHandle& opened) {
  std::wstring wide = Utf8ToWide(name);
  // A separator would reach past entries that are not held, and an empty name would open the
  // parent itself, so both are refused as not found before any call.
  if (wide.empty() || wide.find_first_of(L"\\/") != std::wstring::npos) return kNameNotFound;
  UNICODE_STRING objectName{};
  objectName.Buffer = wide.data();
  objectName.Length = static_cast<USHORT>(wide.size() * sizeof(wchar_t));
  objectName.MaximumLength = objectName.Length;
  OBJECT_ATTRIBUTES attributes{};
  InitializeObjectAttributes(&attributes, &objectName, OBJ_CASE_INSENSITIVE, parent, nullptr);
  IO_STATUS_BLOCK status{};
  HANDLE handle = nullptr;
  const NTSTATUS result = NtCreateFile(&handle, how.access | SYNCHRONIZE, &attributes, &status, nullptr,
                                       FILE_ATTRIBUTE_NORMAL, kHeldSharing, how.disposition, how.options, nullptr, 0);
  // A negative NTSTATUS is an error; success and informational codes are non-negative and come
  // with a handle.
  if (result >= 0) opened = KernelHandle(handle);
  return result;
}

HeldFolderAccess::Kind KindOf(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(handle, &information)) return HeldFolderAccess::Kind::Failed;
  // Link is tested first, since a junction also carries the directory attribute.
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return HeldFolderAccess::Kind::Link;
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return HeldFolderAccess::Kind::Folder;
  return HeldFolderAccess::Kind::File;
}

// The attributes a file carries (read-only, hidden, system, archive) given to its copy
// once the copy is written and flushed: a read-only one can't be flushed after. Times
// of zero leave the copy's own.
bool CopyAttributes(HANDLE from, HANDLE to) {
  constexpr DWORD kKept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
  FILE_BASIC_INFO source{};
  if (!GetFileInformationByHandleEx(from, FileBasicInfo, &source, sizeof(source))) return false;
  FILE_BASIC_INFO copy{};
  // Only the four kept bits pass. With none set, FILE_ATTRIBUTE_NORMAL is given, because zero here
  // means "leave unchanged". For example, READONLY|ARCHIVE|NOT_CONTENT_INDEXED becomes
  // READONLY|ARCHIVE.
  copy.FileAttributes = (source.FileAttributes & kKept) != 0 ? source.FileAttributes & kKept : FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(to, FileBasicInfo, &copy, sizeof(copy)) != FALSE;
}

}  // namespace

HeldFolderAccess::Kind WinHeldFolderAccess::Keep(KernelHandle handle, Handle& entry) {
  const Kind kind = KindOf(handle.Get());
  if (kind == Kind::Folder || kind == Kind::File) {
    // The index is taken before push_back, so it is the new handle's position. Links and failures
    // are not kept: the handle closes on return and `entry` is left as it was.
    entry = handles_.size();
    handles_.push_back(std::move(handle));
  }
  return kind;
}

bool WinHeldFolderAccess::OpenRoot(const std::string& root, Handle& handle) {
  // This is the only open by path. FILE_FLAG_BACKUP_SEMANTICS is what lets a folder be opened at
  // all, and a root that is itself a link comes back as Link and is refused.
  KernelHandle opened(CreateFileW(Utf8ToWide(root).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  return opened && Keep(std::move(opened), handle) == Kind::Folder;
}

HeldFolderAccess::Kind WinHeldFolderAccess::Open(Handle folder, const std::string& name, Handle& entry) {
  if (folder >= handles_.size()) return Kind::Failed;
  KernelHandle opened;
  const NTSTATUS status = OpenRelative(handles_[folder].Get(), name, {GENERIC_READ, FILE_OPEN, kNoFollow}, opened);
  // Only the two not-found statuses give Missing; any other error, such as denied access, gives
  // Failed.
  if (status == kNameNotFound || status == kPathNotFound) return Kind::Missing;
  if (status < 0) return Kind::Failed;
  return Keep(std::move(opened), entry);
}

HeldFolderAccess::Kind WinHeldFolderAccess::Create(Handle folder, const std::string& name, Handle& entry) {
  if (folder >= handles_.size()) return Kind::Failed;
  KernelHandle made;
  // FILE_CREATE never opens what is there: the handle is of the folder made here.
  const NTSTATUS status = OpenRelative(handles_[folder].Get(), name,
                                       {GENERIC_READ, FILE_CREATE, kNoFollow | FILE_DIRECTORY_FILE}, made);
  // Something already at the name gives Missing here, and nothing is opened.
  if (status == kNameCollision) return Kind::Missing;
  if (status < 0) return Kind::Failed;
  return Keep(std::move(made), entry);
}

bool WinHeldFolderAccess::List(Handle folder, std::vector<std::string>& names) {
  if (folder >= handles_.size()) return false;
  // Each call fills the buffer with as many entries as fit, and the loop asks again until none are
  // left.
  alignas(8) unsigned char buffer[64 * 1024];
  // The restart class makes the first call begin at the folder's start even if this handle was
  // listed before; later calls go on from where the last one ended.
  FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
  while (GetFileInformationByHandleEx(handles_[folder].Get(), kind, buffer, sizeof(buffer))) {
    kind = FileIdBothDirectoryInfo;
    for (std::size_t offset = 0;;) {
      const auto* entry = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(buffer + offset);
      const std::wstring name(entry->FileName, entry->FileNameLength / sizeof(wchar_t));
      if (name != L"." && name != L"..") names.push_back(WideToUtf8(name));
      if (entry->NextEntryOffset == 0) break;
      offset += entry->NextEntryOffset;
    }
  }
  // The loop ends on a failed call. Only ERROR_NO_MORE_FILES means the listing is complete; any
  // other error gives false, with the names read so far already appended.
  return GetLastError() == ERROR_NO_MORE_FILES;
}

bool WinHeldFolderAccess::CopyFileInto(Handle file, Handle folder, const std::string& name) {
  if (file >= handles_.size() || folder >= handles_.size()) return false;
  std::string bytes;
  // The whole source is read into memory, bounded by kMaxPluginFileBytes; if the read fails,
  // nothing is created.
  if (!ReadWholeHandle(handles_[file].Get(), bytes, kMaxPluginFileBytes)) return false;
  KernelHandle made;
  const NTSTATUS status =
      OpenRelative(handles_[folder].Get(), name, {GENERIC_WRITE, FILE_CREATE, kNoFollow | FILE_NON_DIRECTORY_FILE}, made);
  // FILE_CREATE fails on an existing name, so nothing is replaced. The attributes are set after
  // the data is written, so a read-only copy is still writable while it is filled.
  return status >= 0 && WriteWholeHandle(made.Get(), bytes) && CopyAttributes(handles_[file].Get(), made.Get());
}

}  // namespace corvane
