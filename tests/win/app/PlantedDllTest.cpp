// The Manager's executable also runs as the elevated copy, from folders the user can
// write to. A DLL planted there under the name of one it loads must never be loaded:
// the executable imports only known DLLs and loads every other DLL from System32.
// Under Wine, WINEDLLOVERRIDES "name=n,b" makes the loader search for a DLL as Windows
// does (the program's folder first) instead of taking its built-in one.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "installer/PlanExchange.h"
#include "installer/WholeFilesWin.h"
#include "support/SystemDllsWin.h"
#include "tests/win/common/ManagerProcess.h"
#include "tests/win/common/ScratchFolder.h"

namespace {

using corvane::testing::ManagerProcess;
using corvane::testing::ScratchFolder;

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::string ReadBytes(const std::wstring& path) {
  std::ifstream file(path.c_str(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A PE32+ image as it lies in its file: relative addresses turned into file offsets.
// Records are copied out of the bytes, which need not be aligned for them.
class ImageFile {
 public:
  explicit ImageFile(std::string bytes) : bytes_(std::move(bytes)) {
    IMAGE_DOS_HEADER dos{};
    if (!Read(0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE) return;
    const auto offset = static_cast<std::size_t>(dos.e_lfanew);
    valid_ = Read(offset, headers_) && headers_.Signature == IMAGE_NT_SIGNATURE &&
             headers_.OptionalHeader.Magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC;
    sections_ = offset + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + headers_.FileHeader.SizeOfOptionalHeader;
  }
  bool Valid() const { return valid_; }

  // The names of the DLLs its import and delay-import tables name, lower case.
  std::vector<std::wstring> ImportedDlls() const {
    std::vector<std::wstring> names;
    const IMAGE_DATA_DIRECTORY& imports = headers_.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    IMAGE_IMPORT_DESCRIPTOR entry{};
    for (DWORD at = imports.VirtualAddress; imports.Size != 0 && Read(OffsetOf(at), entry) && entry.Name != 0;
         at += sizeof(entry)) {
      names.push_back(NameAt(entry.Name));
    }
    const IMAGE_DATA_DIRECTORY& delayed = headers_.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT];
    IMAGE_DELAYLOAD_DESCRIPTOR delayedEntry{};
    for (DWORD at = delayed.VirtualAddress; delayed.Size != 0 && Read(OffsetOf(at), delayedEntry) &&
                                            delayedEntry.DllNameRVA != 0;
         at += sizeof(delayedEntry)) {
      names.push_back(NameAt(delayedEntry.DllNameRVA));
    }
    return names;
  }

 private:
  template <typename Record>
  bool Read(std::size_t offset, Record& record) const {
    if (offset > bytes_.size() || bytes_.size() - offset < sizeof(Record)) return false;
    std::memcpy(&record, bytes_.data() + offset, sizeof(Record));
    return true;
  }
  // The file offset of a relative address, or the file's size when no section holds it.
  std::size_t OffsetOf(DWORD address) const {
    IMAGE_SECTION_HEADER section{};
    for (WORD index = 0; index < headers_.FileHeader.NumberOfSections; ++index) {
      if (!Read(sections_ + index * sizeof(section), section)) break;
      if (address >= section.VirtualAddress && address < section.VirtualAddress + section.SizeOfRawData) {
        return section.PointerToRawData + (address - section.VirtualAddress);
      }
    }
    return bytes_.size();
  }
  std::wstring NameAt(DWORD address) const {
    std::wstring name;
    for (std::size_t offset = OffsetOf(address); offset < bytes_.size() && bytes_[offset] != '\0'; ++offset) {
      name += static_cast<wchar_t>(static_cast<unsigned char>(bytes_[offset]));
    }
    return Lower(name);
  }

  std::string bytes_;
  IMAGE_NT_HEADERS64 headers_{};
  std::size_t sections_ = 0;
  bool valid_ = false;
};

std::vector<std::wstring> ManagerImports() {
  const ImageFile image(ReadBytes(corvane::testing::BuiltManagerPath()));
  return image.Valid() ? image.ImportedDlls() : std::vector<std::wstring>{};
}

// Windows 10's list of known DLLs, for a system that keeps none in its registry (Wine).
constexpr const wchar_t* kWindowsKnownDlls[] = {
    L"advapi32.dll", L"clbcatq.dll",  L"combase.dll", L"comdlg32.dll", L"coml2.dll",    L"difxapi.dll",
    L"gdi32.dll",    L"gdiplus.dll",  L"imagehlp.dll", L"imm32.dll",   L"kernel32.dll", L"msctf.dll",
    L"msvcrt.dll",   L"normaliz.dll", L"nsi.dll",      L"ole32.dll",   L"oleaut32.dll", L"psapi.dll",
    L"rpcrt4.dll",   L"sechost.dll",  L"setupapi.dll", L"shcore.dll",  L"shell32.dll",  L"shlwapi.dll",
    L"user32.dll",   L"wldap32.dll",  L"ws2_32.dll"};

// The DLLs Windows always takes from System32: the system's own list, and ntdll, which
// the loader itself is.
std::set<std::wstring> KnownDlls() {
  std::set<std::wstring> known{L"ntdll.dll"};
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\KnownDLLs", 0,
                    KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
    for (DWORD index = 0;; ++index) {
      wchar_t name[256];
      DWORD nameLength = 256;
      wchar_t data[MAX_PATH] = {};
      DWORD dataBytes = sizeof(data) - sizeof(wchar_t);
      DWORD type = 0;
      if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data), &dataBytes) !=
          ERROR_SUCCESS) {
        break;
      }
      if (type == REG_SZ) known.insert(Lower(data));
    }
    RegCloseKey(key);
  }
  if (known.size() == 1) {
    for (const wchar_t* name : kWindowsKnownDlls) known.insert(name);
  }
  return known;
}

