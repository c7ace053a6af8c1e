#include <gtest/gtest.h>

#include "service/Json.h"

namespace corvane {
namespace {

TEST(QuoteJson, EscapesExactlyTheNamedBytes) {
  const struct {
    std::string input;
    std::string quoted;
  } cases[] = {
      {"", "\"\""},
      {"\b", "\"\\u0008\""},
      {"\f", "\"\\u000c\""},
      {std::string("\0\x1F", 2), "\"\\u0000\\u001f\""},
      {"\t\n\r", "\"\\t\\n\\r\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\Program Files\\Adobe", "\"C:\\\\Program Files\\\\Adobe\""},
      {"a/b", "\"a/b\""},
      {"\x7F\xC3\xA9\xFF", "\"\x7F\xC3\xA9\xFF\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteJson(c.input), c.quoted) << c.input;
}

TEST(QuoteJson, ReadsBackAsTheSameBytes) {
  std::string everyByte;
  for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  JsonValue value;
  ASSERT_TRUE(ParseJson(QuoteJson(everyByte), value));
  EXPECT_EQ(value.StringValue(), everyByte);
}

TEST(JsonPair, JoinsQuotedKeyAndValueWithoutBlanks) {
  EXPECT_EQ(JsonPair("path", "C:\\AI"), "\"path\":\"C:\\\\AI\"");
}

}  // namespace
}  // namespace corvane
