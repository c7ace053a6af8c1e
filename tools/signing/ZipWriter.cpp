/*
 * Builds a zip archive in memory from named byte entries, and the output depends only on those
 * entries. Each entry is checked, given a CRC and deflated, or stored when deflating does not
 * shrink it; then its local header and data are appended and its data is released. The central
 * directory is written afterwards from the kept sizes and offsets, followed by the end record.
 * Every size and offset must fit in 32 bits and the entry count in 16 bits, since no 64-bit
 * records are written.
 */
#include "tools/signing/ZipWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace corvane::signing {
namespace {

constexpr std::uint32_t kLocalHeaderSignature = 0x04034b50;
constexpr std::uint32_t kCentralHeaderSignature = 0x02014b50;
constexpr std::uint32_t kEndOfDirectorySignature = 0x06054b50;
constexpr std::uint16_t kMethodStored = 0;
constexpr std::uint16_t kMethodDeflated = 8;
constexpr std::uint16_t kVersionStored = 10;    // 1.0: stored entries only
constexpr std::uint16_t kVersionDeflated = 20;  // 2.0: deflate
constexpr std::uint16_t kFlagUtf8Names = 1u << 11;
constexpr std::uint16_t kDosTimeMidnight = 0;
// A DOS date packs year minus 1980 into bits 9 to 15, the month into bits 5 to 8 and the day into
// bits 0 to 4, so 0, 1, 1 is 1980-01-01.
constexpr std::uint16_t kDosDate19800101 = (0u << 9) | (1u << 5) | 1u;
// 0xFFFFFFFF and 0xFFFF mean "see the 64-bit record", which this writer never writes.
constexpr std::uint64_t kLargest32 = 0xFFFFFFFEu;
// The count fields are 16 bits wide; 0xFFFF is kept out for the same reason as with the 32-bit
// limit.
constexpr std::size_t kMostEntries = 0xFFFEu;

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(Bytes& out) : out_(out) {}
  // Low byte first: U32(0x04034b50) appends 50 4b 03 04.
  void U16(std::uint16_t value) {
    out_.push_back(static_cast<std::uint8_t>(value));
    out_.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value));
    U16(static_cast<std::uint16_t>(value >> 16));
  }
  void Append(std::span<const std::uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

 private:
  Bytes& out_;
};

struct PreparedEntry {
  std::string_view name;
  std::uint16_t method = kMethodStored;
  std::uint32_t crc = 0;
  std::uint32_t uncompressedSize = 0;
  std::uint32_t storedSize = 0;  // the length of `data`, kept once `data` is written and let go
  Bytes data;                    // what the archive holds: the deflated or the stored bytes
  std::uint32_t localHeaderOffset = 0;
};

// Raw deflate (no zlib header), as zip entries hold it. None on a zlib failure.
std::optional<Bytes> Deflate(std::span<const std::uint8_t> content) {
  z_stream stream{};
  // Negative window bits make zlib write raw deflate, without its header or checksum.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    return std::nullopt;
  }
  // deflateBound gives room for the whole result, so a single Z_FINISH call is expected to end the
  // stream; any result other than Z_STREAM_END counts as failure.
  Bytes out(deflateBound(&stream, static_cast<uLong>(content.size())));
  static std::uint8_t nothing = 0;
  // For empty content, next_in points at a static byte with avail_in 0, so nothing is read.
  stream.next_in = content.empty() ? &nothing : const_cast<std::uint8_t*>(content.data());
  stream.avail_in = static_cast<uInt>(content.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) return std::nullopt;
  return out;
}

std::uint32_t Crc32(std::span<const std::uint8_t> content) {
  return static_cast<std::uint32_t>(
      crc32(crc32(0L, Z_NULL, 0), content.data(), static_cast<uInt>(content.size())));
}

std::optional<PreparedEntry> Prepare(const ZipEntry& entry) {
  if (entry.content.size() > kLargest32) return std::nullopt;
  PreparedEntry prepared;
  prepared.name = entry.name;
  // The CRC is always taken over the original content, whichever method is chosen.
  prepared.crc = Crc32(entry.content);
  prepared.uncompressedSize = static_cast<std::uint32_t>(entry.content.size());
  std::optional<Bytes> deflated = Deflate(entry.content);
  if (!deflated) return std::nullopt;
  // Deflated only when strictly smaller: content of 10 bytes that deflates to 12 bytes, or to 10,
  // is stored as it is.
  if (deflated->size() < entry.content.size()) {
    prepared.method = kMethodDeflated;
    prepared.data = std::move(*deflated);
  } else {
    prepared.data = entry.content;
  }
  prepared.storedSize = static_cast<std::uint32_t>(prepared.data.size());
  return prepared;
}

