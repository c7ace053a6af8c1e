// An owned registry key handle, closed by the destructor. Move-only. Any thread.
#pragma once

#include <windows.h>

namespace corvane {

class RegistryKey {
 public:
  RegistryKey() = default;
  explicit RegistryKey(HKEY key) : key_(key) {}
  ~RegistryKey();
  RegistryKey(RegistryKey&& other) noexcept;
  RegistryKey& operator=(RegistryKey&& other) noexcept;
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  // Opens an existing key (RegOpenKeyExW); an empty key on failure.
  [[nodiscard]] static RegistryKey Open(HKEY root, const wchar_t* path, REGSAM access);
  // Opens the key, creating it and its parents when missing (RegCreateKeyExW with no
  // class and default options and security); an empty key on failure.
  [[nodiscard]] static RegistryKey Create(HKEY root, const wchar_t* path, REGSAM access);

  HKEY Get() const { return key_; }
  explicit operator bool() const { return key_ != nullptr; }

 private:
  void Close();

  HKEY key_ = nullptr;
};

}  // namespace corvane
