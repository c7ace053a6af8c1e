// Points HKEY_CURRENT_USER of this process at a fresh scratch key for the life of the
// object, so that settings tests use the real registry functions without touching
// the user's settings. The scratch key is deleted afterwards.
#pragma once

#include <windows.h>

#include <string>

namespace corvane::testing {

class RedirectedCurrentUser {
 public:
  RedirectedCurrentUser() : path_(L"Software\\CorvaneTests\\" + std::to_wstring(GetCurrentProcessId())) {
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &scratch_,
                        nullptr) != ERROR_SUCCESS) {
      scratch_ = nullptr;
      return;
    }
    redirected_ = RegOverridePredefKey(HKEY_CURRENT_USER, scratch_) == ERROR_SUCCESS;
  }

  ~RedirectedCurrentUser() {
    if (redirected_) RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    if (scratch_ != nullptr) RegCloseKey(scratch_);
    RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
  }

  RedirectedCurrentUser(const RedirectedCurrentUser&) = delete;
  RedirectedCurrentUser& operator=(const RedirectedCurrentUser&) = delete;

  bool Active() const { return redirected_; }

 private:
  std::wstring path_;
  HKEY scratch_ = nullptr;
  bool redirected_ = false;
};

}  // namespace corvane::testing
