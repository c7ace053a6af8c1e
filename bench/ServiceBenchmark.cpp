// Prints the throughput of Sha256 over 200 MiB held in memory beside OpenSSL's
// (openssl speed -evp sha256, 16 KiB blocks) and sha256sum's on the same bytes,
// and ParseJson's speed on a 256 KiB release answer and on a large manifest.
//
//   bench_service [--runs N] [--hash-mib N] [--parses N]
//     best of N runs (3 for the hashes, 5 for the parses by default) over N MiB (200)
//     and of N parses (50) each
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "service/Encodings.h"
#include "service/Json.h"
#include "service/Sha256.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

template <typename Work>
double BestSeconds(int runs, Work work) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    work();
    best = std::min(best, SecondsSince(start));
  }
  return best;
}

std::string RunCommand(const std::string& command) {
  std::string output;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t read = std::fread(buffer, 1, sizeof(buffer), pipe)) output.append(buffer, read);
    pclose(pipe);
  }
  return output;
}

// "sha256  ... 16384 bytes" table line of openssl speed: the last column, in kB/s (1000 bytes).
double OpenSslBytesPerSecond(int seconds) {
  const std::string output =
      RunCommand("openssl speed -evp sha256 -bytes 16384 -seconds " + std::to_string(seconds) + " 2>/dev/null");
  const std::size_t line = output.rfind("\nsha256");
  if (line == std::string::npos) return 0;
  const std::string row = output.substr(line + 1, output.find('\n', line + 1) - line - 1);
  const std::size_t lastBlank = row.find_last_of(' ');
  return std::atof(row.substr(lastBlank + 1).c_str()) * 1000.0;
}

std::string ReleaseManifestJson(std::size_t targetBytes) {
  std::string json = R"({"v":1,"typ":"tovalin.release","kid":"r1","version":"1.4.2","channel":"stable",)"
                     R"("platform":"win","iat":1765500000,"files":[)";
  for (int i = 0; json.size() < targetBytes - 400; ++i) {
    if (i > 0) json += ',';
    json += R"({"illustrator":")" + std::to_string(2019 + i % 8) + R"(","platform":"win","name":"Tovalin-)" +
            std::to_string(i) + R"(.zip","size":)" + std::to_string(1048576 + i) +
            R"(,"sha256":"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08",)"
            R"("url":"https://downloads.tovalin.app/plugin/1.4.2/Tovalin-)" + std::to_string(i) + R"(.zip?sig=abc\u0026e=1"})";
  }
  return json + R"(],"manager":{"version":"1.0.4","url":"https://downloads.tovalin.app/m.exe","sha256":"00"}})";
}

// False when the text does not parse: then nothing is printed.
bool ReportJson(const char* what, const std::string& text, int runs, int repeats) {
  corvane::JsonValue value;
  if (!corvane::ParseJson(text, value)) {
    std::fprintf(stderr, "%s did not parse\n", what);
    return false;
  }
  const double seconds = BestSeconds(runs, [&] {
    for (int i = 0; i < repeats; ++i) {
      corvane::JsonValue parsed;
      if (!corvane::ParseJson(text, parsed)) std::abort();
    }
  });
  const double perParse = seconds / repeats;
  std::printf("%-44s %8zu bytes  %8.3f ms  %8.1f MB/s\n", what, text.size(), perParse * 1e3,
              static_cast<double>(text.size()) / perParse / 1e6);
  return true;
}

// The value of a numeric option, at least 1.
int OptionFrom(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return std::max(1, std::atoi(argv[i + 1]));
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  const int hashRuns = OptionFrom(argc, argv, "--runs", 3);
  const int parseRuns = OptionFrom(argc, argv, "--runs", 5);
  const int parses = OptionFrom(argc, argv, "--parses", 50);
  const std::size_t hashMib = static_cast<std::size_t>(OptionFrom(argc, argv, "--hash-mib", 200));
  const std::size_t hashBytes = hashMib * 1024 * 1024;
  std::vector<std::uint8_t> bytes(hashBytes);
  std::uint32_t state = 12345;
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>((state = state * 1664525u + 1013904223u) >> 24);

  corvane::Sha256Digest digest{};
  const double oursSeconds = BestSeconds(hashRuns, [&] { digest = corvane::Sha256(bytes); });
  const double ours = hashBytes / oursSeconds;

  const std::string path = "/tmp/corvane-sha256-bench.bin";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), hashBytes);
  std::string sumOutput;
  const double sumSeconds = BestSeconds(hashRuns, [&] { sumOutput = RunCommand("sha256sum " + path); });
  std::remove(path.c_str());
  const double sum = hashBytes / sumSeconds;
  const bool same = sumOutput.rfind(corvane::HexLower(digest), 0) == 0;
  const double openssl = OpenSslBytesPerSecond(hashRuns);

  std::printf("SHA-256 over %zu MiB held in memory (GB/s = 1e9 bytes per second)\n", hashMib);
  std::printf("  corvane::Sha256 (libgcrypt)       %6.2f GB/s\n", ours / 1e9);
  std::printf("  openssl speed -evp sha256, 16 KiB %6.2f GB/s   ratio ours/openssl   %.2f\n", openssl / 1e9,
              openssl > 0 ? ours / openssl : 0.0);
  std::printf("  sha256sum (same bytes, from file) %6.2f GB/s   ratio ours/sha256sum %.2f   digests %s\n", sum / 1e9,
              ours / sum, same ? "agree" : "DIFFER");

  std::printf("\nParseJson (best of %d runs of %d parses)\n", parseRuns, parses);
  const std::string manifest = ReleaseManifestJson(200 * 1024);
  std::string answer = R"({"release":")";
  answer += std::string(corvane::kJsonMaxTextBytes - answer.size() - 2, 'Q');
  answer += "\"}";
  const bool parsed = ReportJson("release answer, 256 KiB (one long string)", answer, parseRuns, parses) &&
                      ReportJson("release manifest, 200 KiB (many file entries)", manifest, parseRuns, parses);
  return same && parsed ? 0 : 1;
}
