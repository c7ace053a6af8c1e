#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "service/Encodings.h"
#include "service/Sha256.h"
#include "service/Sha256Stream.h"
#include "tests/unit/TestFiles.h"
#include "tests/unit/service/HexBytes.h"

namespace corvane {
namespace {

// Runs every "Len / Msg / MD" entry of a NIST byte-oriented response file.
int CheckNistFile(const std::string& name) {
  bool ok = false;
  const std::string text = testing::ReadTestFile(testing::TestDataPath("conformance/sha256/" + name), &ok);
  EXPECT_TRUE(ok) << name;
  std::istringstream lines(text);
  std::string line;
  long bits = -1;
  std::vector<std::uint8_t> message;
  int checked = 0;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("Len = ", 0) == 0) bits = std::stol(line.substr(6));
    if (line.rfind("Msg = ", 0) == 0) {
      message = testing::FromHex(line.substr(6));
      message.resize(static_cast<std::size_t>(bits / 8));  // Len 0 comes with Msg 00
    }
    if (line.rfind("MD = ", 0) == 0) {
      EXPECT_EQ(HexLower(Sha256(message)), line.substr(5)) << name << " Len = " << bits;
      ++checked;
    }
  }
  return checked;
}

TEST(Sha256, NistShortMessages) { EXPECT_EQ(CheckNistFile("SHA256ShortMsg.rsp"), 65); }
TEST(Sha256, NistLongMessages) { EXPECT_EQ(CheckNistFile("SHA256LongMsg.rsp"), 64); }

TEST(Sha256, Abc) {
  EXPECT_EQ(HexLower(Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(DownloadedFileCheck, SizeAndDigestMustBothMatch) {
  const std::string digest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  const std::string upper = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
  const struct {
    const char* content;
    std::int64_t size;
    std::string digest;
    bool accepted;
  } cases[] = {
      {"abc", 3, digest, true},
      {"abc", -1, digest, true},  // no size given
      {"abc", 4, digest, false},
      {"abd", 3, digest, false},
      {"abc", 3, upper, false},  // the manifest's digits are lower case; compared exactly
      {"abc", 3, "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesSizeAndDigest(AsBytes(c.content), c.size, c.digest), c.accepted) << c.content << " " << c.size;
  }
}

// A file is hashed chunk by chunk: however the bytes are cut, the digest is that of the
// whole, also where a piece ends inside or at the edge of a 64-byte block.
TEST(Sha256Stream, PiecesGiveTheDigestOfTheWhole) {
  std::vector<std::uint8_t> message(1000);
  for (std::size_t index = 0; index < message.size(); ++index) {
    message[index] = static_cast<std::uint8_t>(index * 131 + 7);
  }
  const std::string whole = HexLower(Sha256(message));
  for (const std::size_t piece : {std::size_t{1}, std::size_t{55}, std::size_t{63}, std::size_t{64}, std::size_t{65},
                                  std::size_t{999}, std::size_t{1000}, std::size_t{4096}}) {
    Sha256Stream stream;
    for (std::size_t done = 0; done < message.size(); done += piece) {
      stream.Add(std::span<const std::uint8_t>(message).subspan(done, std::min(piece, message.size() - done)));
    }
    const std::optional<Sha256Digest> digest = stream.Finish();
    ASSERT_TRUE(digest.has_value()) << piece;
    EXPECT_EQ(HexLower(*digest), whole) << "pieces of " << piece;
  }
}

TEST(Sha256Stream, NothingAddedAndAFinishedStream) {
  Sha256Stream stream;
  const std::optional<Sha256Digest> empty = stream.Finish();
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(HexLower(*empty), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  stream.Add(AsBytes("abc"));
  EXPECT_FALSE(stream.Finish().has_value()) << "a finished stream gives no second digest";
}

}  // namespace
}  // namespace corvane
