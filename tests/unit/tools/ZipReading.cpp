/*
 * Reads a zip archive back the way an unpacker does, so the tests can check what the writer
 * produced. ReadZipArchive takes the end record from the last 22 bytes and walks the central
 * directory with one ByteCursor. For each central header, ReadEntry opens a second cursor at the
 * entry's local header, compares its fields, then copies or inflates the content and checks its
 * CRC-32. Any mismatch makes the whole read return nothing, so a caller gets either every entry in
 * directory order or none.
 */
#include "ZipReading.h"

#include <zlib.h>

namespace corvane::testing {
namespace {

// These are the fixed parts of the three records, and each is bound-checked before its fields are
// read. For example, a central header is 4 signature + 4 skipped + 4×2 + 3×4 + 3×2 + 8 skipped + 4
// offset = 46 bytes.
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kCentralHeaderSize = 46;
constexpr std::size_t kLocalHeaderSize = 30;

class ByteCursor {
 public:
  ByteCursor(std::span<const std::uint8_t> bytes, std::size_t position) : bytes_(bytes), position_(position) {}
  // The comparison comes before the subtraction, so a position past the end, such as a bad local
  // offset, gives false instead of wrapping around.
  bool Has(std::size_t count) const { return position_ <= bytes_.size() && bytes_.size() - position_ >= count; }
  // Little-endian and unchecked, so callers must call Has first; bytes 0x34 0x12 give 0x1234.
  std::uint16_t U16() {
    const std::uint16_t value = static_cast<std::uint16_t>(bytes_[position_] | (bytes_[position_ + 1] << 8));
    position_ += 2;
    return value;
  }
  std::uint32_t U32() {
    const std::uint32_t low = U16();
    return low | (static_cast<std::uint32_t>(U16()) << 16);
  }
  std::span<const std::uint8_t> Take(std::size_t count) {
    const auto taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
  }
  void Skip(std::size_t count) { position_ += count; }
  std::size_t Position() const { return position_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_;
};

struct DirectoryEntry {
  std::uint16_t flags = 0, method = 0, time = 0, date = 0;
  std::uint32_t crc = 0, storedSize = 0, size = 0, localOffset = 0;
  std::string name;
};

// The output is sized to the declared size. Negative window bits make zlib expect raw deflate
// data, since a zip entry carries no zlib header.
std::optional<Bytes> Inflate(std::span<const std::uint8_t> stored, std::uint32_t size) {
  Bytes out(size);
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
  // Gives zlib a non-null pointer when the input or output is empty, as for a zero-length entry.
  static std::uint8_t nothing = 0;
  stream.next_in = stored.empty() ? &nothing : const_cast<std::uint8_t*>(stored.data());
  stream.avail_in = static_cast<uInt>(stored.size());
  stream.next_out = out.empty() ? &nothing : out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  // All three must hold: the stream ended, no input is left over, and exactly the declared size
  // came out. Data that would inflate to more than declared runs out of output before the stream
  // end, so it fails here too.
  const bool whole = result == Z_STREAM_END && stream.avail_in == 0 && stream.total_out == size;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}

std::optional<DirectoryEntry> ReadCentralHeader(ByteCursor& cursor) {
  if (!cursor.Has(kCentralHeaderSize) || cursor.U32() != 0x02014b50) return std::nullopt;
  DirectoryEntry entry;
  cursor.Skip(4);  // made by, needed
  entry.flags = cursor.U16();
  entry.method = cursor.U16();
  entry.time = cursor.U16();
  entry.date = cursor.U16();
  entry.crc = cursor.U32();
  entry.storedSize = cursor.U32();
  entry.size = cursor.U32();
  const std::uint16_t nameLength = cursor.U16();
  const std::uint16_t extraLength = cursor.U16();
  const std::uint16_t commentLength = cursor.U16();
  cursor.Skip(8);  // disk, internal and external attributes
  entry.localOffset = cursor.U32();
  if (!cursor.Has(nameLength + extraLength + commentLength)) return std::nullopt;
  const auto name = cursor.Take(nameLength);
  entry.name.assign(name.begin(), name.end());
  cursor.Skip(extraLength + commentLength);
  return entry;
}

// The entry's content through its local header, which must agree with the directory.
std::optional<ZipFileRead> ReadEntry(std::span<const std::uint8_t> archive, const DirectoryEntry& entry) {
  ByteCursor cursor(archive, entry.localOffset);
  if (!cursor.Has(kLocalHeaderSize) || cursor.U32() != 0x04034b50) return std::nullopt;
  cursor.Skip(2);  // version needed
  // Each comparison advances the cursor, so the order must follow the header layout, and &&
  // evaluates left to right. When one comparison fails, the later reads are skipped and the
  // lengths below come from the wrong offset, but !agrees rejects the entry before they are used.
  const bool agrees = cursor.U16() == entry.flags && cursor.U16() == entry.method && cursor.U16() == entry.time &&
                      cursor.U16() == entry.date && cursor.U32() == entry.crc &&
                      cursor.U32() == entry.storedSize && cursor.U32() == entry.size;
  const std::uint16_t nameLength = cursor.U16();
  const std::uint16_t extraLength = cursor.U16();
  // Widening to std::size_t keeps the sum from wrapping when storedSize is near its 32-bit
  // maximum.
  if (!agrees || !cursor.Has(nameLength + extraLength + std::size_t{entry.storedSize})) return std::nullopt;
  const auto name = cursor.Take(nameLength);
  if (std::string(name.begin(), name.end()) != entry.name) return std::nullopt;
  cursor.Skip(extraLength);
  const auto stored = cursor.Take(entry.storedSize);
  std::optional<Bytes> content;
  // Stored content needs equal sizes. A method other than 0 or 8 leaves content empty, so the
  // check below rejects it.
  if (entry.method == 0 && entry.storedSize == entry.size) content = Bytes(stored.begin(), stored.end());
  if (entry.method == 8) content = Inflate(stored, entry.size);
  if (!content || crc32(0L, content->data(), static_cast<uInt>(content->size())) != entry.crc) return std::nullopt;
  return ZipFileRead{entry.name, entry.method, entry.date, entry.time, std::move(*content)};
}

}  // namespace

std::optional<std::vector<ZipFileRead>> ReadZipArchive(std::span<const std::uint8_t> archive) {
  if (archive.size() < kEndRecordSize) return std::nullopt;
  // With no archive comment expected, the end record must be the final 22 bytes and is not
  // searched for.
  const std::size_t endPosition = archive.size() - kEndRecordSize;  // the writer adds no comment
  ByteCursor end(archive, endPosition);
  if (end.U32() != 0x06054b50 || end.U16() != 0 || end.U16() != 0) return std::nullopt;
  const std::uint16_t entriesHere = end.U16();
  const std::uint16_t entries = end.U16();
  const std::uint32_t directorySize = end.U32();
  const std::uint32_t directoryOffset = end.U32();
  // The directory must end exactly where the end record starts. For the 22-byte empty archive,
  // offset 0 plus size 0 equals endPosition 0, and the loop below runs zero times.
  if (end.U16() != 0 || entriesHere != entries || std::size_t{directoryOffset} + directorySize != endPosition) {
    return std::nullopt;
  }
  std::vector<ZipFileRead> files;
  ByteCursor cursor(archive, directoryOffset);
  for (std::uint16_t i = 0; i < entries; ++i) {
    const std::optional<DirectoryEntry> entry = ReadCentralHeader(cursor);
    if (!entry) return std::nullopt;
    std::optional<ZipFileRead> file = ReadEntry(archive, *entry);
    if (!file) return std::nullopt;
    files.push_back(std::move(*file));
  }
  // Rejects a directory whose headers fill less than its declared size, which would leave stray
  // bytes before the end record.
  if (cursor.Position() != endPosition) return std::nullopt;
  return files;
}

}  // namespace corvane::testing
