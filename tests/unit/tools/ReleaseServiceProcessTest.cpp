// The release service program over TLS, as the Manager meets it: started on a free
// port with throwaway certificates, asked with an HTTPS client that trusts only the
// test CA, and stopped with SIGTERM.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "ReleaseScene.h"
#include "ZipReading.h"
#include "service/Sha256.h"
#include "service/SignedDocument.h"

// Declared for posix_spawn, so the child inherits this process's environment.
extern char** environ;

namespace corvane {
namespace {

using testing::ReleaseScene;
using testing::WriteTestFile;

// WaitUntilReady requires the first output line to begin with this text and reads the port number
// right after it.
constexpr char kReadyPrefix[] = "listening on https://localhost:";
// The test expects the build to produce this archive for the 2027 folder at version 1.2.0 on win;
// the download tests fetch it and compare bytes.
const std::string kArchive2027 = "Tovalin-1.2.0-2027-win.zip";

// A CA and a server certificate for DNS:localhost signed by it.
bool MakeTestCertificates(const std::filesystem::path& folder) {
  // Runs from `folder`: a self-signed EC CA, then a server key and CSR, signed by that CA with a
  // localhost SAN and server-auth usage, both valid two days.
  const std::string commands =
      "cd '" + folder.string() +
      "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out ca.pem"
      " -days 2 -subj '/CN=Corvane test CA'"
      " && openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout server.key -out server.csr"
      " -subj '/CN=localhost'"
      " && printf 'subjectAltName=DNS:localhost\\nbasicConstraints=CA:FALSE\\nextendedKeyUsage=serverAuth\\n'"
      " > server.ext"
      " && openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2"
      " -extfile server.ext";
  // Output is discarded; any failing step ends the && chain with a nonzero status, which becomes
  // false.
  return std::system(("(" + commands + ") >/dev/null 2>&1").c_str()) == 0;
}

// The service program as a child process whose standard output the test reads.
class ServiceProcess {
 public:
  // If the pipe cannot be made, the constructor returns with pid_ and output_ still -1 and nothing
  // is started.
  explicit ServiceProcess(const std::vector<std::string>& arguments) {
    int ends[2];
    // O_CLOEXEC keeps both ends out of the child except the copy dup2'd onto its stdout.
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::vector<std::string> line = {CORVANE_RELEASE_SERVICE_PROGRAM};
    line.insert(line.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : line) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // argv points into `line`, which outlives the spawn call; a spawn failure marks the process as
    // absent.
    if (posix_spawn(&pid_, line[0].c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // Closing the parent's write end lets read() return 0 once the child's stdout closes.
    close(ends[1]);
    output_ = ends[0];
  }

  // Kills and reaps a child the test never stopped, so no process outlives a failed assertion;
  // after Stop or ExitCode has reaped it, pid_ is -1 and this is skipped.
  ~ServiceProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
  }

  // The port named by the ready line; -1 when the output ended or nothing came in time.
  int WaitUntilReady() {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Reads until the first newline, the end of output, or the 20 s deadline.
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd ready{output_, POLLIN, 0};
      // 100 ms poll slices keep the deadline checked while the child is silent.
      if (poll(&ready, 1, 100) <= 0) continue;
      char buffer[256];
      const ssize_t count = read(output_, buffer, sizeof buffer);
      // 0 means the child closed its output, so a failed start returns -1 at once instead of at
      // the deadline.
      if (count <= 0) break;
      text.append(buffer, static_cast<std::size_t>(count));
    }
    // Bytes after the first newline are ignored; a partial or different first line gives -1.
    if (!text.starts_with(kReadyPrefix) || text.find('\n') == std::string::npos) return -1;
    return std::atoi(text.c_str() + sizeof kReadyPrefix - 1);
  }

  // The tests expect exit code 0 after SIGTERM.
  int Stop() {
    kill(pid_, SIGTERM);
    return ExitCode();
  }

  // The exit code; -1 when the process was ended by a signal or did not end within 20 s.
  int ExitCode() {
    int status = 0;
    // 2000 checks 10 ms apart make the 20 s limit; WNOHANG lets the loop time out instead of
    // blocking.
    for (int waited = 0; waited < 2000; ++waited) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // Clearing pid_ keeps the destructor from signalling a pid that has already been reaped.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

class ReleaseServiceProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The certificates come from the openssl command line, so without it the test is skipped
    // rather than failed.
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl is not installed";
    ASSERT_TRUE(scene_.Build());
    certificates_ = scene_.temp.Path() / "tls";
    std::filesystem::create_directories(certificates_);
    ASSERT_TRUE(MakeTestCertificates(certificates_));
    // The scene's signing keys as the file passed with --secret.
    WriteTestFile(scene_.temp.Path() / "release.secret", signing::SecretKeyFileText(scene_.options.keys));
    scenarioFile_ = scene_.temp.Path() / "scenario";
  }

