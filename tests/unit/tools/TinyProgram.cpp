/*
 * Builds in memory a minimal 64-bit PE image whose single .rsrc section holds a resource tree of
 * three one-entry directories. The tree leads to a block of String entries, FileDescription and
 * ProductVersion first. TinyProgram lays out the headers and section table, and ResourceSection
 * builds the section. Both write little-endian fields through Put, which grows the buffer as
 * needed. TinyProgramShape varies the resource type, extra strings, whether the data directory
 * points at the section, and a decoy ProductVersion at 0x100 that the tree never reaches.
 */
#include "TinyProgram.h"

namespace corvane::testing {
namespace {

constexpr std::uint32_t kFileAlignment = 0x200;
constexpr std::uint32_t kSectionAddress = 0x1000;

// Writes the low `width` bytes, least significant first, zero-extending the string when the field
// lies past its end.
void Put(std::string& bytes, std::size_t offset, std::uint32_t value, int width) {
  if (bytes.size() < offset + static_cast<std::size_t>(width)) bytes.resize(offset + static_cast<std::size_t>(width));
  for (int i = 0; i < width; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Two bytes per UTF-16 code unit, then a zero unit.
void PutText(std::string& bytes, std::size_t offset, std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) Put(bytes, offset + 2 * i, text[i], 2);
  Put(bytes, offset + 2 * text.size(), 0, 2);
}

void AlignTo(std::string& bytes, std::size_t alignment) {
  // Rounds up: size 30 with alignment 4 becomes 32; an aligned size is unchanged.
  bytes.resize((bytes.size() + alignment - 1) / alignment * alignment, '\0');
}

// A "String" entry of a version block: length, value length in units, type 1, key,
// padding to four bytes, value.
std::string StringEntry(std::u16string_view key, std::u16string_view value) {
  std::string entry;
  // The key follows the three 16-bit header fields, which are filled last, once the entry length
  // is known.
  PutText(entry, 6, key);
  AlignTo(entry, 4);
  const std::size_t valueAt = entry.size();
  PutText(entry, valueAt, value);
  Put(entry, 0, static_cast<std::uint32_t>(entry.size()), 2);
  // Counts code units including the terminator: "Tovalin Manager" gives 16.
  Put(entry, 2, static_cast<std::uint32_t>(value.size() + 1), 2);
  Put(entry, 4, 1, 2);
  AlignTo(entry, 4);
  return entry;
}

// One directory with a single numbered entry pointing at `target`.
void Directory(std::string& section, std::size_t at, std::uint32_t id, std::uint32_t target) {
  // A directory is 16 header bytes plus one 8-byte entry, 0x18 in all, which is the spacing
  // ResourceSection uses.
  Put(section, at + 14, 1, 2);  // one numbered entry, no named ones
  Put(section, at + 16, id, 4);
  Put(section, at + 20, target, 4);
}

std::string ResourceSection(std::u16string_view productVersion, const TinyProgramShape& shape) {
  std::string section;
  const std::size_t codeDecoy = 0x100;
  // The high bit marks a target that is another directory; the last level's 0x48 has it clear and
  // points at the data entry.
  Directory(section, 0x00, shape.resourceType, 0x80000000u | 0x18);
  Directory(section, 0x18, 1, 0x80000000u | 0x30);
  Directory(section, 0x30, 0x409, 0x48);
  std::string block = StringEntry(u"FileDescription", u"Tovalin Manager");
  block += StringEntry(u"ProductVersion", productVersion);
  for (const auto& [name, text] : shape.moreTexts) block += StringEntry(name, text);
  const std::size_t blockAt = codeDecoy + 0x100;
  // The data entry holds the block's image-relative address: its section offset plus
  // kSectionAddress.
  Put(section, 0x48, kSectionAddress + static_cast<std::uint32_t>(blockAt), 4);
  Put(section, 0x4C, static_cast<std::uint32_t>(block.size()), 4);
  if (!shape.decoyInCode.empty()) {
    const std::string decoy = StringEntry(u"ProductVersion", shape.decoyInCode);
    // The decoy fills from 0x100 toward the block at 0x200 and is never reached from the tree.
    section.resize(codeDecoy);
    section += decoy;
  }
  section.resize(blockAt);
  section += block;
  AlignTo(section, kFileAlignment);
  return section;
}

}  // namespace

std::string TinyProgram(std::u16string_view productVersion, const TinyProgramShape& shape) {
  std::string file = "MZ";
  Put(file, 0x3C, 0x40, 4);
  file.replace(0x40, 4, std::string("PE\0\0", 4));
  const std::size_t coff = 0x44;
  const std::size_t optional = coff + 20;
  // A fixed part plus 16 data directories of 8 bytes; optional+108 records that count.
  const std::uint32_t optionalSize = 112 + 16 * 8;
  Put(file, coff, 0x8664, 2);
  Put(file, coff + 2, 1, 2);  // one section
  Put(file, coff + 16, optionalSize, 2);
  Put(file, optional, 0x20B, 2);  // PE32+
  Put(file, optional + 108, 16, 4);
  const std::string section = ResourceSection(productVersion, shape);
  // Data directory 2 is the resource one; when resourceDirectory is false it stays zero, though
  // the section is still present.
  if (shape.resourceDirectory) {
    Put(file, optional + 112 + 2 * 8, kSectionAddress, 4);
    Put(file, optional + 112 + 2 * 8 + 4, static_cast<std::uint32_t>(section.size()), 4);
  }
  const std::size_t table = optional + optionalSize;
  file.resize(table + 40);
  file.replace(table, 5, ".rsrc");
  Put(file, table + 8, static_cast<std::uint32_t>(section.size()), 4);
  Put(file, table + 12, kSectionAddress, 4);
  Put(file, table + 16, static_cast<std::uint32_t>(section.size()), 4);
  Put(file, table + 20, kFileAlignment, 4);
  // Headers are padded to one file alignment, so the section's raw data starts at 0x200, as the
  // table says.
  file.resize(kFileAlignment, '\0');
  file += section;
  return file;
}

}  // namespace corvane::testing
