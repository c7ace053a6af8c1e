#include "releases/ReleaseCheck.h"

#include <mutex>

#include "i18n/Translate.h"
#include "releases/ReleaseAnswer.h"

namespace corvane {
namespace {

// The releases seen are read, checked and written as one step, so that two checks that
// overlap cannot both pass against the same old list and store in the wrong order.
std::mutex& SeenReleasesLock() {
  static std::mutex lock;
  return lock;
}

ReleaseCheck Refused(std::string_view why) {
  ReleaseCheck check;
  check.message = Translate("The update could not be checked ({why}) and is not offered.", {{"why", std::string(why)}});
  return check;
}

// A damaged list refuses this document whatever it is, after putting the versions it
// still names back in its place: an older document never slips through a damage, and
// the user's next check works from the salvaged list.
ReleaseCheck RefusedAfterDamage(const ReleaseManifest& manifest, const SeenReleases& salvaged,
                                ReleaseServicePort& port) {
  port.SetAsideSeenReleases();
  const SeenReleases replacement = SalvagedSeenReleases(salvaged, RequestedReleaseChannel());
  if (!replacement.empty()) port.StoreSeenReleases(replacement);
  const NotOlder notOlder = CheckNotOlderThanAny(manifest, salvaged);
  if (notOlder != NotOlder::Passes) return Refused(NotOlderText(notOlder));
  return Refused("reject: the list of releases seen was damaged and is kept aside; check again");
}

ReleaseCheck Accepted(ReleaseManifest manifest) {
  ReleaseCheck check;
  check.available = true;
  check.manifest = std::move(manifest);
  return check;
}

}  // namespace

std::string_view TrimReleaseText(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.remove_suffix(1);
  }
  return text;
}

ReleaseCheck AskForRelease(const ManagerEnvironment& environment, ReleaseServicePort& port) {
  const ServiceAnswer answer = port.PostJson(ReleaseRequestAddress(environment.serviceBaseAddress),
                                             ReleaseRequestBody(), kReleaseRequestTimeoutMs);
  const ReleaseAnswer reply = ReadReleaseAnswer(answer);
  if (!reply.hasRelease) {
    ReleaseCheck check;
    check.noAnswer = reply.noAnswer;
    check.message = ReleaseMessage(reply);
    if (check.message.empty()) check.message = Translate("Updates will be available here soon");
    return check;
  }

  ReleaseManifest manifest;
  const SignatureCheck opened = ReadManifest(TrimReleaseText(reply.releaseText), environment.releaseKeys, manifest);
  if (opened != SignatureCheck::Accept) return Refused(SignatureCheckText(opened));

  const ReleaseChannel& requested = RequestedReleaseChannel();
  if (const std::string_view other = OtherChannelText(manifest, requested); !other.empty()) return Refused(other);

  const std::lock_guard guard(SeenReleasesLock());
  StoredSeenReleases stored = port.LoadSeenReleases();
  if (stored.state == StoredSeenReleases::State::Unreadable) {
    return Refused("reject: the list of releases seen cannot be read; check again");
  }
  if (stored.state == StoredSeenReleases::State::Damaged) return RefusedAfterDamage(manifest, stored.releases, port);
  SeenReleases& seen = stored.releases;
  const NotOlder notOlder = CheckNotOlder(manifest, seen, requested);
  if (notOlder != NotOlder::Passes) return Refused(NotOlderText(notOlder));
  if (RememberRelease(manifest, seen, requested) && !environment.dataFolder.empty()) port.StoreSeenReleases(seen);
  return Accepted(std::move(manifest));
}

}  // namespace corvane
