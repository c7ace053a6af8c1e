#include "installer/InstallRecords.h"

#include <algorithm>
#include <utility>

#include "service/Json.h"

namespace corvane {
namespace {

InstallRecord RecordOf(const JsonValue& object) {
  InstallRecord record;
  record.illustrator = JsonString(object, "illustrator");
  record.app = JsonString(object, "app");
  record.path = JsonString(object, "path");
  record.version = JsonString(object, "version");
  record.sha256 = JsonString(object, "sha256");
  record.time = JsonInteger(object, "time", 0);
  return record;
}

std::string RecordLine(const InstallRecord& record) {
  std::string line = "{";
  line.append(JsonPair("illustrator", record.illustrator)).append(", ");
  line.append(JsonPair("app", record.app)).append(", ");
  line.append(JsonPair("path", record.path)).append(", ");
  line.append(JsonPair("version", record.version)).append(", ");
  line.append(JsonPair("sha256", record.sha256)).append(", ");
  line.append(QuoteJson("time")).append(":").append(std::to_string(record.time)).append("}");
  return line;
}

}  // namespace

bool ReadInstallRecords(std::string_view text, std::vector<InstallRecord>& records) {
  records.clear();
  JsonValue document;
  if (!ParseJson(text, document) || !document.IsObject()) return false;
  const JsonValue& format = JsonMember(document, "format");
  if (format.Kind() != JsonKind::String || format.StringValue() != kInstallRecordsFormat) return false;
  const JsonValue& installs = JsonMember(document, "installs");
  if (installs.Kind() != JsonKind::Array) return false;
  for (const JsonValue& element : installs.Elements()) {
    if (!element.IsObject()) {
      records.clear();
      return false;
    }
    InstallRecord record = RecordOf(element);
    if (!record.app.empty()) records.push_back(std::move(record));
  }
  return true;
}

std::string WriteInstallRecords(const std::vector<InstallRecord>& records) {
  std::string text = "{\n  ";
  text.append(JsonPair("format", kInstallRecordsFormat)).append(",\n  ");
  text.append(QuoteJson("installs")).append(": [");
  for (std::size_t index = 0; index < records.size(); ++index) {
    text.append(index == 0 ? "\n" : ",\n").append("    ").append(RecordLine(records[index]));
  }
  if (!records.empty()) text.append("\n  ");
  text.append("]\n}\n");
  return text;
}

void DropRecordsOf(std::vector<InstallRecord>& records, std::string_view app) {
  std::erase_if(records, [app](const InstallRecord& record) { return record.app == app; });
}

void PutRecord(std::vector<InstallRecord>& records, InstallRecord record) {
  DropRecordsOf(records, record.app);
  records.push_back(std::move(record));
}

}  // namespace corvane
