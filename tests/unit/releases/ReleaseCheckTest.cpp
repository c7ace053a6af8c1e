#include <gtest/gtest.h>

#include "releases/ReleaseCheck.h"
#include "tests/unit/releases/ReleaseFixtures.h"

namespace corvane {
namespace {

using testing::ReleasePayload;
using testing::SignedRelease;

// A release service that gives one answer, and a store that remembers what was written.
class FakeReleaseService final : public ReleaseServicePort {
 public:
  ServiceAnswer answer;
  SeenReleases stored;
  StoredSeenReleases::State storedState = StoredSeenReleases::State::Read;
  int stores = 0;
  int setAside = 0;
  std::string askedUrl, askedBody;
  int askedTimeout = 0;

  ServiceAnswer PostJson(const std::string& url, const std::string& body, int timeoutMs) override {
    askedUrl = url;
    askedBody = body;
    askedTimeout = timeoutMs;
    return answer;
  }
  StoredSeenReleases LoadSeenReleases() override { return {storedState, stored}; }
  void StoreSeenReleases(const SeenReleases& seen) override {
    stored = seen;
    storedState = StoredSeenReleases::State::Read;
    ++stores;
  }
  void SetAsideSeenReleases() override { ++setAside; }
};

// An old payload whose "platform" member is `platform` instead of "win".
std::string ForPlatform(const std::string& platform) {
  std::string payload = ReleasePayload("1.0.0", 1, "[]");
  const std::string win = "\"platform\":\"win\"";
  return payload.replace(payload.find(win), win.size(), "\"platform\":\"" + platform + "\"");
}

std::string ReleaseReply(const std::string& document) { return "{\"release\":\"" + document + "\"}"; }

class AskForReleaseTest : public ::testing::Test {
 protected:
  ManagerEnvironment environment_{"C:\\data", "https://s.example", "d.example", testing::TestReleaseKeys()};
  FakeReleaseService service_;

