/*
 * Parses JSON text into JsonValue trees and offers lookups and quoting helpers for building JSON.
 * ParseJson caps the text length and hands it to JsonReader, which moves one position through the
 * text and recurses once for each nested array or object. Each read step either consumes a whole
 * value or fails, and only a complete parse reaches the caller. String escapes are decoded to
 * UTF-8, with surrogate pairs combined. Lookups on missing or mistyped members fall back to a
 * shared null, an empty string or a caller's default.
 */
#include "service/Json.h"

#include <cmath>
#include <cstdlib>

#include "service/Utf16.h"

namespace corvane {

// Each factory starts from a default JsonValue, which the reader also uses as null, and sets the
// kind and the one field that kind reads.
JsonValue JsonValue::Boolean(bool value) {
  JsonValue result;
  result.kind_ = JsonKind::Boolean;
  result.boolean_ = value;
  return result;
}

JsonValue JsonValue::Number(double value) {
  JsonValue result;
  result.kind_ = JsonKind::Number;
  result.number_ = value;
  return result;
}

JsonValue JsonValue::String(std::string value) {
  JsonValue result;
  result.kind_ = JsonKind::String;
  result.text_ = std::move(value);
  return result;
}

JsonValue JsonValue::Array(JsonArray elements) {
  JsonValue result;
  result.kind_ = JsonKind::Array;
  result.elements_ = std::move(elements);
  return result;
}

JsonValue JsonValue::Object(JsonObject members) {
  JsonValue result;
  result.kind_ = JsonKind::Object;
  result.members_ = std::move(members);
  return result;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Recursive-descent reader over one text. Recursion is bounded by kJsonMaxDepth.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // The text must hold exactly one value with only white space around it: "1 2" fails because the
  // reader stops at the "2".
  bool ReadDocument(JsonValue& out) {
    SkipWhiteSpace();
    if (!ReadValue(0, out)) return false;
    SkipWhiteSpace();
    return position_ == text_.size();
  }

 private:
  bool AtEnd() const { return position_ >= text_.size(); }
  char Peek() const { return text_[position_]; }

  void SkipWhiteSpace() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
      ++position_;
    }
  }

  bool ReadValue(int depth, JsonValue& out) {
    // The top level is depth 0, and each array or object adds 1 for its contents, so nesting
    // deeper than kJsonMaxDepth fails before recursing further.
    if (depth > kJsonMaxDepth || AtEnd()) return false;
    const char c = Peek();
    if (c == '"') {
      std::string text;
      if (!ReadString(text)) return false;
      out = JsonValue::String(std::move(text));
      return true;
    }
    if (c == '-' || IsDigit(c)) return ReadNumber(out);
    if (c == '[') return ReadArray(depth, out);
    if (c == '{') return ReadObject(depth, out);
    // The first byte picks the literal and the whole word must follow. "tru" at the end fails, and
    // "trueX" fails later at the caller's separator or end check.
    if (c == 't') return ReadLiteral("true", JsonValue::Boolean(true), out);
    if (c == 'f') return ReadLiteral("false", JsonValue::Boolean(false), out);
    if (c == 'n') return ReadLiteral("null", JsonValue(), out);
    return false;
  }

  bool ReadLiteral(std::string_view word, JsonValue value, JsonValue& out) {
    if (text_.substr(position_, word.size()) != word) return false;
    position_ += word.size();
    out = std::move(value);
    return true;
  }

  bool SkipDigits() {
    const std::size_t start = position_;
    while (!AtEnd() && IsDigit(Peek())) ++position_;
    return position_ > start;
  }

  // The number must be an optional minus, digits, an optional fraction and an optional exponent.
  // "-", "1." and "1e" each fail at a missing digit run.
  bool ReadNumber(JsonValue& out) {
    const std::size_t start = position_;
    if (Peek() == '-') ++position_;
    if (!SkipDigits()) return false;
    if (!AtEnd() && Peek() == '.') {
      ++position_;
      if (!SkipDigits()) return false;
    }
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      ++position_;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++position_;
      if (!SkipDigits()) return false;
    }
    // strtod needs a terminated copy; the text matched above is exactly what it converts.
    const std::string matched(text_.substr(start, position_ - start));
    const double value = std::strtod(matched.c_str(), nullptr);
    // A value too large for a double, such as 1e400, converts to infinity and is rejected.
    if (!std::isfinite(value)) return false;
    out = JsonValue::Number(value);
    return true;
  }

  bool ReadHexUnit(std::uint32_t& unit) {
    // Fewer than four bytes left fails before any digit is read.
    if (text_.size() - position_ < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigitValue(text_[position_ + i]);
      if (digit < 0) return false;
      unit = unit * 16 + static_cast<std::uint32_t>(digit);
    }
    position_ += 4;
    return true;
  }

  // Reads the four digits after "\u" (and a low surrogate's escape when needed).
  bool ReadUnicodeEscape(std::string& out) {
    std::uint32_t unit = 0;
    if (!ReadHexUnit(unit)) return false;
    // A low surrogate alone is rejected, and a high one must be followed by an escaped low one.
    // Example: D83D and DE00 give 0x10000 + 61 * 1024 + 512 = 0x1F600.
    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (text_.substr(position_, 2) != "\\u") return false;
      position_ += 2;
      std::uint32_t low = 0;
      if (!ReadHexUnit(low) || low < 0xDC00 || low > 0xDFFF) return false;
      unit = 0x10000 + (unit - 0xD800) * 1024 + (low - 0xDC00);
    }
    AppendUtf8(out, unit);
    return true;
  }

  bool ReadEscape(std::string& out) {
    if (AtEnd()) return false;
    const char c = text_[position_++];
    switch (c) {
      case '"': out += '"'; return true;
      case '/': out += '/'; return true;
      case '\\': out += '\\'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': return ReadUnicodeEscape(out);
      default: return false;
    }
  }

  bool ReadString(std::string& out) {
    // The caller has already checked that this byte is the quotation mark.
    ++position_;  // the opening quotation mark
    while (!AtEnd()) {
      // Copy the run of ordinary bytes up to the next quotation mark, backslash or control byte at once.
      const std::size_t runStart = position_;
      while (!AtEnd() && IsOrdinaryStringByte(Peek())) ++position_;
      // Bytes from 0x20 up, other than the quotation mark and backslash, are copied as they are.
      out.append(text_.data() + runStart, position_ - runStart);
      if (AtEnd()) return false;
      const char c = text_[position_++];
      if (c == '"') return true;
      // A raw control byte, or a backslash followed by an unknown escape, fails the string.
      if (c != '\\' || !ReadEscape(out)) return false;
    }
    // This is reached only when the text ends right after an escape.
    return false;
  }

  static bool IsOrdinaryStringByte(char c) { return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20; }

  // After an element or member: a comma continues (true, more = true), the
  // closing byte ends (true, more = false), anything else fails.
  bool ReadSeparator(char closing, bool& more) {
    SkipWhiteSpace();
    if (AtEnd()) return false;
    const char c = text_[position_++];
    if (c == ',') {
      more = true;
      return true;
    }
    more = false;
    return c == closing;
  }

  bool ReadArray(int depth, JsonValue& out) {
    ++position_;
    JsonArray elements;
    SkipWhiteSpace();
    // An empty array is taken first, so "[]" never tries to read an element; "[1,]" still fails
    // because ReadValue meets the "]".
    if (!AtEnd() && Peek() == ']') {
      ++position_;
      out = JsonValue::Array(std::move(elements));
      return true;
    }
    for (bool more = true; more;) {
      SkipWhiteSpace();
      JsonValue element;
      if (!ReadValue(depth + 1, element)) return false;
      elements.push_back(std::move(element));
      if (!ReadSeparator(']', more)) return false;
    }
    out = JsonValue::Array(std::move(elements));
    return true;
  }

  bool ReadObject(int depth, JsonValue& out) {
    ++position_;
    JsonObject members;
    SkipWhiteSpace();
    if (!AtEnd() && Peek() == '}') {
      ++position_;
      out = JsonValue::Object(std::move(members));
      return true;
    }
    for (bool more = true; more;) {
      SkipWhiteSpace();
      std::string key;
      if (AtEnd() || Peek() != '"' || !ReadString(key)) return false;
      SkipWhiteSpace();
      if (AtEnd() || Peek() != ':') return false;
      ++position_;
      SkipWhiteSpace();
      JsonValue value;
      if (!ReadValue(depth + 1, value)) return false;
      // With duplicate keys the last one wins: {"a":1,"a":2} keeps a = 2.
      members.insert_or_assign(std::move(key), std::move(value));
      if (!ReadSeparator('}', more)) return false;
    }
    out = JsonValue::Object(std::move(members));
    return true;
  }

  std::string_view text_;
  std::size_t position_ = 0;
};

