// WinHTTP against the local release service over TLS: answers, caps and failures.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include <chrono>
#include <thread>

#include "releases/ReleaseAnswer.h"
#include "releases/ReleaseFileChoice.h"
#include "releases/ReleaseServiceWin.h"
#include "service/HttpClientWin.h"
#include "tests/win/releases/ReleaseServiceFixture.h"

namespace corvane::testing {
namespace {

using HttpClient = ReleaseServiceTest;

std::string ReleaseUrl() { return ReleaseRequestAddress(build::kServiceBaseAddress); }

ServiceAnswer AskService(int timeoutMs = 15000) {
  return ServiceRequest("POST", ReleaseUrl(), ReleaseRequestBody(), timeoutMs);
}

TEST_F(HttpClient, ServiceAnswersAreReadWholeUpToTheLimit) {
  ServiceAnswer answer = AskService();
  EXPECT_EQ(answer.status, 200);
  EXPECT_NE(answer.body.find("\"release\""), std::string::npos) << answer.body;

  UseScenario("answer-262144");
  answer = AskService();
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body.size(), 262144u);

  UseScenario("answer-262145");
  answer = AskService();
  EXPECT_EQ(answer.status, 0);
  EXPECT_TRUE(answer.body.empty());
}

TEST_F(HttpClient, FailureStatusesComeWithTheirBodies) {
  UseScenario("500-message");
  const ServiceAnswer answer = AskService();
  EXPECT_EQ(answer.status, 500);
  EXPECT_NE(answer.body.find("maintenance"), std::string::npos) << answer.body;
}

TEST_F(HttpClient, EveryFailureToReachTheServiceIsStatusZero) {
  UseScenario("slow");
  const std::vector<std::pair<const char*, ServiceAnswer>> failures = {
      {"time-out", AskService(1500)},
      {"refused connection", ServiceRequest("POST", "https://localhost:1/v1/release", "{}", 5000)},
      {"certificate not for this name", ServiceRequest("POST", "https://127.0.0.1:8443/v1/release", "{}", 5000)},
      {"unknown host", ServiceRequest("POST", "https://no-such-host.invalid/v1/release", "{}", 5000)},
      {"malformed address", ServiceRequest("POST", "not an address", "{}", 5000)},
      {"other scheme", ServiceRequest("POST", "ftp://localhost:8443/v1/release", "{}", 5000)},
  };
  for (const auto& [what, answer] : failures) {
    EXPECT_EQ(answer.status, 0) << what;
    EXPECT_TRUE(answer.body.empty()) << what;
  }
}

TEST_F(HttpClient, DownloadsAreCappedAndNotJudged) {
  ReleaseCheck check = AskForRelease(Environment());
  ASSERT_TRUE(check.available) << check.message;
  ASSERT_FALSE(check.manifest.files.empty());
  const ReleaseFile file = check.manifest.files.front();

  std::string body = "left over";
  EXPECT_EQ(DownloadToMemory(file.url, file.size, body), 200);
  EXPECT_EQ(body, PublishedFile(file.name));

  // Over the maximum: the status as received and a body longer than the maximum.
  EXPECT_EQ(DownloadToMemory(file.url, file.size - 1, body), 200);
  EXPECT_GT(static_cast<std::int64_t>(body.size()), file.size - 1);

  EXPECT_EQ(DownloadToMemory("http://localhost:8443/v1/download/" + file.name, file.size, body), 0);
  EXPECT_TRUE(body.empty());

  UseScenario("expire-always");
  EXPECT_EQ(DownloadToMemory(file.url, file.size, body), 410);
  EXPECT_EQ(DownloadToMemory("https://localhost:8443/v1/download/missing.zip", 100, body), 404);

  // An answer that never ends is not read past the cap: what follows the cap is the
  // appended zeros, never more of the answer, and it returns long before the deadline.
  UseScenario("endless-download");
  DownloadLimits limits = LimitsForDownload(1 << 20);
  limits.deadline = std::chrono::seconds(30);
  const DWORD started = GetTickCount();
  EXPECT_EQ(DownloadToMemory(file.url, limits, body), 200);
  EXPECT_LT(GetTickCount() - started, 15000u);
  ASSERT_GT(body.size(), std::size_t{1} << 20);
  EXPECT_EQ(body.back(), '\0');
  EXPECT_EQ(body.find_first_not_of('x'), body.find('\0'));
}

ReleaseFile FirstPublishedFile() {
  ReleaseCheck check = AskForRelease(ManagerEnvironment{"", build::kServiceBaseAddress, build::kDownloadHost,
                                                        ReleaseTrustedKeys()});
  return check.available && !check.manifest.files.empty() ? check.manifest.files.front() : ReleaseFile{};
}

// A server that sends a byte a second keeps every per-call time-out happy: only the
// overall deadline, or the user's stop, ends the download.
TEST_F(HttpClient, ADownloadThatNeverEndsIsEndedByItsDeadlineOrAStop) {
  const ReleaseFile file = FirstPublishedFile();
  ASSERT_FALSE(file.url.empty());
  UseScenario("slow-drip");
  std::string body;
  DownloadLimits limits = LimitsForDownload(file.size);
  limits.deadline = std::chrono::milliseconds(2500);
  DWORD started = GetTickCount();
  EXPECT_EQ(DownloadToMemory(file.url, limits, body), 0);
  DWORD took = GetTickCount() - started;
  EXPECT_GE(took, 2000u);
  EXPECT_LT(took, 6000u);

  StopRequest stop;
  limits = LimitsForDownload(file.size, &stop);
  std::thread user([&stop] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    stop.Request();
  });
  started = GetTickCount();
  EXPECT_EQ(DownloadToMemory(file.url, limits, body), 0);
  took = GetTickCount() - started;
  user.join();
  EXPECT_LT(took, 6000u);
}

// A redirect may lead only where the caller allows: the release download limits allow
// the download host alone, and the service sends its redirect to another host name.
TEST_F(HttpClient, RedirectsAreFollowedOnlyToAllowedAddresses) {
  const ReleaseFile file = FirstPublishedFile();
  ASSERT_FALSE(file.url.empty());
  UseScenario("redirect-elsewhere");
  std::string body = "left over";
  EXPECT_EQ(DownloadToMemory(file.url, ReleaseDownloadLimits(file.size, build::kDownloadHost), body), 302);
  EXPECT_TRUE(body.empty());
  EXPECT_EQ(DownloadToMemory(file.url, file.size, body), 302);

  // Allowed, the same redirect is followed (to the same scenario, which redirects
  // again, until the hop limit gives up with the redirect's status).
  DownloadLimits anywhere = LimitsForDownload(file.size);
  int hops = 0;
  anywhere.mayRedirectTo = [&hops](std::string_view) { return ++hops > 0; };
  EXPECT_EQ(DownloadToMemory(file.url, anywhere, body), 302);
  EXPECT_EQ(hops, 5);
}

}  // namespace
}  // namespace corvane::testing
