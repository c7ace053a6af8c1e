#include "illustrator/PreferencesText.h"

#include <cstdint>
#include <optional>

namespace corvane {
namespace {

constexpr std::string_view kSwitchKey = "/loadAdditionalPlugins ";
constexpr std::string_view kFolderKey = "/plugins [";
constexpr std::string_view kBlockEnd = "]";
// A declared length above this can never equal the bytes of a file within the size limit.
constexpr std::int64_t kLongestDeclaredLength = 1'000'000'000;

// The lines of a text, one at a time (a file of 16 MB may hold millions): every CR
// and every LF ends a line, so CR LF leaves an empty line between two others.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}

  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find_first_of("\r\n");
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return true;
  }

 private:
  std::string_view rest_;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The leading decimal digits as a number; 0 when there are none.
std::int64_t LeadingNumber(std::string_view text) {
  std::int64_t number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
    if (number > kLongestDeclaredLength) return kLongestDeclaredLength + 1;
  }
  return number;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> DecodeHex(std::string_view digits) {
  if (digits.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(digits.size() / 2);
  for (std::size_t at = 0; at < digits.size(); at += 2) {
    const int high = HexDigit(digits[at]);
    const int low = HexDigit(digits[at + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

bool AdditionalFolderSwitchedOn(std::string_view text) {
  Lines lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    if (StartsWith(line, kSwitchKey)) return Trim(line.substr(kSwitchKey.size())) == "1";
  }
  return false;
}

// The hexadecimal digits of the block after the "/plugins [" line, with its declared
// length; false when there is no such line.
bool FolderBlock(std::string_view text, std::int64_t& declared, std::string& digits) {
  Lines lines(text);
  std::string_view line;
  bool found = false;
  while (!found && lines.Next(line)) found = StartsWith(line, kFolderKey);
  if (!found) return false;
  declared = LeadingNumber(Trim(line.substr(kFolderKey.size())));
  while (lines.Next(line)) {
    const std::string_view trimmed = Trim(line);
    if (StartsWith(trimmed, kBlockEnd)) break;
    digits += trimmed;
  }
  return true;
}

}  // namespace

std::string ReadAdditionalFolder(std::string_view text) {
  std::int64_t declared = 0;
  std::string digits;
  if (!AdditionalFolderSwitchedOn(text) || !FolderBlock(text, declared, digits)) return {};
  std::optional<std::string> bytes = DecodeHex(digits);
  if (!bytes || (declared >= 1 && static_cast<std::uint64_t>(declared) != bytes->size())) return {};
  return std::move(*bytes);
}

}  // namespace corvane
