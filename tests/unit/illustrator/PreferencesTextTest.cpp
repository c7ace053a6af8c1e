/*
 * Checks ReadAdditionalFolder, which takes raw folder bytes out of preferences text. The first
 * line starting exactly with "/loadAdditionalPlugins " must hold 1, with blanks and tabs around it
 * ignored. The first "/plugins [" line then gives a declared byte count. The following lines, up
 * to "]" or the end of the text, hold hex digits whose bytes are returned unchanged. Any malformed
 * part yields an empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "illustrator/PreferencesText.h"

namespace corvane {
namespace {

// "D:\Extra Plug-ins", 17 bytes, split over two lines of the block.
constexpr char kFolderHex1[] = "443a5c4578747261";
constexpr char kFolderHex2[] = "20506c75672d696e73";
constexpr char kFolder[] = "D:\\Extra Plug-ins";

// A preferences text as Illustrator writes it around the lines that matter.
std::string Preferences(const std::string& switchValue, const std::string& declared, const std::string& hexLines,
                        const std::string& newline = "\n") {
  // Unrelated lines before and after the two keys make the reader skip text it does not know.
  return "/preferences {" + newline + "/loadAdditionalPlugins " + switchValue + newline + "/plugins [" + declared +
         newline + hexLines + "]" + newline + "/other 1" + newline;
}

std::string Block(const std::string& newline = "\n") {
  // Tabs before the digits and blanks after them are allowed per line, unlike a blank among the
  // digits.
  return std::string("\t\t") + kFolderHex1 + newline + "\t\t" + kFolderHex2 + "  " + newline;
}

// The declared count must match the byte count unless it is 0; text that is not a number counts as
// 0, and a count too large to hold yields nothing. For example, " 16" against the 17 decoded bytes
// gives "".
TEST(ReadAdditionalFolder, Table) {
  const struct {
    const char* name;
    std::string text;
    std::string folder;
  } cases[] = {
      {"switched on, declared length 17", Preferences("1", " 17", Block()), kFolder},
      {"switched off: nothing, whatever the block holds", Preferences("0", " 17", Block()), ""},
      {"switch value with blanks and tabs around it", Preferences(" \t1\t ", " 17", Block()), kFolder},
      {"switch value other than 1", Preferences("1 1", " 17", Block()), ""},
      {"declared length 16 for 17 bytes", Preferences("1", " 16", Block()), ""},
      {"declared length 0 accepts any length", Preferences("1", " 0", Block()), kFolder},
      {"declared length that is not a number counts as 0", Preferences("1", " many", Block()), kFolder},
      {"declared length too large to hold", Preferences("1", " 99999999999999999999999", Block()), ""},
      {"odd number of digits", Preferences("1", " 0", "\t443a5c4\n"), ""},
      {"a blank inside a line's digits", Preferences("1", " 0", "\t443a 5c45\n"), ""},
      {"a character that is not a digit", Preferences("1", " 0", "\t443a5g\n"), ""},
      {"upper-case digits", Preferences("1", " 3", "\t443A5C\n"), "D:\\"},
      {"CR LF lines", Preferences("1", " 17", Block("\r\n"), "\r\n"), kFolder},
      {"CR lines", Preferences("1", " 17", Block("\r"), "\r"), kFolder},
      {"block that runs to the end of the text",
       "/loadAdditionalPlugins 1\n/plugins [ 17\n" + std::string(kFolderHex1) + kFolderHex2, kFolder},
      {"empty block", Preferences("1", " 0", ""), ""},
      {"no /plugins line", "/loadAdditionalPlugins 1\n", ""},
      {"no switch line", "/plugins [ 17\n" + Block() + "]\n", ""},
      {"the first switch line decides", Preferences("0", " 17", Block()) + "/loadAdditionalPlugins 1\n", ""},
      {"the first /plugins line decides",
       Preferences("1", " 17", Block()) + "/plugins [ 3\n\t" + std::string("443a5c") + "\n]\n", kFolder},
      {"keys must start their lines", "  /loadAdditionalPlugins 1\n/plugins [ 17\n" + Block() + "]\n", ""},
      {"switch key without its blank", "/loadAdditionalPlugins1\n/plugins [ 17\n" + Block() + "]\n", ""},
      {"empty text", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAdditionalFolder(c.text), c.folder) << c.name;
  }
}

TEST(ReadAdditionalFolder, KeepsBytesAsWritten) {
  // A folder in a legacy code page and one with a NUL: the bytes come back unchanged;
  // deciding what they spell is the caller's work.
  EXPECT_EQ(ReadAdditionalFolder("/loadAdditionalPlugins 1\n/plugins [ 4\n433ae95c\n]\n"), std::string("C:\xe9\\"));
  EXPECT_EQ(ReadAdditionalFolder("/loadAdditionalPlugins 1\n/plugins [ 0\n430041\n]\n"), std::string("C\0A", 3));
}

}  // namespace
}  // namespace corvane
