/*
 * Checks the zip writer by reading its archives back through ReadZipArchive. Entries must keep
 * their order, names, content and a fixed timestamp. Compressible text must be deflated and
 * incompressible bytes stored. Equal input must give equal bytes, and unsafe or duplicate names
 * must make the writer refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZipReading.h"
#include "tools/signing/ZipWriter.h"

namespace corvane {
namespace {

using signing::MakeZipArchive;
using signing::ZipEntry;
using testing::ReadZipArchive;

// In the DOS date layout, with 1980 as year zero, month 1 shifted left by 5 plus day 1 gives 33.
constexpr std::uint16_t kDos19800101 = 0x21;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The fixed seed gives the same bytes on every run. Taking the top byte of each step makes them
// hard to compress, so the writer stores them.
Bytes Noise(std::size_t count) {
  Bytes bytes(count);
  std::uint32_t state = 12345;
  for (auto& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  return bytes;
}

TEST(ZipWriter, EntriesReadBackInOrderWithTheirContent) {
  std::string repetitive;
  for (int i = 0; i < 200; ++i) repetitive += "the same line again\n";
  const std::vector<ZipEntry> entries = {
      {"Tovalin.aip", BytesOf(repetitive)},
      {"noise.bin", Noise(3000)},
      {"empty", {}},
      {"sub/deeper/Tovalin.aip", BytesOf("x")},
      {"\xC3\x9C" "bersicht.txt", BytesOf("utf-8 name")},
  };
  const std::optional<Bytes> archive = MakeZipArchive(entries);
  ASSERT_TRUE(archive.has_value());
  const auto files = ReadZipArchive(*archive);
  ASSERT_TRUE(files.has_value());
  ASSERT_EQ(files->size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ((*files)[i].name, entries[i].name);
    EXPECT_EQ((*files)[i].content, entries[i].content) << entries[i].name;
    EXPECT_EQ((*files)[i].dosDate, kDos19800101) << "a fixed time keeps rebuilt archives identical";
    EXPECT_EQ((*files)[i].dosTime, 0);
  }
  EXPECT_EQ((*files)[0].method, 8) << "text that shrinks is deflated";
  EXPECT_EQ((*files)[1].method, 0) << "bytes that would grow are stored";
  EXPECT_EQ((*files)[2].method, 0);
  // The text is 200 lines of 20 bytes, 4000 in all, and the archive also holds 3000 stored noise
  // bytes, so it is only smaller if the text deflated to well under 1000 bytes.
  EXPECT_LT(archive->size(), repetitive.size());
}

TEST(ZipWriter, SameEntriesGiveTheSameBytes) {
  const std::vector<ZipEntry> entries = {{"a", BytesOf("alpha alpha alpha alpha")}, {"b", Noise(100)}};
  EXPECT_EQ(MakeZipArchive(entries), MakeZipArchive(entries));
}

TEST(ZipWriter, AnArchiveWithoutEntriesIsOnlyTheEndRecord) {
  const std::optional<Bytes> archive = MakeZipArchive({});
  ASSERT_TRUE(archive.has_value());
  // With no entries, only the 22-byte end record remains.
  EXPECT_EQ(archive->size(), 22u);
  const auto files = ReadZipArchive(*archive);
  ASSERT_TRUE(files.has_value());
  EXPECT_TRUE(files->empty());
}

TEST(ZipWriter, RefusesNamesThatCouldLeaveTheDestinationOrAreAmbiguous) {
  // Each name is empty or absolute, ends in a slash, has an empty, "." or ".." segment, uses a
  // backslash, or holds a control byte. The NUL case is built with an explicit length because a
  // literal would stop at the NUL.
  const std::string refused[] = {
      "",      "/Tovalin.aip", "Tovalin.aip/", "a//b", "..", "../Tovalin.aip", "sub/../../x",
      ".",     "sub/./x",      "a\\b",         std::string("a\0b", 3), "tab\tname", "del\x7F",
  };
  for (const std::string& name : refused) {
    EXPECT_FALSE(signing::IsUsableZipEntryName(name)) << name;
    EXPECT_FALSE(MakeZipArchive(std::vector<ZipEntry>{{name, BytesOf("x")}}).has_value()) << name;
  }
  // Dots are refused only as whole segments, so ".hidden" and "a..b" pass.
  for (const char* name : {".hidden", "a..b", "sub/Tovalin.aip", "with blank.aip"}) {
    EXPECT_TRUE(signing::IsUsableZipEntryName(name)) << name;
  }
  EXPECT_FALSE(MakeZipArchive(std::vector<ZipEntry>{{"same", BytesOf("1")}, {"same", BytesOf("2")}}).has_value())
      << "two entries of one name unpack to one file";
}

}  // namespace
}  // namespace corvane