std::uint16_t VersionNeeded(const PreparedEntry& entry) {
  return entry.method == kMethodDeflated ? kVersionDeflated : kVersionStored;
}

// The fields that the local and the central header share, from "version needed" to the name's length.
void WriteCommonFields(LittleEndianWriter& writer, const PreparedEntry& entry) {
  writer.U16(VersionNeeded(entry));
  writer.U16(kFlagUtf8Names);
  writer.U16(entry.method);
  writer.U16(kDosTimeMidnight);
  writer.U16(kDosDate19800101);
  writer.U32(entry.crc);
  writer.U32(entry.storedSize);
  writer.U32(entry.uncompressedSize);
  writer.U16(static_cast<std::uint16_t>(entry.name.size()));
  writer.U16(0);  // extra field length
}

void WriteLocalEntry(LittleEndianWriter& writer, const PreparedEntry& entry) {
  writer.U32(kLocalHeaderSignature);
  WriteCommonFields(writer, entry);
  writer.Append(AsBytes(entry.name));
  writer.Append(entry.data);
}

void WriteCentralHeader(LittleEndianWriter& writer, const PreparedEntry& entry) {
  writer.U32(kCentralHeaderSignature);
  // The "made by" field carries the same value, 20, for every entry, stored ones included.
  writer.U16(kVersionDeflated);  // made by: MS-DOS attributes, zip 2.0
  WriteCommonFields(writer, entry);
  writer.U16(0);  // comment length
  writer.U16(0);  // disk number
  writer.U16(0);  // internal attributes
  writer.U32(0);  // external attributes: a plain file
  writer.U32(entry.localHeaderOffset);
  writer.Append(AsBytes(entry.name));
}

bool NamesAreUsableAndDistinct(std::span<const ZipEntry> entries) {
  // Names are compared byte for byte, so "A.aip" and "a.aip" are both accepted as distinct.
  std::set<std::string_view> seen;
  for (const ZipEntry& entry : entries) {
    if (!IsUsableZipEntryName(entry.name) || !seen.insert(entry.name).second) return false;
  }
  return true;
}

}  // namespace

bool IsUsableZipEntryName(std::string_view name) {
  if (name.empty() || name.size() > 0xFFFF) return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\\') return false;
  }
  std::size_t start = 0;
  // Using `<=` lets a final empty segment be examined, so "a/" fails on it, as do "/a" and "a//b";
  // the loop ends once start passes the end. For "sub/Tovalin.aip", the segments are "sub" and
  // "Tovalin.aip".
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<Bytes> MakeZipArchive(std::span<const ZipEntry> entries) {
  if (entries.size() > kMostEntries || !NamesAreUsableAndDistinct(entries)) return std::nullopt;
  Bytes archive;
  LittleEndianWriter writer(archive);
  std::vector<PreparedEntry> prepared;
  prepared.reserve(entries.size());
  for (const ZipEntry& entry : entries) {
    std::optional<PreparedEntry> one = Prepare(entry);
    // The size check comes before writing, so each local header offset fits the 32-bit field; an
    // entry that pushes the archive past the limit is caught by the directory check below.
    if (!one || archive.size() > kLargest32) return std::nullopt;
    one->localHeaderOffset = static_cast<std::uint32_t>(archive.size());
    WriteLocalEntry(writer, *one);
    // Data is dropped once written, so the prepared entries hold no copy of it; storedSize keeps
    // its length for the central header.
    one->data = Bytes();
    prepared.push_back(std::move(*one));
  }
  const std::size_t directoryOffset = archive.size();
  for (const PreparedEntry& entry : prepared) WriteCentralHeader(writer, entry);
  const std::size_t directorySize = archive.size() - directoryOffset;
  if (directoryOffset > kLargest32 || directorySize > kLargest32) return std::nullopt;
  writer.U32(kEndOfDirectorySignature);
  writer.U16(0);  // this disk
  writer.U16(0);  // disk with the directory
  // The entry count is written twice, for this disk and in total, both from prepared.size(), which
  // the kMostEntries check keeps within 16 bits.
  writer.U16(static_cast<std::uint16_t>(prepared.size()));
  writer.U16(static_cast<std::uint16_t>(prepared.size()));
  writer.U32(static_cast<std::uint32_t>(directorySize));
  writer.U32(static_cast<std::uint32_t>(directoryOffset));
  writer.U16(0);  // comment length
  return archive;
}

}  // namespace corvane::signing