  ReleaseCheck AskWithDocument(const std::string& documentInJson) {
    service_.answer = {200, ReleaseReply(documentInJson)};
    return AskForRelease(environment_, service_);
  }
};

TEST_F(AskForReleaseTest, AcceptedReleaseIsRememberedAndStored) {
  const ReleaseCheck check = AskWithDocument(SignedRelease(ReleasePayload("1.2.0", 100, "[]")));
  EXPECT_EQ(service_.askedUrl, "https://s.example/v1/release");
  EXPECT_EQ(service_.askedTimeout, 15000);
  ASSERT_TRUE(check.available);
  EXPECT_TRUE(check.message.empty());
  EXPECT_EQ(check.manifest.version, "1.2.0");
  ASSERT_EQ(service_.stored.size(), 1u);
  EXPECT_EQ(service_.stored[0].issuedAt, 100);

  // The same document again is accepted and writes nothing.
  EXPECT_TRUE(AskWithDocument(SignedRelease(ReleasePayload("1.2.0", 100, "[]"))).available);
  EXPECT_EQ(service_.stores, 1);
}

TEST_F(AskForReleaseTest, RefusedDocumentsChangeNothingAndSayWhy) {
  service_.stored = {{"stable", "win", "1.2.0", 100}};
  const std::string refused = "The update could not be checked (";
  struct Case {
    std::string document;
    std::string why;
  };
  const std::string good = SignedRelease(ReleasePayload("1.2.0", 100, "[]"));
  std::string badSignature = good;
  char& inSignature = badSignature[good.find('.') + 10];
  inSignature = inSignature == 'A' ? 'B' : 'A';
  const Case cases[] = {
      {SignedRelease(ReleasePayload("1.1.9", 200, "[]")), "reject: older version than seen"},
      {SignedRelease(ReleasePayload("1.2.0", 99, "[]")), "reject: older than seen"},
      {" " + good, "reject: malformed"},
      {badSignature, "reject: bad signature"},
      {SignedRelease(ReleasePayload("1.3.0", 200, "[{}]")), "reject: malformed"},
      // Signed, newer by its own key, but not what was asked for: no rollback through
      // another channel or platform.
      {SignedRelease(ReleasePayload("1.0.0", 1, "[]", ",\"channel\":\"beta\"")), "reject: other channel"},
      {SignedRelease(ForPlatform("")), "reject: other platform"},
      {SignedRelease(ForPlatform("WIN")), "reject: other platform"},
  };
  for (const Case& c : cases) {
    const ReleaseCheck check = AskWithDocument(c.document);
    EXPECT_FALSE(check.available) << c.why;
    EXPECT_FALSE(check.noAnswer) << c.why;
    EXPECT_EQ(check.message, refused + c.why + ") and is not offered.") << c.why;
  }
  EXPECT_EQ(service_.stores, 0);
  EXPECT_EQ(service_.stored[0].version, "1.2.0");
}

// A list that can't be read, or is damaged, never reads as a first start.
TEST_F(AskForReleaseTest, AListOfSeenReleasesThatCannotBeTrustedFailsClosed) {
  using State = StoredSeenReleases::State;
  const std::string newer = SignedRelease(ReleasePayload("3.0.0", 1, "[]"));
  const std::string older = SignedRelease(ReleasePayload("1.0.0", 1, "[]"));

  service_.storedState = State::Unreadable;
  ReleaseCheck check = AskWithDocument(newer);
  EXPECT_FALSE(check.available);
  EXPECT_NE(check.message.find("cannot be read"), std::string::npos) << check.message;
  EXPECT_EQ(service_.stores + service_.setAside, 0);

  // Damaged, with 2.0.0 still readable: an older document is refused as older; it is
  // set aside and 2.0.0 stored in its place.
  service_.storedState = State::Damaged;
  service_.stored = {{"", "", "2.0.0", 0}};
  check = AskWithDocument(older);
  EXPECT_FALSE(check.available);
  EXPECT_NE(check.message.find("reject: older version than seen"), std::string::npos) << check.message;
  EXPECT_EQ(service_.setAside, 1);
  ASSERT_EQ(service_.stored.size(), 1u);
  EXPECT_EQ(service_.stored[0].channel, "stable");
  EXPECT_EQ(service_.stored[0].version, "2.0.0");
  // The salvaged list holds from now on.
  EXPECT_FALSE(AskWithDocument(older).available);

  // Damaged: even a newer document is refused once, with a reason to check again; the
  // check after that accepts it.
  service_.storedState = State::Damaged;
  check = AskWithDocument(newer);
  EXPECT_FALSE(check.available);
  EXPECT_NE(check.message.find("damaged and is kept aside; check again"), std::string::npos) << check.message;
  EXPECT_EQ(service_.setAside, 2);
  EXPECT_TRUE(AskWithDocument(newer).available);
  EXPECT_EQ(service_.stored[0].version, "3.0.0");

  // Nothing salvaged: nothing is stored, and the next check starts afresh.
  service_.storedState = State::Damaged;
  service_.stored.clear();
  const int stores = service_.stores;
  EXPECT_FALSE(AskWithDocument(older).available);
  EXPECT_EQ(service_.stores, stores);
}

TEST_F(AskForReleaseTest, TrailingLineBreaksAndBlanksAreIgnored) {
  const ReleaseCheck check = AskWithDocument(SignedRelease(ReleasePayload("1.0", 1, "[]")) + "\\r\\n  \\n");
  EXPECT_TRUE(check.available) << check.message;
}

TEST_F(AskForReleaseTest, RepliesWithoutAReleaseGiveTheirMessage) {
  service_.answer = {0, ""};
  ReleaseCheck check = AskForRelease(environment_, service_);
  EXPECT_FALSE(check.available);
  EXPECT_TRUE(check.noAnswer);
  EXPECT_EQ(check.message, "No connection to the Tovalin server. Check the internet connection.");

  // A failure whose service message is empty still tells the user something.
  service_.answer = {500, R"({"error":"x","message":""})"};
  check = AskForRelease(environment_, service_);
  EXPECT_FALSE(check.noAnswer);
  EXPECT_EQ(check.message, "The update server could not be asked (500).");
  EXPECT_EQ(service_.stores, 0);
}

TEST_F(AskForReleaseTest, WithoutADataFolderNothingIsStored) {
  environment_.dataFolder.clear();
  EXPECT_TRUE(AskWithDocument(SignedRelease(ReleasePayload("1.0", 1, "[]"))).available);
  EXPECT_EQ(service_.stores, 0);
}

}  // namespace
}  // namespace corvane
