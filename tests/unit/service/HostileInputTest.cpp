// Readers given hostile input: mutated and random texts never crash, never recurse
// past the nesting limit, and every failure leaves the defined failure value.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "service/Encodings.h"
#include "service/Json.h"
#include "service/SignedDocument.h"
#include "service/Version.h"
#include "tests/unit/TestFiles.h"

namespace corvane {
namespace {

// Random byte edits of a seed text: replace, insert, delete, duplicate a slice.
std::string Mutate(std::string text, std::mt19937& random) {
  std::uniform_int_distribution<int> byte(0, 255);
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int i = 0; i < edits; ++i) {
    const std::size_t at = text.empty() ? 0 : random() % text.size();
    switch (random() % 4) {
      case 0:
        if (!text.empty()) text[at] = static_cast<char>(byte(random));
        break;
      case 1:
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(byte(random)));
        break;
      case 2:
        if (!text.empty()) text.erase(at, 1 + random() % 8);
        break;
      default:
        text.insert(at, text.substr(at, random() % 16));
    }
  }
  return text;
}

void ExpectReadersSurvive(const std::string& text) {
  JsonValue value = JsonValue::Number(1);
  if (!ParseJson(text, value)) {
    EXPECT_TRUE(value.IsNull());
  }
  Bytes bytes{9};
  if (!Base64UrlDecode(text, bytes)) {
    EXPECT_TRUE(bytes.empty());
  }
  std::vector<std::uint32_t> core;
  std::int32_t beta = 0;
  if (ParseVersion(text, core, beta)) {
    EXPECT_GE(core.size(), 1u);
    EXPECT_LE(core.size(), 4u);
  }
  JsonValue payload;
  const TrustedKeys keys = {MakeTrustedKey("r1", "mj3FY3fpLC7hWbHg5lCWwa95Xo1RcBgKdAeTJeyeJl0")};
  EXPECT_NE(OpenSignedDocument(text, keys, "tovalin.release", payload), SignatureCheck::Accept);
}

TEST(HostileInput, MutatedJsonAndRandomBytesNeverCrashTheReaders) {
  const std::string seeds[] = {
      testing::ReadTestFile(testing::TestDataPath("conformance/json/y_object_basic.json")),
      R"({"v":1,"typ":"tovalin.release","kid":"r1","files":[{"name":"a.zip","size":3}]})",
      "eyJ2IjoxLCJ0eXAiOiJ0b3ZhbGluLnJlbGVhc2UiLCJraWQiOiJyMSJ9.AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
      "1.2.3-beta.4",
  };
  std::mt19937 random(20261212);
  for (int round = 0; round < 4000; ++round) {
    const std::string& seed = seeds[static_cast<std::size_t>(round) % std::size(seeds)];
    ExpectReadersSurvive(Mutate(seed, random));
  }
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 500; ++round) {
    std::string noise(random() % 200, '\0');
    for (char& c : noise) c = static_cast<char>(byte(random));
    ExpectReadersSurvive(noise);
  }
}

TEST(HostileInput, DeepNestingIsRefusedWithoutDeepRecursion) {
  // Far past the limit, in every container shape: refused, and the stack stays small.
  for (const char* open : {"[", "{\"a\":", "[{\"a\":"}) {
    std::string text;
    while (text.size() < kJsonMaxTextBytes - 16) text += open;
    JsonValue value;
    EXPECT_FALSE(ParseJson(text, value)) << open;
  }
}

}  // namespace
}  // namespace corvane
