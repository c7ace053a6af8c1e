// Every English text that the program hands to the catalogue must be one of its keys;
// otherwise the text would show in English whatever language is chosen. This test
// reads the program's sources and checks each string literal passed to a translating
// call.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/CatalogueTables.h"

namespace corvane {
namespace {

// Functions whose first argument is looked up in the catalogue. A helper that passes
// its own argument on to Translate belongs here too, so that its callers' literals
// are checked.
const std::set<std::string, std::less<>> kTranslatingCalls = {"Translate", "LookUpText"};

// Folders of the program's own code; the catalogue tables themselves are not calls.
constexpr const char* kSourceFolders[] = {"app", "controller", "illustrator", "installer",
                                          "releases",  "i18n",  "ui",  "support"};
constexpr const char* kExcludedFolder = "i18n/catalogue";

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// A small C++ lexer: enough to skip comments, character literals and digit
// separators, and to read ordinary and raw string literals.
class SourceReader {
 public:
  explicit SourceReader(std::string_view text) : text_(text) {}

  // The texts of all string literals in the first argument of each translating call.
  std::vector<std::string> TranslatedLiterals() {
    std::vector<std::string> found;
    while (at_ < text_.size()) {
      if (SkipCommentOrSpace()) continue;
      const char c = text_[at_];
      if (c == '"') {
        static_cast<void>(ReadString());
      } else if (c == '\'') {
        SkipCharLiteral();
      } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
        while (at_ < text_.size() && (IsIdentifierChar(text_[at_]) || text_[at_] == '.' || text_[at_] == '\'')) ++at_;
      } else if (IsIdentifierChar(c)) {
        const std::string_view word = ReadIdentifier();
        if (at_ < text_.size() && text_[at_] == '"' && IsStringPrefix(word)) {
          static_cast<void>(ReadString(word.back() == 'R'));
        } else if (kTranslatingCalls.count(word) != 0) {
          ReadFirstArgument(found);
        }
      } else {
        ++at_;
      }
    }
    return found;
  }

 private:
  static bool IsStringPrefix(std::string_view word) {
    for (const std::string_view prefix : {"R", "L", "u", "U", "u8", "LR", "uR", "UR", "u8R"}) {
      if (word == prefix) return true;
    }
    return false;
  }

  bool SkipCommentOrSpace() {
    if (std::isspace(static_cast<unsigned char>(text_[at_])) != 0) {
      ++at_;
      return true;
    }
    if (text_.substr(at_, 2) == "//") {
      const std::size_t end = text_.find('\n', at_);
      at_ = end == std::string_view::npos ? text_.size() : end;
      return true;
    }
    if (text_.substr(at_, 2) == "/*") {
      const std::size_t end = text_.find("*/", at_ + 2);
      at_ = end == std::string_view::npos ? text_.size() : end + 2;
      return true;
    }
    return false;
  }

  void SkipSpace() {
    while (at_ < text_.size() && SkipCommentOrSpace()) {
    }
  }

  std::string_view ReadIdentifier() {
    const std::size_t start = at_;
    while (at_ < text_.size() && IsIdentifierChar(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }

  void SkipCharLiteral() {
    ++at_;
    while (at_ < text_.size() && text_[at_] != '\'') at_ += text_[at_] == '\\' ? 2 : 1;
    ++at_;
  }

  // At the opening quote; returns the text with escapes resolved.
  std::string ReadString(bool raw = false) {
    ++at_;
    std::string text;
    if (raw) {
      const std::size_t open = text_.find('(', at_);
      if (open == std::string_view::npos) return text;
      const std::string close = ")" + std::string(text_.substr(at_, open - at_)) + "\"";
      const std::size_t end = text_.find(close, open + 1);
      const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
      text = text_.substr(open + 1, stop - open - 1);
      at_ = std::min(text_.size(), stop + close.size());
      return text;
    }
    while (at_ < text_.size() && text_[at_] != '"' && text_[at_] != '\n') {
      if (text_[at_] != '\\' || at_ + 1 >= text_.size()) {
        text += text_[at_++];
        continue;
      }
      const char escape = text_[at_ + 1];
      at_ += 2;
      switch (escape) {
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        case 'r': text += '\r'; break;
        case 'a': text += '\a'; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'v': text += '\v'; break;
        case 'x': {
          unsigned value = 0;
          while (at_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[at_])) != 0) {
            value = value * 16 + static_cast<unsigned>(std::stoi(std::string(1, text_[at_++]), nullptr, 16));
          }
          text += static_cast<char>(value);
          break;
        }
        default:
          if (escape >= '0' && escape <= '7') {
            unsigned value = static_cast<unsigned>(escape - '0');
            for (int digits = 1; digits < 3 && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '7'; ++digits) {
              value = value * 8 + static_cast<unsigned>(text_[at_++] - '0');
            }
            text += static_cast<char>(value);
          } else {
            text += escape;  // \" \' \\ \?
          }
      }
    }
    ++at_;
    return text;
  }

