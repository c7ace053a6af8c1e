#include "installer/VerifiedCopyWin.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "service/Encodings.h"
#include "service/Sha256Stream.h"
#include "support/OwnedHandleWin.h"

namespace corvane {
namespace {

// No write or delete sharing: while the handle is open the file can neither change
// nor be renamed or swapped for another. A link at the name is opened as the link
// itself and then refused.
KernelHandle OpenUnchangeable(const std::wstring& path) {
  return KernelHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

// Asks for the attributes alone: GetFileInformationByHandle also reads the volume's
// serial number, which under Wine costs more than reading a small file.
bool IsPlainFile(HANDLE file) {
  FILE_ATTRIBUTE_TAG_INFO information{};
  if (!GetFileInformationByHandleEx(file, FileAttributeTagInfo, &information, sizeof information)) return false;
  return (information.FileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

constexpr DWORD kChunk = 256 * 1024;

// Removes the file behind a handle opened with DELETE access: the very file this
// process created, whatever name now leads to it.
void DeleteThroughHandle(HANDLE file) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  static_cast<void>(SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition));
}

// Reads the source handle chunk by chunk through one reused buffer (holding the whole
// file in freshly allocated memory cost more than hashing it) and hashes each chunk;
// with a `copyTo` handle, writes each chunk there first and hashes it from the buffer
// it was written from, so the digest is that of the bytes written. Empty when a read or
// a write fails or the source is larger than kMaxPluginFileBytes.
std::optional<Sha256Digest> HashChunks(HANDLE source, HANDLE copyTo) {
  std::vector<std::uint8_t> chunk(kChunk);
  Sha256Stream stream;
  unsigned long long total = 0;
  while (true) {
    DWORD read = 0;
    if (!ReadFile(source, chunk.data(), kChunk, &read, nullptr)) return std::nullopt;
    if (read == 0) return stream.Finish();
    total += read;
    if (total > kMaxPluginFileBytes) return std::nullopt;
    DWORD written = 0;
    if (copyTo != nullptr && (!WriteFile(copyTo, chunk.data(), read, &written, nullptr) || written != read)) {
      return std::nullopt;
    }
    stream.Add(std::span<const std::uint8_t>(chunk.data(), read));
  }
}

}  // namespace

bool ReadWholeHandle(HANDLE file, std::string& bytes, unsigned long long maxBytes) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
    return false;
  }
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 16u << 20));
    DWORD read = 0;
    if (!ReadFile(file, bytes.data() + done, chunk, &read, nullptr) || read == 0) return false;
    done += read;
  }
  return true;
}

bool WriteWholeHandle(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 16u << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written != chunk) return false;
    done += written;
  }
  return FlushFileBuffers(file) != FALSE;
}

bool CopyVerifiedFile(const std::wstring& from, const std::wstring& to, std::string_view sha256Hex) {
  if (sha256Hex.empty()) return false;
  const KernelHandle source = OpenUnchangeable(from);
  if (!source || !IsPlainFile(source.Get())) return false;
  // CREATE_NEW fails on any existing name, also a dangling link, so nothing is written
  // through a link planted at the target's name; no sharing, so nobody reads the bytes
  // before they are known to be the right ones.
  const KernelHandle target(CreateFileW(to.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!target) return false;
  const std::optional<Sha256Digest> digest = HashChunks(source.Get(), target.Get());
  if (digest && HexLower(*digest) == sha256Hex && FlushFileBuffers(target.Get())) return true;
  DeleteThroughHandle(target.Get());
  return false;
}

bool IsPlainFileAt(const std::wstring& path) {
  const KernelHandle file = OpenUnchangeable(path);
  return file && IsPlainFile(file.Get());
}

std::string FileSha256Hex(const std::wstring& path) {
  const KernelHandle file = OpenUnchangeable(path);
  if (!file || !IsPlainFile(file.Get())) return {};
  const std::optional<Sha256Digest> digest = HashChunks(file.Get(), nullptr);
  return digest ? HexLower(*digest) : std::string();
}

}  // namespace corvane
