/*
 * Checks the path text helpers: strict UTF-8 validation, trimming and joining with either
 * separator, splitting a path into folder and file, telling fully qualified paths from relative
 * ones, and the UTF-8 to wide round trip.
 */
#include <gtest/gtest.h>

#include <string>

#include "illustrator/PathText.h"

namespace corvane {
namespace {

// Strict means overlong forms, surrogates, values above U+10FFFF, truncated sequences and stray
// continuation bytes are all refused; empty text is valid.
TEST(IsStrictUtf8, Table) {
  const struct {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"D:\\Extra", true},
      {"D:\\Caf\xc3\xa9", true},
      {"\xe2\x82\xac \xf0\x9f\x98\x80", true},  // three and four bytes
      {"D:\\Caf\xe9", false},                   // Latin-1
      {"\xc3", false},                          // cut off at the end
      {"\x80", false},                          // stray continuation byte
      {"\xc0\xaf", false},                      // overlong "/"
      {"\xed\xa0\x80", false},                  // a surrogate
      {"\xf4\x90\x80\x80", false},              // above U+10FFFF
      {"", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsStrictUtf8(c.bytes), c.valid) << c.bytes;
  }
}

TEST(PathText, SeparatorsAndParts) {
  EXPECT_EQ(TrimTrailingSeparators(L"C:\\Apps\\AI\\/"), L"C:\\Apps\\AI");
  // A drive root keeps its one separator, of whichever kind, so trimming never turns it into the
  // drive-relative "C:".
  EXPECT_EQ(TrimTrailingSeparators(L"C:\\"), L"C:\\");
  EXPECT_EQ(TrimTrailingSeparators(L"C:/\\"), L"C:/");
  EXPECT_EQ(JoinPath(L"C:\\Apps", L"AI"), L"C:\\Apps\\AI");
  // A base that already ends in a separator gets no second one.
  EXPECT_EQ(JoinPath(L"D:\\", L"AI"), L"D:\\AI");
  EXPECT_EQ(FolderOf(L"C:\\Apps\\Tovalin.aip"), L"C:\\Apps");
  EXPECT_EQ(FileNameOf(L"C:\\Apps\\Tovalin.aip"), L"Tovalin.aip");
  // With no separator, the folder is empty and the whole text is the file name.
  EXPECT_EQ(FolderOf(L"Tovalin.aip"), L"");
  EXPECT_EQ(FileNameOf(L"Tovalin.aip"), L"Tovalin.aip");
  for (const wchar_t* full : {L"C:\\Extra", L"c:/Extra", L"\\\\server\\share"}) EXPECT_TRUE(IsFullyQualified(full));
  // Drive-relative, rooted-without-drive, empty and non-letter drive forms all count as relative.
  for (const wchar_t* relative : {L"Extra", L"C:Extra", L"\\Extra", L"", L"1:\\Extra"}) {
    EXPECT_FALSE(IsFullyQualified(relative));
  }
}

TEST(PathText, Utf8RoundTrip) {
  const std::string text = "C:\\\xc3\x84pps\\\xf0\x9f\x98\x80";
  // Includes a two-byte and a four-byte sequence, so both survive conversion unchanged.
  EXPECT_EQ(PathToUtf8(Utf8ToPath(text)), text);
}

}  // namespace
}  // namespace corvane
