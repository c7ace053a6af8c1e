// A user's computer for one Windows test or benchmark of the model: the current user's
// registry points at a scratch key (so the settings and the folders the user added are
// the test's own), the roaming application-data folder is a scratch folder (so the
// data folder with installs.json and the backups is too), and stand-in Illustrators
// are copied into scratch folders the user "added". Everything goes with the object.
#pragma once

#include <windows.h>
#include <sddl.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "controller/ManagerEnvironment.h"
#include "illustrator/IllustratorInstall.h"
#include "illustrator/SettingsListsWin.h"
#include "installer/DataFolderWin.h"
#include "service/TrustedKeys.h"
#include "support/TextConversionWin.h"
#include "tests/win/common/RedirectedCurrentUser.h"
#include "tests/win/common/ScratchFolder.h"

namespace corvane::testing {

class ScratchComputer {
 public:
  ScratchComputer() {
    CreateDirectoryW(Roaming().c_str(), nullptr);
    roamingRedirected_ = user_.Active() && PointRoamingAt(Roaming());
    if (user_.Active()) CopyUserCertificates();
  }

  // False when the registry or the roaming folder could not be redirected: the test
  // must not go on, or it would change the real user's data.
  [[nodiscard]] bool Isolated() const {
    return roamingRedirected_ && DataFolder() == WideToUtf8(Roaming() + L"\\Tovalin");
  }

  // Copies the stand-in Illustrator.exe into `<scratch>\<name>\Support Files\...`, gives
  // it an empty Plug-ins folder and adds the folder as the user would; the program path.
  std::wstring AddIllustrator(const std::wstring& standInProgram, const std::wstring& name) {
    const std::wstring folder = scratch_ / name;
    const std::wstring program = IllustratorProgramPath(folder);
    for (const wchar_t* part : {L"", L"\\Support Files", L"\\Support Files\\Contents",
                                L"\\Support Files\\Contents\\Windows", L"\\Plug-ins"}) {
      CreateDirectoryW((folder + part).c_str(), nullptr);
    }
    if (!CopyFileW(standInProgram.c_str(), program.c_str(), TRUE) || !AddIllustratorFolder(folder)) return {};
    return program;
  }

  // The environment the window would build, with this computer's data folder and the
  // build's service address and keys.
  [[nodiscard]] ManagerEnvironment Environment() const {
    ManagerEnvironment environment;
    environment.dataFolder = DataFolder();
    environment.serviceBaseAddress = build::kServiceBaseAddress;
    environment.downloadHost = build::kDownloadHost;
    environment.releaseKeys = ReleaseTrustedKeys();
    return environment;
  }

  [[nodiscard]] std::wstring DataFolderPath() const { return Roaming() + L"\\Tovalin"; }
  [[nodiscard]] const ScratchFolder& Scratch() const { return scratch_; }

 private:
  [[nodiscard]] std::wstring Roaming() const { return scratch_ / L"Roaming"; }

  // The shell reads the roaming folder from the user's "User Shell Folders" key, which
  // is the scratch key now.
  static bool PointRoamingAt(const std::wstring& folder) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
                        0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
      return false;
    }
    const bool written = RegSetValueExW(key, L"AppData", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                                        static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
  }

  // The user's own certificate stores live under HKEY_CURRENT_USER, and the test CA of
  // the local release service is trusted in its Root store: the scratch key gets a copy
  // from the user's hive (HKEY_USERS\<the user's SID>), which the redirection leaves as it is.
  static void CopyUserCertificates() {
    const std::wstring sid = CurrentUserSid();
    if (sid.empty()) return;
    HKEY source = nullptr;
    if (RegOpenKeyExW(HKEY_USERS, (sid + L"\\Software\\Microsoft\\SystemCertificates").c_str(), 0, KEY_READ,
                      &source) != ERROR_SUCCESS) {
      return;
    }
    HKEY target = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\SystemCertificates", 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, &target, nullptr) == ERROR_SUCCESS) {
      RegCopyTreeW(source, nullptr, target);
      RegCloseKey(target);
    }
    RegCloseKey(source);
  }

  static std::wstring CurrentUserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    std::wstring text;
    LPWSTR sid = nullptr;
    if (size != 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid)) {
      text = sid;
      LocalFree(sid);
    }
    CloseHandle(token);
    return text;
  }

  // Declared first: the registry goes back to the user's only after the folders are gone.
  RedirectedCurrentUser user_;
  ScratchFolder scratch_{L"corvane-controller-"};
  bool roamingRedirected_ = false;
};

}  // namespace corvane::testing
