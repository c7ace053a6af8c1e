// A small 64-bit PE file made in memory: one section holding a resource tree with one
// version resource whose "ProductVersion" text (and any others) is given, laid out as the resource
// compiler does. Enough for readers of the version resource; it does not run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::testing {

struct TinyProgramShape {
  std::uint32_t resourceType = 16;        // 16: a version resource
  bool resourceDirectory = true;          // the optional header names the resource tree
  std::u16string decoyInCode;             // a "ProductVersion" text placed before the resources
  std::vector<std::pair<std::u16string, std::u16string>> moreTexts;  // (name, text) after "ProductVersion"
};

std::string TinyProgram(std::u16string_view productVersion, const TinyProgramShape& shape = {});

}  // namespace corvane::testing
