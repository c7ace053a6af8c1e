// tovalin-release-service: the local HTTPS release service of the tests and the demo.
//
//   tovalin-release-service --port N --cert server.pem --key server.key
//                           --release FOLDER [--scenario-file FILE [--secret scenario.secret]]
//
// Serves the release published in FOLDER (by "tovalin-sign release") on 127.0.0.1:N,
// as it was signed: the release secret is never needed here. Only scenarios that
// answer with a changed document sign it again, with a throwaway key (--secret); a
// release key that this build trusts is refused, so it never sits on a serving host.
// prints "listening on https://localhost:N" once it accepts connections (N is the bound
// port, also with --port 0) and serves until SIGTERM or SIGINT, then exits 0. The
// scenario file's first word picks the answers (see docs/release-service.md).
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <charconv>
#include <iostream>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>
#include <string>
#include <thread>

#include "service/TrustedKeys.h"
#include "tools/release-service/HttpsService.h"
#include "tools/release-service/ReleaseResponder.h"
#include "tools/signing/ToolFiles.h"

namespace {

using namespace corvane;
using namespace corvane::release_service;

struct Arguments {
  int port = -1;
  std::string certificate;
  std::string key;
  std::string secret;
  std::string release;
  std::string scenarioFile;
};

int Fail(const std::string& message, int code = 1) {
  std::cerr << "tovalin-release-service: " << message << "\n";
  return code;
}

bool ParsePort(const std::string& text, int& port) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && end == text.data() + text.size() && port >= 0 && port <= 65535;
}

bool ParseArguments(int argc, char** argv, Arguments& arguments) {
  std::map<std::string, std::string> values;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc || !values.emplace(argv[i], argv[i + 1]).second) return false;
  }
  for (const auto& [option, value] : values) {
    if (option == "--port") {
      if (!ParsePort(value, arguments.port)) return false;
    } else if (option == "--cert") {
      arguments.certificate = value;
    } else if (option == "--key") {
      arguments.key = value;
    } else if (option == "--secret") {
      arguments.secret = value;
    } else if (option == "--release") {
      arguments.release = value;
    } else if (option == "--scenario-file") {
      arguments.scenarioFile = value;
    } else {
      return false;
    }
  }
  return arguments.port >= 0 && !arguments.certificate.empty() && !arguments.key.empty() &&
         !arguments.release.empty();
}

// SIGTERM and SIGINT are taken by a waiting thread instead of a handler, so that
// stopping the server does not run inside a signal handler. Blocked before any
// other thread starts, so every thread inherits the mask.
sigset_t StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  return signals;
}

int Serve(const Arguments& arguments, const std::optional<signing::KeyPair>& keys) {
  std::vector<std::filesystem::path> privateFiles{arguments.key};
  if (!arguments.secret.empty()) privateFiles.emplace_back(arguments.secret);
  ReleaseResponder responder({arguments.release, arguments.scenarioFile, keys, std::move(privateFiles)});
  HttpsService service(arguments.certificate, arguments.key, responder);
  if (!service.IsReady()) return Fail("cannot load the certificate " + arguments.certificate + " or its key");
  const int port = service.Bind(arguments.port);
  if (port < 0) return Fail("cannot listen on 127.0.0.1:" + std::to_string(arguments.port));

  const sigset_t signals = StopSignals();
  std::atomic<bool> signalled = false;
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&signals, &signal);
    signalled = true;
    service.Stop();
  });
  std::cout << "listening on https://localhost:" << port << std::endl;
  static_cast<void>(service.Serve());
  // Serving ends only through Stop(), so without a signal it failed; the stopper
  // still waits and is woken to end.
  const bool stoppedBySignal = signalled;
  if (!stoppedBySignal) pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  return stoppedBySignal ? 0 : Fail("serving failed");
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!ParseArguments(argc, argv, arguments)) {
    std::cerr << "usage: tovalin-release-service --port N --cert server.pem --key server.key\n"
                 "                               --release FOLDER [--scenario-file FILE [--secret scenario.secret]]\n";
    return 2;
  }
  const sigset_t signals = StopSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  if (arguments.secret.empty()) return Serve(arguments, std::nullopt);
  std::string secretText;
  if (!signing::ReadWholeFile(arguments.secret, secretText)) return Fail("cannot read " + arguments.secret);
  const std::optional<signing::KeyPair> keys = signing::ReadSecretKeyFileText(secretText);
  if (!keys) return Fail("not a secret key file: " + arguments.secret);
  if (IsReleaseKey(*keys, ReleaseTrustedKeys())) {
    return Fail("refusing " + arguments.secret + ": it is a release key this build trusts; scenarios need a throwaway key");
  }
  return Serve(arguments, keys);
}