// One static null lives for the whole program, so lookups can return a reference even when the
// member is missing.
const JsonValue& SharedNull() {
  static const JsonValue null;
  return null;
}

}  // namespace

bool ParseJson(std::string_view text, JsonValue& out) {
  // Reset first, so a failed parse leaves a null value instead of the previous content.
  out = JsonValue();
  if (text.size() > kJsonMaxTextBytes) return false;
  JsonValue parsed;
  if (!JsonReader(text).ReadDocument(parsed)) return false;
  out = std::move(parsed);
  return true;
}

const JsonValue& JsonMember(const JsonValue& value, std::string_view key) {
  if (!value.IsObject()) return SharedNull();
  const auto found = value.Members().find(key);
  return found == value.Members().end() ? SharedNull() : found->second;
}

std::string JsonString(const JsonValue& value, std::string_view key) {
  const JsonValue& member = JsonMember(value, key);
  // A missing member and a member of another kind both give the empty string, as does an actual
  // empty string.
  return member.Kind() == JsonKind::String ? member.StringValue() : std::string();
}

std::int64_t JsonInteger(const JsonValue& value, std::string_view key, std::int64_t fallback) {
  const JsonValue& member = JsonMember(value, key);
  if (member.Kind() != JsonKind::Number) return fallback;
  const double number = member.NumberValue();
  constexpr double kLimit = 9e15;
  // The negated comparison also sends NaN to the fallback. Inside the range the value is floored,
  // so 2.7 gives 2 and -2.5 gives -3.
  if (!(number > -kLimit && number < kLimit)) return fallback;
  return static_cast<std::int64_t>(std::floor(number));
}

std::string QuoteJson(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\t': quoted += "\\t"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      default:
        if (byte < 0x20) {
          quoted += "\\u00";
          quoted += kHex[byte >> 4];
          quoted += kHex[byte & 0x0F];
        } else {
          quoted += c;
        }
    }
  }
  quoted += '"';
  return quoted;
}

std::string JsonPair(std::string_view key, std::string_view value) {
  // Gives only "key":"value", with no braces or comma; the caller joins the pairs into an object.
  return QuoteJson(key) + ":" + QuoteJson(value);
}

}  // namespace corvane