  // Positions matter: later tests replace [3] (certificate) and [7] (secret) and erase [6, 8), the
  // --secret pair. Port 0 leaves the choice to the service, which names the port in its ready
  // line.
  std::vector<std::string> Arguments() const {
    return {"--port",   "0",
            "--cert",   (certificates_ / "server.pem").string(),
            "--key",    (certificates_ / "server.key").string(),
            "--secret", (scene_.temp.Path() / "release.secret").string(),
            "--release", scene_.options.outputFolder.string(),
            "--scenario-file", scenarioFile_.string()};
  }

  // Only the test CA is trusted, so a chain or hostname mismatch fails the request; the 10 s read
  // timeout bounds a hung answer.
  std::unique_ptr<httplib::SSLClient> ClientFor(int port) const {
    auto client = std::make_unique<httplib::SSLClient>("localhost", port);
    client->set_ca_cert_path((certificates_ / "ca.pem").string().c_str());
    client->enable_server_certificate_verification(true);
    client->set_read_timeout(10);
    return client;
  }

  static httplib::Result AskRelease(httplib::SSLClient& client) {
    return client.Post("/v1/release", R"({"platform":"win","app_version":"1.0.3","channel":"stable"})",
                       "application/json");
  }

  // Expects status 200, then opens the signed "release" string with the scene's public key under
  // "tovalin.release"; a missing answer or unparsable body gives an empty value after a recorded
  // failure.
  JsonValue OpenRelease(const httplib::Result& answer) const {
    JsonValue body;
    JsonValue payload;
    EXPECT_TRUE(answer && answer->status == 200);
    if (!answer || !ParseJson(answer->body, body)) return payload;
    EXPECT_EQ(OpenSignedDocument(JsonString(body, "release"), scene_.Trusted(), "tovalin.release", payload),
              SignatureCheck::Accept);
    return payload;
  }

  // The address's path and query, as the client asks for it.
  static std::string PathOf(const std::string& url) { return url.substr(url.find("/v1/")); }

