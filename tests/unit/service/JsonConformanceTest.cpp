// The JSONTestSuite parsing files: the reader must give the recorded answer for each.
#include <gtest/gtest.h>

#include <sstream>

#include "service/Json.h"
#include "tests/unit/TestFiles.h"

namespace corvane {
namespace {

TEST(JsonConformance, EveryFileGetsTheRecordedAnswer) {
  bool ok = false;
  const std::string expected = testing::ReadTestFile(testing::TestDataPath("conformance/json/EXPECTED.tsv"), &ok);
  ASSERT_TRUE(ok);
  std::istringstream lines(expected);
  std::string line;
  int checked = 0;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string name = line.substr(0, tab);
    const std::string answer = line.substr(tab + 1);
    ASSERT_TRUE(answer == "accept" || answer == "reject") << line;
    bool readable = false;
    const std::string text = testing::ReadTestFile(testing::TestDataPath("conformance/json/" + name), &readable);
    ASSERT_TRUE(readable) << name;
    JsonValue value;
    EXPECT_EQ(ParseJson(text, value), answer == "accept") << name;
    if (answer == "reject") {
      EXPECT_TRUE(value.IsNull()) << name;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 318);
}

}  // namespace
}  // namespace corvane
