/*
 * Serialises a QuietReport to JSON by string concatenation, with QuoteJson and JsonPair handling
 * the quoting. Each object opens with one pair, and every later member is added by Member with a
 * leading comma. Optional members are left out or written as null, and the illustrators appear in
 * report order.
 */
#include "controller/QuietReport.h"

#include "service/Json.h"

namespace corvane {
namespace {

const char* OperationWord(CommandKind kind) {
  switch (kind) {
    case CommandKind::Install: return "install";
    case CommandKind::Update: return "update";
    case CommandKind::Remove: return "remove";
    case CommandKind::Status: return "status";
    case CommandKind::None: return "none";
  }
  return "none";
}

// ,"key":"value" (or null for an empty value when `nullWhenEmpty`).
std::string Member(std::string_view key, std::string_view value, bool nullWhenEmpty = false) {
  // Member("plugin", "", true) gives ,"plugin":null, while without the flag an empty value is
  // written as "".
  if (nullWhenEmpty && value.empty()) return "," + QuoteJson(key) + ":null";
  return "," + JsonPair(key, value);
}

std::string FormatIllustrator(const ReportedIllustrator& one) {
  // The name pair opens the object with no leading comma, so the Member calls after it form valid
  // JSON.
  std::string text = "{" + JsonPair("name", one.name);
  text += Member("key", one.key);
  text += Member("illustratorVersion", one.illustratorVersion);
  text += Member("plugin", one.pluginVersion, true);
  text += "," + QuoteJson("running") + ":" + (one.running ? "true" : "false");
  text += Member("offered", one.offered);
  text += Member("outcome", OutcomeWord(one.outcome));
  if (!one.reason.empty()) text += Member("reason", one.reason);
  return text + "}";
}

std::string FormatRelease(const QuietReport& report) {
  std::string text = "{" + QuoteJson("offered") + ":" + (report.releaseOffered ? "true" : "false");
  if (report.releaseOffered) text += Member("version", report.releaseVersion);
  // A version appears only with an offered release and a reason only without one, so the two never
  // appear together.
  if (!report.releaseOffered && !report.releaseReason.empty()) text += Member("reason", report.releaseReason);
  return text + "}";
}

// The names of the Illustrators that "--update all" would update now.
std::string FormatUpdateAll(const QuietReport& report) {
  std::string text = "[";
  for (const ReportedIllustrator& one : report.illustrators) {
    if (one.offered != "update") continue;
    // The size is above 1 once a name follows the "[", so the first name gets no comma. Only cards
    // whose offered word is "update" are listed.
    text += (text.size() > 1 ? "," : "") + QuoteJson(one.name);
  }
  return text + "]";
}

}  // namespace

std::string FormatQuietReport(const QuietReport& report) {
  std::string text = "{" + JsonPair("manager", report.managerVersion);
  text += Member("operation", OperationWord(report.operation));
  if (!report.target.empty()) text += Member("target", report.target);
  // The exit code is written as a number and followed by its word, so a tool may read either one.
  text += "," + QuoteJson("exitCode") + ":" + std::to_string(static_cast<int>(report.exit));
  text += Member("result", ExitWord(report.exit));
  if (!report.message.empty()) text += Member("message", report.message);
  text += "," + QuoteJson("release") + ":" + FormatRelease(report);
  text += "," + QuoteJson("updateAll") + ":" + FormatUpdateAll(report);
  text += "," + QuoteJson("illustrators") + ":[";
  for (std::size_t index = 0; index < report.illustrators.size(); ++index) {
    text += (index == 0 ? "" : ",") + FormatIllustrator(report.illustrators[index]);
  }
  // Closes the illustrators array and the object. With no illustrators this gives
  // "illustrators":[]}.
  return text + "]}\n";
}

}  // namespace corvane
