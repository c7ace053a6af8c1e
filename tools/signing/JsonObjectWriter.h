// Writes one JSON object with its members in the order they are added (the reader's
// JsonValue keeps members sorted, which would lose the order of a written document).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::signing {

class JsonObjectWriter {
 public:
  JsonObjectWriter& Text(std::string_view key, std::string_view value);
  JsonObjectWriter& Integer(std::string_view key, std::int64_t value);
  // A value that is already JSON text (an object or an array written elsewhere).
  JsonObjectWriter& Raw(std::string_view key, std::string_view json);

  // The object: braces around the members, joined by commas, without blanks.
  std::string Finish() const { return "{" + members_ + "}"; }

 private:
  std::string members_;
};

// A JSON array of values that are already JSON text.
std::string JsonArrayText(const std::vector<std::string>& elements);

}  // namespace corvane::signing
