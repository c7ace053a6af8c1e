// Owned kernel handles, closed by the destructor. Move-only. Any thread that owns
// the handle.
#pragma once

#include <windows.h>

#include <utility>

namespace corvane {

// Neither a null handle nor INVALID_HANDLE_VALUE (what the opening calls return on
// failure) is ever closed.
template <BOOL(WINAPI* Close)(HANDLE)>
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  ~OwnedHandle() { Reset(); }
  OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  OwnedHandle& operator=(OwnedHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  HANDLE Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }

 private:
  void Reset() {
    if (*this) Close(handle_);
    handle_ = nullptr;
  }

  HANDLE handle_ = nullptr;
};

using KernelHandle = OwnedHandle<CloseHandle>;  // files, processes, snapshots
using FindHandle = OwnedHandle<FindClose>;      // FindFirstFileExW

}  // namespace corvane
