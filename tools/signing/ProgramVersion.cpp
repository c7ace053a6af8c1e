#include "tools/signing/ProgramVersion.h"

#include <cstddef>
#include <cstdint>

namespace corvane::signing {
namespace {

constexpr std::uint32_t kResourceDirectory = 2;  // index among the optional header's data directories
constexpr std::uint32_t kVersionResourceType = 16;
constexpr int kDirectoryLevels = 2;  // type and name; the language level holds the data entry

// Little-endian reads that fail, rather than read past the end, on short input.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

  bool Has(std::size_t offset, std::size_t length) const {
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }
  std::optional<std::uint32_t> Read(std::size_t offset, std::size_t width) const {
    if (!Has(offset, width)) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = width; i > 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes_[offset + i - 1]);
    return value;
  }
  std::optional<std::uint32_t> U16(std::size_t offset) const { return Read(offset, 2); }
  std::optional<std::uint32_t> U32(std::size_t offset) const { return Read(offset, 4); }
  std::string_view Slice(std::size_t offset, std::size_t length) const { return bytes_.substr(offset, length); }

 private:
  std::string_view bytes_;
};

// Where an address of the loaded image lies in the file: the section that holds it.
struct Sections {
  std::size_t table = 0;
  std::uint32_t count = 0;
};

std::optional<std::size_t> FileOffsetOf(const Bytes& file, const Sections& sections, std::uint32_t address) {
  for (std::uint32_t i = 0; i < sections.count; ++i) {
    const std::size_t entry = sections.table + i * 40u;
    const auto virtualSize = file.U32(entry + 8);
    const auto virtualAddress = file.U32(entry + 12);
    const auto rawSize = file.U32(entry + 16);
    const auto rawOffset = file.U32(entry + 20);
    if (!virtualSize || !virtualAddress || !rawSize || !rawOffset) return std::nullopt;
    const std::uint32_t size = *rawSize < *virtualSize ? *rawSize : *virtualSize;
    if (address >= *virtualAddress && address - *virtualAddress < size) {
      return static_cast<std::size_t>(*rawOffset) + (address - *virtualAddress);
    }
  }
  return std::nullopt;
}

// The first entry of a resource directory whose number is `id` (the first entry of
// any kind when empty): the offset, from the resource section's start, that it points
// to and whether that is a subdirectory.
struct DirectoryEntry {
  std::uint32_t target = 0;
  bool subdirectory = false;
};

std::optional<DirectoryEntry> FindEntry(const Bytes& file, std::size_t directory, std::optional<std::uint32_t> id) {
  const auto named = file.U16(directory + 12);
  const auto numbered = file.U16(directory + 14);
  if (!named || !numbered) return std::nullopt;
  for (std::uint32_t i = 0; i < *named + *numbered; ++i) {
    const std::size_t entry = directory + 16 + i * 8u;
    const auto name = file.U32(entry);
    const auto target = file.U32(entry + 4);
    if (!name || !target) return std::nullopt;
    const bool byNumber = i >= *named;
    if (id && (!byNumber || *name != *id)) continue;
    return DirectoryEntry{*target & 0x7FFFFFFFu, (*target & 0x80000000u) != 0};
  }
  return std::nullopt;
}

// The bytes of the first version resource: type 16, its first name, its first language.
std::optional<std::string_view> VersionResource(const Bytes& file) {
  const auto peOffset = file.U32(0x3C);
  if (!file.Has(0, 2) || file.Slice(0, 2) != "MZ" || !peOffset || !file.Has(*peOffset, 24) ||
      file.Slice(*peOffset, 4) != std::string_view("PE\0\0", 4)) {
    return std::nullopt;
  }
  const std::size_t coff = *peOffset + 4;
  const auto sectionCount = file.U16(coff + 2);
  const auto optionalSize = file.U16(coff + 16);
  const std::size_t optional = coff + 20;
  const auto magic = file.U16(optional);
  if (!sectionCount || !optionalSize || !magic || (*magic != 0x10B && *magic != 0x20B)) return std::nullopt;
  const std::size_t directories = optional + (*magic == 0x20B ? 112u : 96u);
  const auto directoryCount = file.U32(directories - 4);
  if (!directoryCount || *directoryCount <= kResourceDirectory ||
      directories + (kResourceDirectory + 1) * 8u > optional + *optionalSize) {
    return std::nullopt;
  }
  const auto resourceAddress = file.U32(directories + kResourceDirectory * 8u);
  const Sections sections{optional + *optionalSize, *sectionCount};
  if (!resourceAddress || *resourceAddress == 0) return std::nullopt;
  const auto root = FileOffsetOf(file, sections, *resourceAddress);
  if (!root) return std::nullopt;

  std::size_t directory = *root;
  std::optional<std::uint32_t> wanted = kVersionResourceType;
  for (int level = 0; level < kDirectoryLevels; ++level) {
    const auto entry = FindEntry(file, directory, wanted);
    if (!entry || !entry->subdirectory) return std::nullopt;
    directory = *root + entry->target;
    wanted.reset();
  }
  // The language level points at a data entry: its address and size in the image.
  const auto leaf = FindEntry(file, directory, std::nullopt);
  if (!leaf || leaf->subdirectory) return std::nullopt;
  const std::size_t dataEntry = *root + leaf->target;
  const auto dataAddress = file.U32(dataEntry);
  const auto dataSize = file.U32(dataEntry + 4);
  if (!dataAddress || !dataSize) return std::nullopt;
  const auto data = FileOffsetOf(file, sections, *dataAddress);
  if (!data || !file.Has(*data, *dataSize)) return std::nullopt;
  return file.Slice(*data, *dataSize);
}

std::string Utf16Key(std::string_view ascii) {
  std::string key;
  for (const char c : ascii) {
    key += c;
    key += '\0';
  }
  key.append(2, '\0');
  return key;
}

// A version block's "String" entry is: its length, its value's length in UTF-16
// units, its type (1 for text), the key with its NUL, padding to four bytes, then the
// value with its NUL.
std::optional<std::string> StringValue(std::string_view block, std::string_view name) {
  const Bytes bytes(block);
  const std::string key = Utf16Key(name);
  for (std::size_t at = block.find(key); at != std::string_view::npos; at = block.find(key, at + 2)) {
    if (at < 6 || (at - 6) % 4 != 0) continue;
    const std::size_t start = at - 6;
    const auto length = bytes.U16(start);
    const auto valueUnits = bytes.U16(start + 2);
    const auto type = bytes.U16(start + 4);
    if (!length || !valueUnits || !type || *type != 1 || *valueUnits < 2) continue;
    const std::size_t value = start + ((6 + key.size() + 3) & ~std::size_t{3});
    const std::size_t valueBytes = (*valueUnits - 1) * 2u;  // without the NUL
    if (!bytes.Has(value, valueBytes) || value + valueBytes > start + *length) continue;
    std::string text;
    for (std::size_t i = 0; i < valueBytes; i += 2) {
      const auto unit = bytes.U16(value + i);
      if (!unit || *unit == 0 || *unit >= 0x80) return std::nullopt;
      text += static_cast<char>(*unit);
    }
    return text;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadProductVersion(std::string_view program) {
  return ReadVersionText(program, "ProductVersion");
}

std::optional<std::string> ReadVersionText(std::string_view program, std::string_view name) {
  const Bytes file(program);
  const std::optional<std::string_view> block = VersionResource(file);
  if (!block) return std::nullopt;
  return StringValue(*block, name);
}

}  // namespace corvane::signing
