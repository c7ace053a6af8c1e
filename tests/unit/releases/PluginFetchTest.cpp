/*
 * Tests FetchPluginFile against FakeFetch, a port whose platform steps follow a script and which
 * records every call. The fixture sets up a download host, a manifest holding one archive whose
 * size and digest match kArchive, and an install of a known version. Each test scripts the fake,
 * calls Fetch, and checks the DownloadKind and message along with what the fake saw. Taken
 * together, the expectations show the order of steps: running check, file choice, folder, address
 * check, download with limits, size and digest check, plug-in entry check in memory, write,
 * unpack, plug-in lookup with digest comparison, and a second running check.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "releases/PluginFetch.h"
#include "tools/signing/ZipWriter.h"
#include "service/Encodings.h"
#include "service/Sha256.h"

namespace corvane {
namespace {

const std::string kPluginBytes = "the plug-in's bytes";

// A release archive holding these entries, as the release builder makes it.
std::string ZipOf(const std::vector<signing::ZipEntry>& entries) {
  // MakeZipArchive may fail; the empty string that results is then caught by the digest and size
  // checks in the tests.
  const std::optional<Bytes> archive = signing::MakeZipArchive(entries);
  return archive ? std::string(archive->begin(), archive->end()) : std::string();
}

// One entry, named Tovalin.aip, at the archive root; the last test varies the name, the path and
// the number of entries.
const std::string kArchive = ZipOf({{"Tovalin.aip", Bytes(kPluginBytes.begin(), kPluginBytes.end())}});

// Lower-case hex SHA-256, the form compared with the manifest's digest and with result.sha256.
std::string DigestOf(const std::string& bytes) { return HexLower(Sha256(AsBytes(bytes))); }

// The size and digest are those of kArchive, so a 200 reply carrying kArchive passes verification;
// tests change only the address, or overwrite the size and digest afterwards.
ReleaseFile ArchiveFile(std::string url = "https://d.example/T-2025.zip") {
  return {"2025", "win", "T-2025.zip", static_cast<std::int64_t>(kArchive.size()), DigestOf(kArchive), std::move(url)};
}

// Scripted answers for each platform step, and a record of what was done.
class FakeFetch final : public PluginFetchPort {
 public:
  // One answer is popped per IsIllustratorRunning call; an empty queue answers false.
  std::deque<bool> running{false, false};  // before downloading, after unpacking
  // Each Download pops one (status, body) pair; when none is left, it returns 0 with no body.
  std::deque<std::pair<int, std::string>> downloads;
  std::vector<std::string> downloadedUrls;
  std::vector<std::int64_t> downloadLimits;
  std::vector<std::chrono::milliseconds> deadlines;
  // Whether the limits' redirect check accepts an address on the download host, or one on the
  // service host; false when no check was given.
  std::vector<bool> redirectsToTheDownloadHost, redirectsElsewhere;
  // When set, Download requests the stop and returns 0 without touching the script.
  StopRequest* stopDuringDownload = nullptr;  // requested while the download runs, which then ends with 0
  // Returned by every AskForReleaseAgain call, and counted in renewals.
  ReleaseCheck renewal;
  int renewals = 0;
  bool writes = true;
  // Keyed by the full path, so a test can find where the archive was written.
  std::map<std::wstring, std::string> written;
  bool unpacks = true;
  std::vector<std::pair<std::wstring, std::wstring>> unpacked;
  std::wstring pluginFile = L"C:\\T\\unpacked\\Tovalin.aip";
  // FileSha256 ignores its path and hashes this string, so changing it stands for an unpacked file
  // whose bytes differ from the archive's.
  std::string unpackedBytes = kPluginBytes;  // what lies in the unpacked plug-in file

  bool IsIllustratorRunning(const IllustratorInstall&) override {
    const bool answer = running.empty() ? false : running.front();
    if (!running.empty()) running.pop_front();
    return answer;
  }
  int Download(const std::string& url, const DownloadLimits& limits, std::string& body) override {
    downloadedUrls.push_back(url);
    downloadLimits.push_back(limits.maxBytes);
    deadlines.push_back(limits.deadline);
    redirectsToTheDownloadHost.push_back(limits.mayRedirectTo && limits.mayRedirectTo("https://d.example/x.zip"));
    redirectsElsewhere.push_back(limits.mayRedirectTo && limits.mayRedirectTo("https://s.example/v1/download/x.zip"));
    if (stopDuringDownload != nullptr) {
      stopDuringDownload->Request();
      return 0;
    }
    if (downloads.empty()) return 0;
    auto [status, bytes] = downloads.front();
    downloads.pop_front();
    body = bytes;
    return status;
  }
  ReleaseCheck AskForReleaseAgain() override {
    ++renewals;
    return renewal;
  }
  bool WriteNewFile(const std::wstring& path, const std::string& bytes) override {
    if (writes) written[path] = bytes;
    return writes;
  }
  bool UnpackArchive(const std::wstring& archive, const std::wstring& destination) override {
    unpacked.emplace_back(archive, destination);
    return unpacks;
  }
  std::wstring FindSinglePluginFile(const std::wstring&) override { return pluginFile; }
  std::string FileSha256(const std::wstring&) override { return DigestOf(unpackedBytes); }
};

class FetchPluginFileTest : public ::testing::Test {
 protected:
  // The default address in ArchiveFile is on downloadHost. Setting the version to 32.0.0 yields
  // NoFile, which shows the manifest's file is chosen by the install's version.
  FetchPluginFileTest() {
    environment_.serviceBaseAddress = "https://s.example";
    environment_.downloadHost = "d.example";
    manifest_.files = {ArchiveFile()};
    install_.productName = "Adobe Illustrator 2025";
    install_.version = "29.1.0";
  }

  DownloadResult Fetch(const std::wstring& folder = L"C:\\T", const StopRequest* stop = nullptr) {
    return FetchPluginFile(environment_, manifest_, install_, folder, fake_, stop);
  }

  // An available check whose manifest holds only the given file.
  ReleaseCheck RenewalWith(ReleaseFile file) {
    ReleaseCheck check;
    check.available = true;
    check.manifest.files = {std::move(file)};
    return check;
  }

  ManagerEnvironment environment_;
  ReleaseManifest manifest_;
  IllustratorInstall install_;
  FakeFetch fake_;
};

TEST_F(FetchPluginFileTest, GoodDownloadIsWrittenUnpackedAndFound) {
  fake_.downloads = {{200, kArchive}};
  const DownloadResult result = Fetch();
  ASSERT_EQ(result.kind, DownloadKind::Ok);
  EXPECT_EQ(result.pluginFile, L"C:\\T\\unpacked\\Tovalin.aip");
  EXPECT_EQ(result.sha256, DigestOf(kArchive));
  EXPECT_EQ(result.pluginSha256, DigestOf(kPluginBytes)) << "read from the archive in memory";
  // The byte limit is exactly the size the manifest names, and the deadline comes from that same
  // size through DownloadDeadlineFor.
  EXPECT_EQ(fake_.downloadLimits, std::vector<std::int64_t>{static_cast<std::int64_t>(kArchive.size())});
  EXPECT_EQ(fake_.deadlines, std::vector<std::chrono::milliseconds>{DownloadDeadlineFor(kArchive.size())});
  // A redirect may hand the download to the download host, and nowhere else.
  EXPECT_EQ(fake_.redirectsToTheDownloadHost, std::vector<bool>{true});
  EXPECT_EQ(fake_.redirectsElsewhere, std::vector<bool>{false});
  // The archive is written under its manifest file name inside the folder, then unpacked into an
  // "unpacked" subfolder.
  EXPECT_EQ(fake_.written.at(L"C:\\T\\T-2025.zip"), kArchive);
  ASSERT_EQ(fake_.unpacked.size(), 1u);
  EXPECT_EQ(fake_.unpacked[0].second, L"C:\\T\\unpacked");
}

// Each of these stops before Download is called. The fake's calls are reused across the steps,
// which is why running is cleared and the version reset between them.
TEST_F(FetchPluginFileTest, StepsThatEndBeforeAnyDownload) {
  fake_.running = {true};
  DownloadResult result = Fetch();
  EXPECT_EQ(result.kind, DownloadKind::IllustratorRunning);
  EXPECT_EQ(result.text, DisplayName(install_));

  fake_.running.clear();
  install_.version = "32.0.0";
  EXPECT_EQ(Fetch().kind, DownloadKind::NoFile);

  install_.version = "29.1.0";
  // An empty folder is refused as NotPutIn.
  EXPECT_EQ(Fetch(L"").kind, DownloadKind::NotPutIn);

  manifest_.files = {ArchiveFile("https://evil.example/T-2025.zip")};
  result = Fetch();
  EXPECT_EQ(result.kind, DownloadKind::NotDownloaded);
  EXPECT_EQ(result.text, "The release names an address Tovalin does not download from.");
  // An address off the download host is refused before any download is made.
  EXPECT_TRUE(fake_.downloadedUrls.empty());
}

// Status 0 reads as no connection; any other failure, including 206 though it is a 2xx status,
// reads as a download that may have expired. None of these statuses asks for the release again,
// and nothing is written.
TEST_F(FetchPluginFileTest, FailedDownloadsSayWhetherAnythingCame) {
  const std::string expired = "The download did not come (it may have expired). Try again.";
  const std::string offline = "The download did not come. Check the internet connection and try again.";
  const std::vector<std::pair<int, std::string>> cases = {{0, offline}, {404, expired}, {500, expired}, {206, expired}};
  for (const auto& [status, message] : cases) {
    fake_.downloads = {{status, kArchive}};
    const DownloadResult result = Fetch();
    EXPECT_EQ(result.kind, DownloadKind::NotDownloaded) << status;
    EXPECT_EQ(result.text, message) << status;
  }
  EXPECT_TRUE(fake_.written.empty());
  EXPECT_EQ(fake_.renewals, 0);
}

TEST_F(FetchPluginFileTest, AStopDuringTheDownloadEndsItAsStopped) {
  StopRequest stop;
  fake_.stopDuringDownload = &stop;
  const DownloadResult result = Fetch(L"C:\\T", &stop);
  EXPECT_EQ(result.kind, DownloadKind::Stopped);
  EXPECT_TRUE(fake_.written.empty());
  EXPECT_TRUE(fake_.unpacked.empty());

  // A 0 after the stop was requested is the stop; without a request, a missing connection.
  fake_.stopDuringDownload = nullptr;
  fake_.downloads = {{0, ""}};
  // The earlier request stays set, so a plain 0 reply now counts as a stop.
  EXPECT_EQ(Fetch(L"C:\\T", &stop).kind, DownloadKind::Stopped);
  StopRequest notRequested;
  fake_.downloads = {{0, ""}};
  EXPECT_EQ(Fetch(L"C:\\T", &notRequested).kind, DownloadKind::NotDownloaded);
}

// A 410 reply asks for the release once. The renewed file keeps the same size and digest and
// changes only the address, and the second download uses that address.
TEST_F(FetchPluginFileTest, AnExpiredLinkIsRenewedOnceForTheSameBuild) {
  fake_.renewal = RenewalWith(ArchiveFile("https://d.example/T-2025.zip?renewed=1"));
  fake_.downloads = {{410, "expired"}, {200, kArchive}};
  EXPECT_EQ(Fetch().kind, DownloadKind::Ok);
  EXPECT_EQ(fake_.renewals, 1);
  EXPECT_EQ(fake_.downloadedUrls.back(), "https://d.example/T-2025.zip?renewed=1");

  // A second 410 is not renewed again.
  fake_.renewals = 0;
  // The renewal also answers 410, so the fetch ends there and the scripted 200 is never consumed.
  fake_.downloads = {{410, ""}, {410, ""}, {200, kArchive}};
  const DownloadResult result = Fetch();
  EXPECT_EQ(result.kind, DownloadKind::NotDownloaded);
  EXPECT_EQ(result.text, "The download did not come (it may have expired). Try again.");
  EXPECT_EQ(fake_.renewals, 1);
}

TEST_F(FetchPluginFileTest, ARenewalThatDoesNotGiveTheSameBuildEndsWithoutDownloading) {
  ReleaseFile otherBuild = ArchiveFile("https://d.example/new.zip");
  // A digest that differs from kArchive's, standing for a different build behind a fresh link.
  otherBuild.sha256 = std::string(64, 'f');
  ReleaseFile evilAddress = ArchiveFile("https://evil.example/T-2025.zip");
  ReleaseCheck unavailable;
  unavailable.message = "no";
  // Available, but the manifest holds no files.
  ReleaseCheck noFile;
  noFile.available = true;
  // A different digest, an unavailable release, an empty manifest and an off-host address all end
  // after the first download, without trying the 200 reply.
  const std::vector<std::pair<ReleaseCheck, DownloadKind>> cases = {
      {RenewalWith(otherBuild), DownloadKind::NotDownloaded},
      {unavailable, DownloadKind::NotDownloaded},
      {noFile, DownloadKind::NotDownloaded},
      {RenewalWith(evilAddress), DownloadKind::NotDownloaded},
  };
  for (const auto& [renewal, kind] : cases) {
    fake_.renewal = renewal;
    fake_.downloadedUrls.clear();
    fake_.downloads = {{410, ""}, {200, kArchive}};
    const DownloadResult result = Fetch();
    EXPECT_EQ(result.kind, kind);
    EXPECT_EQ(fake_.downloadedUrls.size(), 1u) << "no second download";
  }
  fake_.renewal = RenewalWith(evilAddress);
  fake_.downloads = {{410, ""}};
  // A renewal that names an off-host address gives the same message as an off-host address in the
  // first manifest.
  EXPECT_EQ(Fetch().text, "The release names an address Tovalin does not download from.");
}

TEST_F(FetchPluginFileTest, DamagedDownloadsAreNeverWritten) {
  std::string changed = kArchive;
  // Flipping one bit keeps the size unchanged, so only the digest check can catch it.
  changed[3] ^= 1;
  // A body one byte short, one byte too long, altered, or empty: each must be refused as Damaged
  // before any write or unpack.
  const std::vector<std::string> bodies = {kArchive.substr(0, kArchive.size() - 1), kArchive + "x", changed, ""};
  for (const std::string& body : bodies) {
    fake_.downloads = {{200, body}};
    EXPECT_EQ(Fetch().kind, DownloadKind::Damaged) << body;
  }
  EXPECT_TRUE(fake_.written.empty());
  EXPECT_TRUE(fake_.unpacked.empty());
}

TEST_F(FetchPluginFileTest, LaterStepsFailWithTheirKinds) {
  fake_.downloads = {{200, kArchive}};
  // A failed write ends as NotPutIn and never reaches unpacking.
  fake_.writes = false;
  EXPECT_EQ(Fetch().kind, DownloadKind::NotPutIn);
  EXPECT_TRUE(fake_.unpacked.empty());

  fake_.writes = true;
  fake_.downloads = {{200, kArchive}};
  fake_.unpacks = false;
  EXPECT_EQ(Fetch().kind, DownloadKind::NotUnpacked);

  fake_.unpacks = true;
  fake_.downloads = {{200, kArchive}};
  fake_.pluginFile.clear();  // none, or more than one
  EXPECT_EQ(Fetch().kind, DownloadKind::NotUnpacked);

  // Illustrator was started while the archive came.
  fake_.pluginFile = L"C:\\T\\unpacked\\Tovalin.aip";
  fake_.downloads = {{200, kArchive}};
  // The first answer belongs to the check before downloading and the second to the check after
  // unpacking.
  fake_.running = {false, true};
  const DownloadResult result = Fetch();
  EXPECT_EQ(result.kind, DownloadKind::IllustratorRunning);
  EXPECT_EQ(result.text, DisplayName(install_));
}

// The plug-in's digest comes from the verified archive in memory. An archive swapped on
// the disk before tar.exe read it, or an unpacked file swapped before it is looked at,
// gives a plug-in file with other bytes, which is refused; so is an archive in which
// the plug-in file can't be read.
TEST_F(FetchPluginFileTest, AnUnpackedFileWithOtherBytesThanTheArchivesIsRefused) {
  fake_.downloads = {{200, kArchive}};
  fake_.unpackedBytes = "swapped on the disk";
  EXPECT_EQ(Fetch().kind, DownloadKind::NotUnpacked);

  const Bytes plugin(kPluginBytes.begin(), kPluginBytes.end());
  // A plug-in inside a subfolder, an entry with another name, two plug-in files, and bytes that
  // are not a zip at all.
  for (const std::string& archive : {ZipOf({{"sub/Tovalin.aip", plugin}}), ZipOf({{"readme.txt", plugin}}),
                                     ZipOf({{"Tovalin.aip", plugin}, {"Corvane.aip", plugin}}), std::string("not a zip")}) {
    manifest_.files = {ArchiveFile()};
    // The manifest is made to match each archive, so the download verifies and any refusal comes
    // from the archive's contents.
    manifest_.files[0].size = static_cast<std::int64_t>(archive.size());
    manifest_.files[0].sha256 = DigestOf(archive);
    // Restored after the first part, so the unpacked file's digest matches and only the archive
    // decides the outcome.
    fake_.unpackedBytes = kPluginBytes;
    fake_.written.clear();
    fake_.downloads = {{200, archive}};
    EXPECT_EQ(Fetch().kind, DownloadKind::NotUnpacked);
    EXPECT_TRUE(fake_.written.empty()) << "refused before anything was written";
  }
}

}  // namespace
}  // namespace corvane
