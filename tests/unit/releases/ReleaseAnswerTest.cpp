/*
 * Tests the release request and how replies are read. ReadReleaseAnswer turns a status and body
 * into flags: hasRelease, noReleaseYet and noAnswer. ReleaseMessage picks the text shown to the
 * user, and ShownServiceMessage cleans and shortens text sent by the service. Table-driven cases
 * label each failure with its status and body, and a language guard checks which texts are
 * translated.
 */
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "releases/ReleaseAnswer.h"
#include "tests/unit/i18n/LanguageGuard.h"

namespace corvane {
namespace {

TEST(ReleaseRequest, BodyIsTheThreePairsInOrderWithoutBlanks) {
  // The body is compact JSON with its keys in a fixed order, and the version taken from
  // build::kManagerVersion.
  EXPECT_EQ(ReleaseRequestBody(),
            std::string("{\"platform\":\"win\",\"app_version\":\"") + build::kManagerVersion + "\",\"channel\":\"stable\"}");
  // The address is the service base with /v1/release appended.
  EXPECT_EQ(ReleaseRequestAddress("https://s.example"), "https://s.example/v1/release");
}

// What each reply means, and what the user is told (in English).
TEST(ReleaseAnswer, EveryKindOfReplyGetsItsMeaningAndMessage) {
  constexpr char kSoon[] = "Updates will be available here soon";
  constexpr char kNoConnection[] = "No connection to the Tovalin server. Check the internet connection.";
  constexpr char kPaused[] = "Updates are not available right now. Try again later.";
  struct Case {
    int status;
    const char* body;
    bool hasRelease;
    bool noReleaseYet;
    bool noAnswer;
    const char* message;
  };
  // Per the table: status 0 means no answer whatever the body. A non-empty string release under
  // 200 or 204 is a release; anything else under 200 means no release yet. Under 404, no body,
  // no_release and not_found also mean none yet, while other errors show the service's message or
  // a fallback naming the status. Under 503, the paused text is shown even when the service sent a
  // message. A 302 is never read as a release.
  const Case cases[] = {
      {0, "", false, false, true, kNoConnection},
      {0, R"({"release":"x.y"})", false, false, true, kNoConnection},
      {200, R"({"release":"abc.def"})", true, false, false, ""},
      {204, R"({"release":"abc.def"})", true, false, false, ""},
      {200, R"({"release":""})", false, true, false, kSoon},
      {200, R"({"release":5})", false, true, false, kSoon},
      {200, R"({})", false, true, false, kSoon},
      {200, "not json", false, true, false, kSoon},
      {404, "", false, true, false, kSoon},
      {404, R"({"error":"no_release"})", false, true, false, kSoon},
      {404, R"({"error":"not_found","message":"x"})", false, true, false, kSoon},
      {404, R"({"error":"gone","message":"This channel was closed."})", false, false, false,
       "This channel was closed."},
      {404, R"({"error":"gone"})", false, false, false, "The update server could not be asked (404)."},
      {503, R"({"error":"release_unavailable","message":"Paused."})", false, false, false, kPaused},
      {503, R"({"error":"not_configured"})", false, false, false, kPaused},
      {500, R"({"error":"internal","message":"Down for maintenance."})", false, false, false,
       "Down for maintenance."},
      {500, "<html>oops", false, false, false, "The update server could not be asked (500)."},
      {-7, "", false, false, false, "The update server could not be asked (-7)."},
      {302, R"({"release":"abc.def"})", false, false, false, "The update server could not be asked (302)."},
  };
  for (const Case& c : cases) {
    const ReleaseAnswer answer = ReadReleaseAnswer({c.status, c.body});
    const std::string label = std::to_string(c.status) + " " + c.body;
    EXPECT_EQ(answer.status, c.status) << label;
    EXPECT_EQ(answer.hasRelease, c.hasRelease) << label;
    EXPECT_EQ(answer.noReleaseYet, c.noReleaseYet) << label;
    EXPECT_EQ(answer.noAnswer, c.noAnswer) << label;
    // A release has no message to check.
    if (!answer.hasRelease) {
      EXPECT_EQ(ReleaseMessage(answer), c.message) << label;
    }
  }
  EXPECT_EQ(ReadReleaseAnswer({200, R"({"release":"abc.def"})"}).releaseText, "abc.def");
}

// The service's text is shown on the page: it may not be long, reorder itself or break lines.
TEST(ReleaseAnswer, TheServicesMessageIsShortAndPlain) {
  struct Case {
    std::string message;
    std::string shown;
  };
  // Per the table: newline, tab and the other line controls each become one space, the escaped
  // characters in the fourth and fifth rows vanish without a space, and invalid bytes are dropped.
  // Up to 300 characters are kept as they are; longer text is cut to 300 and followed by an
  // ellipsis.
  const Case cases[] = {
      {"Down for maintenance.", "Down for maintenance."},
      {"Wartung \u00e4\u00f6 \xF0\x9F\x98\x80", "Wartung \u00e4\u00f6 \xF0\x9F\x98\x80"},
      {"line\nbreak\ttab\x7F\xC2\x85" "end", "line break tab  end"},
      {"pay \xE2\x80\xAEtxt.exe\xE2\x80\xAC now", "pay txt.exe now"},
      {"\xE2\x81\xA6" "a\xE2\x81\xA9\xE2\x80\x8F\xD8\x9C", "a"},
      {"bad \xFF\xC3 bytes", "bad  bytes"},
      {std::string(300, 'x'), std::string(300, 'x')},
      {std::string(301, 'x'), std::string(300, 'x') + "\u2026"},
      {std::string(262000, 'y'), std::string(300, 'y') + "\u2026"},
  };
  // The label is cut to 40 bytes, so the 262000-byte case gives a short failure line.
  for (const Case& c : cases) EXPECT_EQ(ShownServiceMessage(c.message), c.shown) << c.message.substr(0, 40);

  // A message that is nothing but controls leaves the fallback text.
  EXPECT_EQ(ReleaseMessage(ReadReleaseAnswer({500, R"({"message":"\u202e\u2066"})"})),
            "The update server could not be asked (500).");
  // A removed character inside the text joins its neighbours without adding a space.
  EXPECT_EQ(ReleaseMessage(ReadReleaseAnswer({500, R"({"message":"a\u202eb"})"})), "ab");
}

TEST(ReleaseAnswer, OwnMessagesAreTranslatedAndTheServicesAreNot) {
  // The guard switches the language to German for the rest of the test.
  const testing::LanguageGuard german("de");
  // The manager's own text changes with the language.
  EXPECT_NE(ReleaseMessage(ReadReleaseAnswer({0, ""})),
            "No connection to the Tovalin server. Check the internet connection.");
  EXPECT_EQ(ReleaseMessage(ReadReleaseAnswer({500, R"({"message":"Down."})"})), "Down.");
  // Per this expectation, the fallback for a 500 with an empty body stays the English text under
  // German.
  EXPECT_EQ(ReleaseMessage(ReadReleaseAnswer({500, ""})), "The update server could not be asked (500).");
}

}  // namespace
}  // namespace corvane
