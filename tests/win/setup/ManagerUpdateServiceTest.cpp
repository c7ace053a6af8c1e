// The Manager update's download against the local release service over HTTPS: only a
// body whose digest matches the expected one is written, always as a new file: a
// left-over update is deleted first, one held open is left alone and fails the update.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

#include "installer/WholeFilesWin.h"
#include "releases/ManagerUpdateWin.h"
#include "service/Encodings.h"
#include "service/Sha256.h"
#include "support/TextConversionWin.h"
#include "tests/win/common/ScratchFolder.h"

namespace corvane {
namespace {

using testing::ScratchFolder;

constexpr char kService[] = "https://localhost:8443";
// Any file the service publishes stands in for a Manager build.
constexpr char kPublishedName[] = "Tovalin-1.2.0-2025-win.zip";

std::string PublishedBytes() {
  std::string bytes;
  const std::wstring path = Utf8ToWide(CORVANE_RELEASE_SERVICE_DIR) + L"\\release\\" + Utf8ToWide(kPublishedName);
  if (!ReadWholeFile(path, bytes)) return {};
  return bytes;
}

std::string DigestOf(const std::string& bytes) {
  return HexLower(Sha256(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                       bytes.size())));
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(ManagerUpdateServiceTest, OnlyAVerifiedDownloadIsWrittenAndNeverOverAFileInUse) {
  const std::string published = PublishedBytes();
  ASSERT_FALSE(published.empty()) << "the local release service's release is missing";
  ScratchFolder temp;
  const std::wstring folder = temp.Path() + L"\\";
  const std::wstring target = folder + kManagerUpdateFileName;
  const std::string url = std::string(kService) + "/v1/download/" + kPublishedName;

  ManagerUpdateDownload download = DownloadManagerUpdate(url, std::string(64, '0'), kService, "localhost", folder);
  EXPECT_EQ(download.result, ManagerUpdateResult::NotVerified);
  EXPECT_FALSE(Exists(target)) << "a body that failed its digest was written";

  download = DownloadManagerUpdate(url, DigestOf(published), kService, "localhost", folder);
  ASSERT_EQ(download.result, ManagerUpdateResult::Updated);
  EXPECT_EQ(download.path, target);
  std::string written;
  ASSERT_TRUE(ReadWholeFile(target, written));
  EXPECT_EQ(written, published);

  // A file left by an earlier update gives way to the new verified one...
  ASSERT_TRUE(WriteFileAtomically(target, "left over"));
  download = DownloadManagerUpdate(url, DigestOf(published), kService, "localhost", folder);
  ASSERT_EQ(download.result, ManagerUpdateResult::Updated) << "a left-over update blocks every later one";
  ASSERT_TRUE(ReadWholeFile(target, written));
  EXPECT_EQ(written, published);

  // ...but one still held open (a running update) is never written over.
  ASSERT_TRUE(WriteFileAtomically(target, "running"));
  HANDLE held = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  download = DownloadManagerUpdate(url, DigestOf(published), kService, "localhost", folder);
  CloseHandle(held);
  EXPECT_EQ(download.result, ManagerUpdateResult::NotWritten);
  EXPECT_TRUE(download.path.empty());
  ASSERT_TRUE(ReadWholeFile(target, written));
  EXPECT_EQ(written, "running") << "a file in use was replaced";
}

}  // namespace
}  // namespace corvane
