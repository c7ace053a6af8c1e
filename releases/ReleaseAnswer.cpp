#include "releases/ReleaseAnswer.h"

#include "BuildSettings.h"
#include "i18n/Translate.h"
#include "releases/SeenReleases.h"
#include "service/Json.h"
#include "service/Utf16.h"

namespace corvane {
namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// Marks and embeddings, overrides and isolates of the bidirectional algorithm.
bool IsBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string ShownServiceMessage(std::string_view message) {
  const std::u16string units = Utf8ToUtf16(message);  // invalid sequences become U+FFFD
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
    }
    if (c == 0xFFFD || IsBidiControl(c)) continue;
    if (characters == kShownServiceMessageLength) {
      shown += "\u2026";
      break;
    }
    AppendUtf8(shown, IsControl(c) ? U' ' : c);
    ++characters;
  }
  return shown;
}

std::string ReleaseRequestAddress(const std::string& serviceBaseAddress) {
  return serviceBaseAddress + "/v1/release";
}

std::string ReleaseRequestBody() {
  const ReleaseChannel& requested = RequestedReleaseChannel();
  std::string body = "{";
  body += JsonPair("platform", requested.platform);
  body += ",";
  body += JsonPair("app_version", build::kManagerVersion);
  body += ",";
  body += JsonPair("channel", requested.channel);
  body += "}";
  return body;
}

ReleaseAnswer ReadReleaseAnswer(const ServiceAnswer& answer) {
  ReleaseAnswer read;
  read.status = answer.status;
  if (answer.status == 0) {
    read.noAnswer = true;
    return read;
  }
  JsonValue body;
  if (!ParseJson(answer.body, body) || !body.IsObject()) body = JsonValue();

  const std::string error = JsonString(body, "error");
  if (answer.status == 404 && (error.empty() || error == "no_release" || error == "not_found")) {
    read.noReleaseYet = true;
    return read;
  }
  if (answer.status >= 200 && answer.status <= 299) {
    read.releaseText = JsonString(body, "release");
    read.hasRelease = !read.releaseText.empty();
    read.noReleaseYet = !read.hasRelease;
    return read;
  }
  read.error = error;
  read.message = ShownServiceMessage(JsonString(body, "message"));
  if (read.message.empty()) {
    read.message = "The update server could not be asked (" + std::to_string(answer.status) + ").";
  }
  return read;
}

std::string ReleaseMessage(const ReleaseAnswer& answer) {
  if (answer.noAnswer) return Translate("No connection to the Tovalin server. Check the internet connection.");
  if (answer.noReleaseYet) return Translate("Updates will be available here soon");
  if (answer.error == "release_unavailable" || answer.error == "not_configured") {
    return Translate("Updates are not available right now. Try again later.");
  }
  return answer.message;
}

}  // namespace corvane
