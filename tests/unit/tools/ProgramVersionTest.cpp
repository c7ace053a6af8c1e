// Reading the version a program states from its bytes: the version resource of a
// small PE file made in memory, damaged in the ways a reader must survive.
#include "tools/signing/ProgramVersion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TinyProgram.h"

namespace corvane {
namespace {

using signing::ReadProductVersion;
using testing::TinyProgram;
using testing::TinyProgramShape;

TEST(ProgramVersion, ReadsTheVersionResourcesProductVersion) {
  const struct {
    const char* what;
    std::u16string stated;
    TinyProgramShape shape;
    std::optional<std::string> expected;
  } cases[] = {
      {"plain", u"1.0.4", {}, "1.0.4"},
      {"pre-release", u"1.0.4-beta.1", {}, "1.0.4-beta.1"},
      {"the same text elsewhere in the file is not the resource", u"1.0.4", {16, true, u"9.9.9", {}}, "1.0.4"},
      {"no version resource", u"1.0.4", {24, true, u"", {}}, std::nullopt},
      {"no resource tree", u"1.0.4", {16, false, u"", {}}, std::nullopt},
      {"empty text", u"", {}, std::nullopt},
      {"text beyond ASCII", u"1.0.\u00e9", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadProductVersion(TinyProgram(c.stated, c.shape)), c.expected) << c.what;
  }
}

TEST(ProgramVersion, ReadsOtherTextsOfTheResourceByName) {
  TinyProgramShape shape;
  shape.moreTexts = {{u"ServiceAddress", u"https://releases.example.com"}, {u"DownloadHost", u""}};
  const std::string program = TinyProgram(u"1.0.4", shape);
  EXPECT_EQ(signing::ReadVersionText(program, "ServiceAddress"), "https://releases.example.com");
  EXPECT_EQ(signing::ReadVersionText(program, "DownloadHost"), std::nullopt);  // empty
  EXPECT_EQ(signing::ReadVersionText(program, "Service"), std::nullopt);       // a name is matched whole
  EXPECT_EQ(signing::ReadVersionText(program, "FileDescription"), "Tovalin Manager");
  EXPECT_EQ(signing::ReadVersionText(program, "Comments"), std::nullopt);
}

TEST(ProgramVersion, NoFileCutShortOrNotAProgramGivesAWrongVersion) {
  const std::string program = TinyProgram(u"1.0.4");
  ASSERT_EQ(ReadProductVersion(program), "1.0.4");
  for (std::size_t length = 0; length < program.size(); ++length) {
    const std::optional<std::string> read = ReadProductVersion(std::string_view(program).substr(0, length));
    if (read) {
      EXPECT_EQ(*read, "1.0.4") << "cut at " << length;
    }
  }
  EXPECT_EQ(ReadProductVersion("ZM" + program.substr(2)), std::nullopt);
  std::string notPe = program;
  notPe[0x40] = 'N';
  EXPECT_EQ(ReadProductVersion(notPe), std::nullopt);
}

}  // namespace
}  // namespace corvane
