/*
 * Builds JSON text by appending. Text and Integer turn their values into JSON text and hand them
 * to Raw, which adds a comma, the quoted key, a colon and the value to members_ in call order.
 * Finish wraps the result in braces. Repeated keys are not checked.
 */
#include "tools/signing/JsonObjectWriter.h"

#include "service/Json.h"

namespace corvane::signing {

JsonObjectWriter& JsonObjectWriter::Text(std::string_view key, std::string_view value) {
  return Raw(key, QuoteJson(value));
}

JsonObjectWriter& JsonObjectWriter::Integer(std::string_view key, std::int64_t value) {
  return Raw(key, std::to_string(value));
}

JsonObjectWriter& JsonObjectWriter::Raw(std::string_view key, std::string_view json) {
  // A comma goes before every member but the first.
  if (!members_.empty()) members_ += ',';
  members_ += QuoteJson(key);
  members_ += ':';
  members_ += json;
  return *this;
}

std::string JsonArrayText(const std::vector<std::string>& elements) {
  std::string text = "[";
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) text += ',';
    text += elements[i];
  }
  // Elements are joined unchanged, so each must already be valid JSON; an empty vector gives "[]".
  return text + "]";
}

}  // namespace corvane::signing
