// Asking the release service for the current release and accepting its document only
// when it is signed by a trusted key and not older than one accepted before. Blocking;
// runs on a worker thread.
#pragma once

#include <string>
#include <string_view>

#include "controller/ManagerEnvironment.h"
#include "releases/ReleaseManifest.h"
#include "releases/SeenReleases.h"
#include "service/ServiceAnswer.h"

namespace corvane {

struct ReleaseCheck {
  bool available = false;
  ReleaseManifest manifest;  // with available
  std::string message;       // without available: what the user is told
  bool noAnswer = false;     // no reply came from the service
};

// What asking needs from the platform: the request and the stored releases seen.
class ReleaseServicePort {
 public:
  virtual ~ReleaseServicePort() = default;
  // A POST with a JSON body; every failure is status 0 with an empty body.
  virtual ServiceAnswer PostJson(const std::string& url, const std::string& body, int timeoutMs) = 0;
  // The stored list and whether it could be read; Missing when the data folder is unknown.
  virtual StoredSeenReleases LoadSeenReleases() = 0;
  // Stores the list; only called when the data folder is known.
  virtual void StoreSeenReleases(const SeenReleases& seen) = 0;
  // Moves a damaged list out of the way, kept beside it for a look by support.
  virtual void SetAsideSeenReleases() = 0;
};

// Sends the release request, reads the reply, opens and checks the document (also that
// it is for the channel and platform asked for), and on acceptance records it among the
// releases seen (stored when the list changed). A list of releases seen that can't be
// read, or is damaged, refuses the document: a damaged one is set aside and replaced by
// what could be salvaged from it, so the next check works from that. Overlapping calls
// in one process check and record one after the other.
[[nodiscard]] ReleaseCheck AskForRelease(const ManagerEnvironment& environment, ReleaseServicePort& port);

// The release text as it is opened: line feeds, carriage returns and blanks at its end
// removed.
[[nodiscard]] std::string_view TrimReleaseText(std::string_view text);

}  // namespace corvane
