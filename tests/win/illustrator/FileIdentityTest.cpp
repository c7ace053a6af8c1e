// File identities on the real file system under Wine, and a refresh's knowledge of a
// plug-in file that is then replaced as an install replaces it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "illustrator/DiscoveryReadsWin.h"
#include "illustrator/FileIdentityWin.h"
#include "illustrator/RememberedFileReads.h"
#include "tests/win/illustrator/ScratchFolder.h"

namespace corvane {
namespace {

using testing::CopyStandIn;
using testing::ScratchFolder;
using testing::WriteBytes;

FileIdentity IdentityOf(const std::wstring& path) {
  FileIdentity identity;
  EXPECT_TRUE(ReadFileIdentity(path, identity));
  return identity;
}

TEST(ReadFileIdentity, FollowsTheFileThroughItsChanges) {
  const ScratchFolder scratch;
  const std::wstring file = scratch / L"Adobe Illustrator Prefs";
  ASSERT_TRUE(WriteBytes(file, "/loadAdditionalPlugins 0\n"));
  const FileIdentity first = IdentityOf(file);
  EXPECT_EQ(IdentityOf(file), first);
  EXPECT_EQ(first.size, 25u);

  ASSERT_TRUE(WriteBytes(file, "/loadAdditionalPlugins 1\n/plugins [ 0\n]\n"));
  const FileIdentity rewritten = IdentityOf(file);
  EXPECT_EQ(rewritten.fileIndex, first.fileIndex);
  EXPECT_NE(rewritten.size, first.size);

  const std::wstring replacement = scratch / L"replacement";
  ASSERT_TRUE(WriteBytes(replacement, "/loadAdditionalPlugins 1\n/plugins [ 0\n]\n"));
  ASSERT_TRUE(MoveFileExW(replacement.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_NE(IdentityOf(file).fileIndex, rewritten.fileIndex);

  FileIdentity none;
  EXPECT_FALSE(ReadFileIdentity(scratch / L"missing", none));
  EXPECT_FALSE(ReadFileIdentity(scratch.Path(), none));  // a folder
}

// What a refresh learned of a plug-in file is not taken for the file an install puts in
// its place (a new file renamed over it) or for one copied over it.
TEST(RememberedFileReads, ReadsAReplacedPluginFileAgain) {
  const ScratchFolder scratch;
  const std::wstring plugin = scratch / L"Plug-ins\\Tovalin.aip";
  ASSERT_TRUE(CopyStandIn(CORVANE_FIXTURE_PLUGIN_CURRENT, plugin));
  WinDiscoveryReads system;
  FileKnowledge knowledge;
  const auto versionNow = [&] {
    RememberedFileReads reads(system, ReadFileIdentity, knowledge);
    VersionInfo info;
    return reads.ReadVersionInfo(plugin, info) ? info.version : std::string("none");
  };
  EXPECT_EQ(versionNow(), "1.2.0");
  EXPECT_EQ(versionNow(), "1.2.0");

  const std::wstring part = scratch / L"Plug-ins\\.Tovalin.aip.part";
  ASSERT_TRUE(CopyStandIn(CORVANE_FIXTURE_PLUGIN_OLDER, part));
  ASSERT_TRUE(MoveFileExW(part.c_str(), plugin.c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(versionNow(), "0.9.0");

  ASSERT_TRUE(CopyStandIn(CORVANE_FIXTURE_PLUGIN_CURRENT, plugin));
  EXPECT_EQ(versionNow(), "1.2.0");

  ASSERT_TRUE(DeleteFileW(plugin.c_str()));
  EXPECT_EQ(versionNow(), "none");
}

}  // namespace
}  // namespace corvane
