// Reading the plug-in file's digest out of a release archive in memory.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "releases/ZipPluginEntry.h"
#include "service/Encodings.h"
#include "service/Sha256.h"
#include "tools/signing/ZipWriter.h"

namespace corvane {
namespace {

using signing::ZipEntry;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A failed archive build yields empty text, which the damaged-archive test shows reads as no
// plug-in file.
std::string ZipOf(const std::vector<ZipEntry>& entries) {
  const std::optional<Bytes> archive = signing::MakeZipArchive(entries);
  return archive ? std::string(archive->begin(), archive->end()) : std::string();
}

std::string DigestOf(const std::string& bytes) { return HexLower(Sha256(AsBytes(bytes))); }

// The two contents take both of the writer's paths, so reading is tested on stored and on deflated
// entries.
const std::string kShort = "short, stored";
const std::string kLong(100000, 'a');  // deflated

TEST(PluginEntrySha256, TheOneTopLevelPlugInFile) {
  const struct {
    const char* what;
    std::vector<ZipEntry> entries;
    std::string digest;  // empty: none
  } cases[] = {
      {"stored", {{"Tovalin.aip", BytesOf(kShort)}}, DigestOf(kShort)},
      {"deflated", {{"Tovalin.aip", BytesOf(kLong)}}, DigestOf(kLong)},
      {"among other files", {{"readme.txt", BytesOf("x")}, {"sub/Tovalin.aip", BytesOf("y")}, {"Tovalin.aip", BytesOf(kLong)}},
       DigestOf(kLong)},
      {"the older name", {{"Corvane.aip", BytesOf(kShort)}}, DigestOf(kShort)},
      {"an empty file", {{"Tovalin.aip", {}}}, DigestOf("")},
      {"none", {{"readme.txt", BytesOf(kShort)}}, ""},
      {"only in a subfolder", {{"sub/Tovalin.aip", BytesOf(kShort)}}, ""},
      {"two", {{"Tovalin.aip", BytesOf(kShort)}, {"Corvane.aip", BytesOf(kShort)}}, ""},
      {"a name that is not a plug-in's", {{"Tovalin.aip.txt", BytesOf(kShort)}}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PluginEntrySha256(ZipOf(c.entries)), c.digest) << c.what;
}

// Bytes that do not add up are never read as the plug-in file.
TEST(PluginEntrySha256, DamagedArchivesGiveNone) {
  const std::string stored = ZipOf({{"Tovalin.aip", BytesOf(kShort)}});
  const std::string deflated = ZipOf({{"Tovalin.aip", BytesOf(kLong)}});
  // A ZIP local header has 30 fixed bytes before the name, so this is where the first entry's
  // content starts.
  const std::size_t data = 30 + std::string("Tovalin.aip").size();  // behind the first local header
  auto flipped = [](std::string bytes, std::size_t at) {
    // XOR with 0x40 always changes the byte, so each flipped archive differs from the good one in
    // exactly one byte.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
    return bytes;
  };
  // Byte 30 is the first byte of the local name; size minus 6 falls in the end record's directory
  // offset, since its comment is empty.
  const struct {
    const char* what;
    std::string archive;
  } cases[] = {
      {"empty", ""},
      {"not a zip", "plain text that is long enough to hold an end record"},
      {"a stored byte changed (CRC)", flipped(stored, data)},
      {"a deflated byte changed", flipped(deflated, data + 2)},
      {"cut short", deflated.substr(0, deflated.size() - 30)},
      {"the end record's directory offset changed", flipped(stored, stored.size() - 6)},
      {"the local name differs from the directory's", flipped(stored, 30)},
      {"bytes behind the end record", stored + "x"},
  };
  // Each archive must give no digest at all rather than one computed over damaged or partial
  // bytes.
  for (const auto& c : cases) EXPECT_EQ(PluginEntrySha256(c.archive), "") << c.what;
}

}  // namespace
}  // namespace corvane