// Common controls version 6 come from the side-by-side store, which the manifest names.
constexpr wchar_t kManifestDll[] = L"comctl32.dll";

// Every DLL the Manager loads that Windows would look for beside it first.
std::vector<std::wstring> DllsToPlant() {
  const std::set<std::wstring> known = KnownDlls();
  std::vector<std::wstring> names;
  for (const std::wstring& name : ManagerImports()) {
    if (known.count(name) == 0) names.push_back(name);
  }
  for (const wchar_t* name : corvane::SystemDllNames()) names.push_back(Lower(name));
  return names;
}

TEST(PlantedDlls, TheExecutableImportsOnlyKnownDlls) {
  const std::vector<std::wstring> imports = ManagerImports();
  ASSERT_FALSE(imports.empty()) << "the Manager's import table could not be read";
  const std::set<std::wstring> known = KnownDlls();
  for (const std::wstring& name : imports) {
    EXPECT_TRUE(known.count(name) != 0 || name == kManifestDll) << "imports " << std::string(name.begin(), name.end());
  }
}

// Sets WINEDLLOVERRIDES for the processes this test starts, and restores it.
class NativeFirstOverride {
 public:
  explicit NativeFirstOverride(const std::vector<std::wstring>& names) {
    wchar_t old[4096] = {};
    hadOld_ = GetEnvironmentVariableW(L"WINEDLLOVERRIDES", old, 4096) != 0;
    old_ = old;
    std::wstring value;
    for (const std::wstring& name : names) {
      if (!value.empty()) value += L",";
      value += name.substr(0, name.size() - 4);  // without ".dll"
    }
    SetEnvironmentVariableW(L"WINEDLLOVERRIDES", (value + L"=n,b").c_str());
  }
  ~NativeFirstOverride() { SetEnvironmentVariableW(L"WINEDLLOVERRIDES", hadOld_ ? old_.c_str() : nullptr); }

 private:
  bool hadOld_ = false;
  std::wstring old_;
};

TEST(PlantedDlls, NoneIsLoadedByTheElevatedRunOrAnOrdinaryStart) {
  const std::vector<std::wstring> planted = DllsToPlant();
  ASSERT_FALSE(planted.empty());
  const struct {
    bool elevatedRun;  // "--run-plans" with a list and its digest; otherwise an ordinary start
    long exitCode;
  } starts[] = {
      {true, 0},   // the list names no plan of a work folder: it runs none
      {false, 0},  // its window is closed once it shows
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(start.elevatedRun ? "--run-plans" : "an ordinary start");
    const ScratchFolder folder(L"corvane-planted-");
    std::wstring arguments;
    if (start.elevatedRun) {
      const std::string list = "C:\\nowhere\\plan.txt\n";
      ASSERT_TRUE(corvane::WriteNewFile(folder / L"plans.txt", list));
      arguments = L"--run-plans \"" + (folder / L"plans.txt") + L"\" --digests " + Wide(corvane::Sha256Hex(list));
    }
    const std::wstring program = folder / L"TovalinManager.exe";
    ASSERT_TRUE(CopyFileW(corvane::testing::BuiltManagerPath().c_str(), program.c_str(), TRUE));
    for (const std::wstring& name : planted) {
      ASSERT_TRUE(CopyFileW(CORVANE_LOOK_ALIKE_DLL, (folder / name).c_str(), TRUE));
    }
    long exitCode = -1;
    {
      const NativeFirstOverride override(planted);
      ManagerProcess manager(arguments, program);
      ASSERT_TRUE(manager.Started());
      if (!start.elevatedRun) {
        const HWND window = corvane::testing::WaitForManagerWindow(manager.Id(), 30000);
        EXPECT_NE(window, nullptr) << "no visible Manager window";
        if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
      }
      exitCode = manager.WaitForExit(30000);
    }
    EXPECT_EQ(exitCode, start.exitCode);
    for (const std::wstring& name : planted) {
      EXPECT_EQ(GetFileAttributesW((folder / (name + L".loaded")).c_str()), INVALID_FILE_ATTRIBUTES)
          << "the look-alike " << std::string(name.begin(), name.end()) << " was loaded";
    }
  }
}

}  // namespace
