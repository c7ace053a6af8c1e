#include "releases/ReleaseAnswer.h"

#include "BuildSettings.h"
#include "i18n/Translate.h"
#include "releases/SeenReleases.h"
#include "service/Json.h"

namespace corvane {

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
  read.message = JsonString(body, "message");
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
