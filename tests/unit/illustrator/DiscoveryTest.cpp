/*
 * Checks that DiscoverIllustrators, reading through a CachedReads wrapper, gives the same
 * installations, plug-in files, target folders, versions and ownership as the single searches run
 * one by one on a fresh fake computer. It also checks that, thanks to the cache, no read reaches
 * the fake system more than once. LayOutComputer builds the same computer for both sides, and
 * Running2025 supplies the running processes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "illustrator/CachedReads.h"
#include "illustrator/Discovery.h"
#include "illustrator/InstallSearch.h"
#include "illustrator/PluginSearch.h"
#include "tests/unit/illustrator/FakeDiscoveryReads.h"

namespace corvane {
namespace {

using testing::FakeDiscoveryReads;

// The trailing backslash lets folder names be appended directly.
constexpr wchar_t kAdobe[] = L"C:\\Program Files\\Adobe\\";
constexpr wchar_t kSettings[] = L"C:\\Users\\ana\\AppData\\Roaming\\Adobe\\";

// Three installations as a user's computer has them: 2025 with a copy in its
// Plug-ins folder and one in the additional folder its preferences name, a Beta whose
// settings folder is a best match, and 2024 without the plug-in.
void LayOutComputer(FakeDiscoveryReads& reads) {
  const std::wstring ai2025 = std::wstring(kAdobe) + L"Adobe Illustrator 2025";
  reads.AddIllustrator(ai2025, "Adobe Illustrator 2025", "29.2.1");
  reads.AddIllustrator(std::wstring(kAdobe) + L"Adobe Illustrator 2024", "Adobe Illustrator 2024", "28.7.1");
  reads.AddIllustrator(L"D:\\AI Beta", "Adobe Illustrator (Beta)", "30.2.0");
  // The Beta lies outside the Adobe folder under Program Files. Only the uninstall list names its
  // folder.
  reads.uninstallLocations = {L"D:\\AI Beta"};
  reads.AddFile(ai2025 + L"\\Plug-ins\\Tovalin.aip", VersionInfo{"1.1.0", "Tovalin"});
  reads.AddFile(L"D:\\Extra\\Tovalin.aip", VersionInfo{"1.2.0", "Tovalin"});
  reads.AddFile(L"D:\\AI Beta\\Plug-ins\\Corvane.aip", VersionInfo{"0.9.0", "Corvane"});
  // The same preferences text goes into three settings folders. From the expectations below, it
  // leads the search to the additional folder D:\Extra.
  const std::string namingExtra = "/loadAdditionalPlugins 1\n/plugins [ 8\n\t443a5c4578747261\n]\n";
  reads.AddFile(std::wstring(kSettings) + L"Adobe Illustrator 29 Settings\\en_US\\x64\\Adobe Illustrator Prefs",
                std::nullopt, namingExtra);
  reads.AddFile(std::wstring(kSettings) + L"Adobe Illustrator 29 Settings\\de_DE\\x64\\Adobe Illustrator Prefs",
                std::nullopt, namingExtra);
  reads.AddFile(std::wstring(kSettings) + L"Adobe Illustrator 30.1.0 Beta Settings\\en_US\\x64\\Adobe Illustrator Prefs",
                std::nullopt, namingExtra);
  // This newer Beta settings folder has no preferences file. So only the 30.1.0 folder can supply
  // the additional folder that the Beta's expected files include.
  reads.AddFolder(std::wstring(kSettings) + L"Adobe Illustrator 30.3.0 Beta Settings\\en_US");
}

ProcessSnapshot Running2025() {
  // Both processes are named Illustrator.exe, but only id 8 resolves into the 2025 installation.
  // Id 7 matches no install, so the 2025 entry expects 8 and the Beta expects 0.
  return ProcessSnapshot({{7, L"Illustrator.exe"}, {8, L"Illustrator.exe"}}, [](std::uint32_t id) {
    return id == 8 ? std::wstring(kAdobe) + L"Adobe Illustrator 2025\\Support Files\\Contents\\Windows\\Illustrator.exe"
                   : std::wstring(L"E:\\Elsewhere\\Illustrator.exe");
  });
}

TEST(DiscoverIllustrators, SameAnswersAsTheSingleSearches) {
  FakeDiscoveryReads system;
  LayOutComputer(system);
  CachedReads reads(system);
  ProcessSnapshot processes = Running2025();
  const std::vector<DiscoveredIllustrator> found = DiscoverIllustrators(reads, processes);

  // A second, unwrapped fake keeps the single searches apart from the cache and from the read
  // counts.
  FakeDiscoveryReads single;
  LayOutComputer(single);
  const std::vector<IllustratorInstall> installs = FindIllustrators(single);
  // The comparison is by index, so discovery must list the installations in the same order as
  // FindIllustrators.
  ASSERT_EQ(found.size(), installs.size());
  ASSERT_EQ(found.size(), 3u);
  for (std::size_t i = 0; i < found.size(); ++i) {
    const std::vector<std::wstring> files = FindPluginFiles(installs[i], single);
    EXPECT_EQ(found[i].install.exePath, installs[i].exePath);
    EXPECT_EQ(found[i].pluginFiles, files);
    EXPECT_EQ(found[i].targetFolder, PluginTargetFolder(installs[i], files));
    EXPECT_EQ(found[i].pluginOwn, !files.empty() && IsOwnPluginFile(files.front(), single));
    EXPECT_EQ(found[i].pluginVersion, files.empty() ? "" : PluginFileVersion(files.front(), single));
  }
  // Beta 30 (additional folder of its best-match settings), 2025 (running), 2024.
  EXPECT_EQ(found[0].pluginFiles,
            (std::vector<std::wstring>{L"D:\\Extra\\Tovalin.aip", L"D:\\AI Beta\\Plug-ins\\Corvane.aip"}));
  // 2025 has its Plug-ins copy (1.1.0) and the D:\Extra copy (1.2.0). The target folder and
  // version both come from D:\Extra, so it is listed first.
  EXPECT_EQ(found[1].targetFolder, L"D:\\Extra");
  EXPECT_EQ(found[1].pluginVersion, "1.2.0");
  EXPECT_EQ(found[1].processId, 8u);
  EXPECT_EQ(found[0].processId, 0u);
  EXPECT_TRUE(found[2].pluginFiles.empty());
  EXPECT_EQ(found[2].pluginVersion, "");
  // Two copies of the plug-in give one notice about the other copy.
  EXPECT_EQ(OtherCopyNotices(PluginCopiesOf(found[1])).size(), 1u);
}

TEST(DiscoverIllustrators, ReadsNothingTwice) {
  FakeDiscoveryReads system;
  LayOutComputer(system);
  CachedReads reads(system);
  ProcessSnapshot processes = Running2025();
  static_cast<void>(DiscoverIllustrators(reads, processes));
  // Keys are "kind path". A count of 1 for each one shows that the cache answered every repeated
  // request.
  for (const auto& [read, count] : system.Reads()) {
    EXPECT_EQ(count, 1) << PathToUtf8(read);
  }
}

}  // namespace
}  // namespace corvane
