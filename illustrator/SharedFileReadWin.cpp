/*
 * Reads a whole file by opening it with full sharing, checking its size against a limit, then
 * reading exactly that many bytes in chunks.
 */
#include "illustrator/SharedFileReadWin.h"

#include <windows.h>

#include <algorithm>

#include "support/OwnedHandleWin.h"

namespace corvane {
namespace {

// Reads exactly bytes.size() bytes; false when the file ends early or a read fails.
bool ReadAll(HANDLE file, std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // At most 1 MiB per request keeps each count within a DWORD; a 3 MiB file takes three reads.
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD read = 0;
    // A read of zero bytes means the file ended before its recorded size; without this check the
    // loop would never end.
    if (!ReadFile(file, bytes.data() + done, wanted, &read, nullptr) || read == 0) return false;
    done += read;
  }
  return true;
}

}  // namespace

bool ReadSharedFile(const std::wstring& path, unsigned long long limit, std::string& bytes) {
  bytes.clear();
  const KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0 ||
      static_cast<unsigned long long>(size.QuadPart) > limit) {
    return false;
  }
  std::string read(static_cast<std::size_t>(size.QuadPart), '\0');
  if (!ReadAll(file.Get(), read)) return false;
  // `bytes` is set only after a full read, so every failure leaves it empty from the clear above.
  bytes = std::move(read);
  return true;
}

}  // namespace corvane
