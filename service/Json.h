// JSON values and the strict, bounded reader used for service answers, signed
// documents and the install records. Plain functions without state: any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class JsonKind { Null, Boolean, Number, String, Array, Object };

class JsonValue;
// Keys in ascending unsigned byte order; std::less<> allows lookup by string_view.
using JsonObject = std::map<std::string, JsonValue, std::less<>>;
using JsonArray = std::vector<JsonValue>;

// One JSON value. A default-constructed value is null; copies are deep.
class JsonValue {
 public:
  JsonValue() = default;
  static JsonValue Boolean(bool value);
  static JsonValue Number(double value);
  static JsonValue String(std::string value);
  static JsonValue Array(JsonArray elements);
  static JsonValue Object(JsonObject members);

  JsonKind Kind() const { return kind_; }
  bool IsNull() const { return kind_ == JsonKind::Null; }
  bool IsObject() const { return kind_ == JsonKind::Object; }

  // Each accessor gives the data of its kind, or an empty/zero value for another kind.
  bool BooleanValue() const { return boolean_; }
  double NumberValue() const { return number_; }
  const std::string& StringValue() const { return text_; }
  const JsonArray& Elements() const { return elements_; }
  const JsonObject& Members() const { return members_; }

 private:
  JsonKind kind_ = JsonKind::Null;
  bool boolean_ = false;
  double number_ = 0;
  std::string text_;
  JsonArray elements_;
  JsonObject members_;
};

// Texts longer than this are refused without being looked at.
inline constexpr std::size_t kJsonMaxTextBytes = 262144;
// The deepest level a value may sit at; the top value is level 0.
inline constexpr int kJsonMaxDepth = 24;

// Reads one JSON text. On failure returns false and leaves `out` null.
[[nodiscard]] bool ParseJson(std::string_view text, JsonValue& out);

// The member `key` of an object, or a shared immutable null for anything else.
const JsonValue& JsonMember(const JsonValue& value, std::string_view key);
// The member's text when it is a string, otherwise "".
std::string JsonString(const JsonValue& value, std::string_view key);
// floor() of the member when it is a number strictly inside +-9e15, otherwise `fallback`.
std::int64_t JsonInteger(const JsonValue& value, std::string_view key, std::int64_t fallback);

// The JSON string literal for `text`, quotation marks included.
std::string QuoteJson(std::string_view text);
// QuoteJson(key) + ":" + QuoteJson(value), without blanks.
std::string JsonPair(std::string_view key, std::string_view value);

}  // namespace corvane