  ReleaseScene scene_;
  std::filesystem::path certificates_;
  std::filesystem::path scenarioFile_;
};

// The body must wrap release.txt from the build verbatim, an archive must come back byte for byte,
// and an encoded ../ must not reach release.secret, which sits one folder above out/.
TEST_F(ReleaseServiceProcessTest, ServesTheReleaseAndItsArchivesUntilSigterm) {
  ServiceProcess service(Arguments());
  const int port = service.WaitUntilReady();
  ASSERT_GT(port, 0);
  auto client = ClientFor(port);

  const httplib::Result release = AskRelease(*client);
  ASSERT_TRUE(release) << httplib::to_string(release.error());
  EXPECT_EQ(release->status, 200);
  EXPECT_EQ(release->body, "{\"release\":\"" + scene_.Output("release.txt") + "\"}");
  EXPECT_EQ(release->get_header_value("Content-Type"), "application/json; charset=utf-8");

  const httplib::Result archive = client->Get(("/v1/download/" + kArchive2027).c_str());
  ASSERT_TRUE(archive);
  EXPECT_EQ(archive->status, 200);
  EXPECT_EQ(archive->body, scene_.Output(kArchive2027));
  const httplib::Result escaped = client->Get("/v1/download/..%2Frelease.secret");
  ASSERT_TRUE(escaped);
  EXPECT_EQ(escaped->status, 404);

  EXPECT_EQ(service.Stop(), 0);
}

TEST_F(ReleaseServiceProcessTest, AnExpiredLinkIsRenewedForTheSameBuild) {
  // The test expects the first link to answer 410, and the next release request to list the same
  // file at the old URL plus "?renewed=1", whose download matches the signed size and SHA-256.
  WriteTestFile(scenarioFile_, "expire-once-same\n");
  ServiceProcess service(Arguments());
  const int port = service.WaitUntilReady();
  ASSERT_GT(port, 0);
  auto client = ClientFor(port);

  const JsonValue first = OpenRelease(AskRelease(*client));
  // at(1) throws when fewer than two files are listed, which fails the test.
  const JsonValue& file = JsonMember(first, "files").Elements().at(1);
  const httplib::Result expired = client->Get(PathOf(JsonString(file, "url")).c_str());
  ASSERT_TRUE(expired);
  EXPECT_EQ(expired->status, 410);

  const JsonValue renewed = OpenRelease(AskRelease(*client));
  const JsonValue& renewedFile = JsonMember(renewed, "files").Elements().at(1);
  EXPECT_EQ(JsonString(renewedFile, "url"), JsonString(file, "url") + "?renewed=1");
  const httplib::Result download = client->Get(PathOf(JsonString(renewedFile, "url")).c_str());
  ASSERT_TRUE(download);
  EXPECT_EQ(download->status, 200);
  EXPECT_TRUE(MatchesSizeAndDigest(AsBytes(download->body), JsonInteger(renewedFile, "size", -1),
                                   JsonString(renewedFile, "sha256")));
  EXPECT_EQ(service.Stop(), 0);
}

// Each listed archive must match its signed size and SHA-256 and hold exactly two zip entries; an
// unreadable zip counts as none.
TEST_F(ReleaseServiceProcessTest, TwoPluginArchivesMatchTheirManifest) {
  WriteTestFile(scenarioFile_, "two-plugins");
  ServiceProcess service(Arguments());
  const int port = service.WaitUntilReady();
  ASSERT_GT(port, 0);
  auto client = ClientFor(port);
  const JsonValue manifest = OpenRelease(AskRelease(*client));
  for (const JsonValue& file : JsonMember(manifest, "files").Elements()) {
    const httplib::Result download = client->Get(PathOf(JsonString(file, "url")).c_str());
    ASSERT_TRUE(download);
    EXPECT_TRUE(MatchesSizeAndDigest(AsBytes(download->body), JsonInteger(file, "size", -1),
                                     JsonString(file, "sha256")));
    EXPECT_EQ(testing::ReadZipArchive(download->body).value_or(std::vector<testing::ZipFileRead>{}).size(), 2u);
  }
  EXPECT_EQ(service.Stop(), 0);
}

// A request left waiting on the slow scenario must not hold up shutdown: Stop has to return 0
// within 3 s.
TEST_F(ReleaseServiceProcessTest, StopsPromptlyWhileASlowAnswerWaits) {
  WriteTestFile(scenarioFile_, "slow");
  ServiceProcess service(Arguments());
  const int port = service.WaitUntilReady();
  ASSERT_GT(port, 0);
  std::thread asking([&] {
    auto client = ClientFor(port);
    static_cast<void>(AskRelease(*client));
  });
  // Gives the request time to reach the service before the signal.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto stopping = std::chrono::steady_clock::now();
  EXPECT_EQ(service.Stop(), 0);
  // join waits for the thread's request to end after the service is gone.
  EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(3));
  asking.join();
}

// The published release needs no key at all; only a scenario that signs a changed
// document does, and says so.
TEST_F(ReleaseServiceProcessTest, ServesWithoutAnyKeyAndScenariosThatSignSayTheyNeedOne) {
  std::vector<std::string> arguments = Arguments();
  // Elements 6 and 7 are "--secret" and its file, so the service starts with no key.
  arguments.erase(arguments.begin() + 6, arguments.begin() + 8);  // --secret FILE
  ServiceProcess service(arguments);
  const int port = service.WaitUntilReady();
  ASSERT_GT(port, 0);
  const auto client = ClientFor(port);
  httplib::Result answer = AskRelease(*client);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  // The second request is expected to see the rewritten scenario without a restart.
  WriteTestFile(scenarioFile_, "older-version\n");
  answer = AskRelease(*client);
  ASSERT_TRUE(answer);
  // Signing the changed document needs a key, so the answer is an error naming no_scenario_key.
  EXPECT_EQ(answer->status, 500);
  EXPECT_NE(answer->body.find("no_scenario_key"), std::string::npos) << answer->body;
}

TEST_F(ReleaseServiceProcessTest, StartFailuresEndWithoutTheReadyLine) {
  std::vector<std::string> missingCertificate = Arguments();
  // Index 3 is the --cert value.
  missingCertificate[3] = (certificates_ / "absent.pem").string();
  std::vector<std::string> wrongSecret = Arguments();
  // Index 7 is the --secret value: the TLS key is a readable file but not a release key.
  wrongSecret[7] = (certificates_ / "server.key").string();
  // Bad files are expected to end with 1, bad command lines with 2.
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    int exitCode;
  } cases[] = {
      {"missing certificate", missingCertificate, 1},
      {"not a release key", wrongSecret, 1},
      {"unknown option", {"--port", "0", "--colour", "blue"}, 2},
      {"no release folder", {"--port", "0", "--cert", "a", "--key", "b", "--secret", "c"}, 2},
  };
  for (const auto& c : cases) {
    ServiceProcess service(c.arguments);
    // No ready line appears because the output ends; ExitCode then reaps the child.
    EXPECT_EQ(service.WaitUntilReady(), -1) << c.what;
    EXPECT_EQ(service.ExitCode(), c.exitCode) << c.what;
  }
}

}  // namespace
}  // namespace corvane
