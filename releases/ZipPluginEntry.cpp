#include "releases/ZipPluginEntry.h"

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "illustrator/PluginSearch.h"
#include "service/Encodings.h"
#include "service/Sha256.h"

namespace corvane {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
constexpr std::size_t kMaxCommentSize = 0xFFFF;
constexpr std::uint16_t kEncryptedFlag = 0x0001;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

// Little-endian fields at an offset the caller has checked.
std::uint16_t Read16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(Read16(bytes, at)) | (static_cast<std::uint32_t>(Read16(bytes, at + 2)) << 16);
}

// Where the central directory lies, from the end record (the last one whose comment
// reaches exactly to the end of the archive).
struct Directory {
  std::size_t offset = 0;
  std::size_t size = 0;
  std::size_t entries = 0;
};

std::optional<Directory> FindDirectory(std::string_view archive) {
  if (archive.size() < kEndSize) return std::nullopt;
  const std::size_t lowest = archive.size() > kEndSize + kMaxCommentSize ? archive.size() - kEndSize - kMaxCommentSize : 0;
  for (std::size_t at = archive.size() - kEndSize + 1; at-- > lowest;) {
    if (Read32(archive, at) != kEndSignature || at + kEndSize + Read16(archive, at + 20) != archive.size()) continue;
    const bool oneDisk = Read16(archive, at + 4) == 0 && Read16(archive, at + 6) == 0 &&
                         Read16(archive, at + 8) == Read16(archive, at + 10);
    Directory directory{Read32(archive, at + 16), Read32(archive, at + 12), Read16(archive, at + 10)};
    // 64-bit archives mark these fields as all ones; none of those is read here.
    if (!oneDisk || directory.entries == 0xFFFF || directory.offset == 0xFFFFFFFF || directory.size == 0xFFFFFFFF ||
        directory.offset > at || directory.size > at - directory.offset) {
      return std::nullopt;
    }
    return directory;
  }
  return std::nullopt;
}

struct Entry {
  std::string name;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint32_t crc = 0;
  std::size_t packedSize = 0;
  std::size_t size = 0;
  std::size_t localOffset = 0;
};

// The entries of the central directory; none when one of them does not fit in it.
std::optional<std::vector<Entry>> ReadEntries(std::string_view archive, const Directory& directory) {
  std::vector<Entry> entries;
  std::size_t at = directory.offset;
  const std::size_t end = directory.offset + directory.size;
  for (std::size_t index = 0; index < directory.entries; ++index) {
    if (end - at < kCentralSize || Read32(archive, at) != kCentralSignature) return std::nullopt;
    const std::size_t nameSize = Read16(archive, at + 28);
    const std::size_t recordSize = kCentralSize + nameSize + Read16(archive, at + 30) + Read16(archive, at + 32);
    if (end - at < recordSize) return std::nullopt;
    Entry entry;
    entry.flags = Read16(archive, at + 8);
    entry.method = Read16(archive, at + 10);
    entry.crc = Read32(archive, at + 16);
    entry.packedSize = Read32(archive, at + 20);
    entry.size = Read32(archive, at + 24);
    entry.localOffset = Read32(archive, at + 42);
    entry.name = std::string(archive.substr(at + kCentralSize, nameSize));
    entries.push_back(std::move(entry));
    at += recordSize;
  }
  return entries;
}

bool IsTopLevelPluginFile(const Entry& entry) {
  return entry.name.find_first_of("/\\") == std::string::npos && IsPluginFileName(entry.name);
}

// The entry's packed bytes, behind its local header (which must name it alike).
std::optional<std::string_view> PackedBytes(std::string_view archive, const Entry& entry) {
  const std::size_t at = entry.localOffset;
  if (at > archive.size() || archive.size() - at < kLocalSize || Read32(archive, at) != kLocalSignature) {
    return std::nullopt;
  }
  const std::size_t nameSize = Read16(archive, at + 26);
  const std::size_t start = at + kLocalSize + nameSize + Read16(archive, at + 28);
  if (start > archive.size() || archive.size() - start < entry.packedSize ||
      archive.substr(at + kLocalSize, nameSize) != entry.name) {
    return std::nullopt;
  }
  return archive.substr(start, entry.packedSize);
}

std::optional<std::string> Inflate(std::string_view packed, std::size_t size) {
  std::string bytes(size, '\0');
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_out = static_cast<uInt>(bytes.size());
  const int status = inflate(&stream, Z_FINISH);
  const bool complete = status == Z_STREAM_END && stream.total_out == size;
  inflateEnd(&stream);
  if (!complete) return std::nullopt;
  return bytes;
}

std::optional<std::string> EntryBytes(std::string_view archive, const Entry& entry) {
  if ((entry.flags & kEncryptedFlag) != 0 || entry.size > kMaxPluginEntryBytes) return std::nullopt;
  const std::optional<std::string_view> packed = PackedBytes(archive, entry);
  if (!packed) return std::nullopt;
  std::optional<std::string> bytes;
  if (entry.method == kStored && packed->size() == entry.size) bytes = std::string(*packed);
  if (entry.method == kDeflated) bytes = Inflate(*packed, entry.size);
  if (!bytes) return std::nullopt;
  const auto crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes->data()),
                         static_cast<uInt>(bytes->size()));
  if (crc != entry.crc) return std::nullopt;
  return bytes;
}

}  // namespace

std::string PluginEntrySha256(std::string_view archive) {
  const std::optional<Directory> directory = FindDirectory(archive);
  if (!directory) return {};
  const std::optional<std::vector<Entry>> entries = ReadEntries(archive, *directory);
  if (!entries) return {};
  const Entry* plugin = nullptr;
  for (const Entry& entry : *entries) {
    if (!IsTopLevelPluginFile(entry)) continue;
    if (plugin != nullptr) return {};  // two, which unpack to one name or two files
    plugin = &entry;
  }
  if (plugin == nullptr) return {};
  const std::optional<std::string> bytes = EntryBytes(archive, *plugin);
  if (!bytes) return {};
  return HexLower(Sha256(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())));
}

}  // namespace corvane