  // After the name of a translating call: collects the literals of its first argument
  // (up to the first ',' or ')' outside brackets), joining adjacent literals.
  void ReadFirstArgument(std::vector<std::string>& found) {
    SkipSpace();
    if (at_ >= text_.size() || text_[at_] != '(') return;
    ++at_;
    int depth = 0;
    bool previousWasLiteral = false;
    while (at_ < text_.size()) {
      if (SkipCommentOrSpace()) continue;
      const char c = text_[at_];
      const bool isLiteral = c == '"' || (c == 'R' && text_.substr(at_, 2) == "R\"");
      if (isLiteral) {
        if (c == 'R') ++at_;
        std::string literal = ReadString(c == 'R');
        if (previousWasLiteral) {
          found.back() += literal;
        } else {
          found.push_back(std::move(literal));
        }
        previousWasLiteral = true;
        continue;
      }
      previousWasLiteral = false;
      if (c == '\'') {
        SkipCharLiteral();
        continue;
      }
      if (c == '(' || c == '{' || c == '[') ++depth;
      if (c == ')' || c == '}' || c == ']') {
        if (depth == 0) return;
        --depth;
      }
      if (c == ',' && depth == 0) return;
      ++at_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

std::vector<std::string> LiteralsIn(std::string_view source) { return SourceReader(source).TranslatedLiterals(); }

TEST(TranslatedSources, ReaderFindsTheLiteralsOfTranslatingCalls) {
  using Texts = std::vector<std::string>;
  const struct {
    const char* source;
    Texts literals;
  } cases[] = {
      {R"(Translate("Close"))", {"Close"}},
      {R"(corvane::Translate( "Manager {version}", {{"version", v}}))", {"Manager {version}"}},
      {"Translate\n  (\n  \"Open\"\n)", {"Open"}},
      {R"(Translate("Updated to "  /* split */ "{version}."))", {"Updated to {version}."}},
      {R"(Translate(busy ? "Installing..." : "Updating..."))", {"Installing...", "Updating..."}},
      {R"(Translate(Pick(a, b), {{"x", "not a key"}}))", {}},
      {R"(Translate(text))", {}},
      {R"(Translate("Say \"hi\"\t\x41\101"))", {"Say \"hi\"\tAA"}},
      {R"cpp(Translate(R"(raw "quoted")"))cpp", {"raw \"quoted\""}},
      {R"cpp(Translate(R"x(a)" b)x"))cpp", {"a)\" b"}},
      {R"(LookUpText("Copy"))", {"Copy"}},
      // Not calls: other names, comments, strings and raw strings that merely hold the name.
      {R"(MyTranslate("x"); TranslateAll("y");)", {}},
      {"// Translate(\"in a comment\")\n/* Translate(\"in a block\") */", {}},
      {R"x(auto s = "Translate(\"in a string\")";)x", {}},
      {R"cpp(auto s = R"(Translate("in a raw string"))";)cpp", {}},
      // Character literals and digit separators do not end the scan early.
      {R"(char q = '"'; int n = 1'000'000; Translate("Done");)", {"Done"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LiteralsIn(c.source), c.literals) << c.source;
  }
}

struct SourceLiteral {
  std::string file;
  std::string text;
};

std::vector<SourceLiteral> ProgramLiterals() {
  namespace fs = std::filesystem;
  const fs::path root(CORVANE_SOURCE_DIR);
  std::vector<SourceLiteral> literals;
  for (const char* folder : kSourceFolders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string relative = fs::relative(entry.path(), root).generic_string();
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      if (relative.rfind(std::string(kExcludedFolder) + "/", 0) == 0) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string source{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      for (std::string& text : LiteralsIn(source)) literals.push_back({relative, std::move(text)});
    }
  }
  return literals;
}

TEST(TranslatedSources, EveryTranslatedLiteralIsACatalogueKey) {
  const std::set<std::string> keys(catalogue::kTextsEn.begin(), catalogue::kTextsEn.end());
  const std::vector<SourceLiteral> literals = ProgramLiterals();
  std::set<std::string> seen;
  for (const SourceLiteral& literal : literals) {
    EXPECT_TRUE(keys.count(literal.text) != 0) << literal.file << ": \"" << literal.text << "\" is not in the catalogue";
    seen.insert(literal.text);
  }
  // Texts the localisation code itself translates: if these are not seen, the scan
  // is not reading the sources.
  EXPECT_TRUE(seen.count("{list} and {last}") != 0);
  EXPECT_TRUE(seen.count("Error code: {code}") != 0);
}

}  // namespace
}  // namespace corvane
