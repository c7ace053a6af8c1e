/*
 * Checks install discovery against a FakeDiscoveryReads filled separately in each test.
 * CandidateFolders is expected to gather folders in a fixed order: first the user's folders, then
 * the Illustrator-named subfolders of the Adobe folder under program files, then uninstall
 * locations. Along the way it drops repeats that differ only in case or separator, and trims
 * trailing separators. FindIllustrators keeps only candidates whose program file carries a version
 * resource with an Illustrator product name. It sorts them by major version, with a Beta ahead of
 * releases of the same major.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "illustrator/InstallSearch.h"
#include "tests/unit/illustrator/FakeDiscoveryReads.h"

namespace corvane {
namespace {

using testing::FakeDiscoveryReads;

constexpr wchar_t kAdobe[] = L"C:\\Program Files\\Adobe\\";

// Reduces the result to folders so that a whole ordering can be compared in one EXPECT_EQ; the
// other fields are checked one by one afterwards.
std::vector<std::wstring> Folders(const std::vector<IllustratorInstall>& installs) {
  std::vector<std::wstring> folders;
  for (const IllustratorInstall& install : installs) folders.push_back(install.folder);
  return folders;
}

TEST(CandidateFolders, OrderAndRepeats) {
  FakeDiscoveryReads reads;
  // The third entry repeats the first in another case and without the trailing separator, so only
  // the first spelling is kept.
  reads.userFolders = {L"C:\\Apps\\AI\\", L"E:\\Tools\\Illustrator 2023", L"c:\\apps\\ai"};
  reads.AddFolder(std::wstring(kAdobe) + L"Adobe Photoshop 2025");
  reads.AddFolder(std::wstring(kAdobe) + L"Adobe Illustrator 2025");
  reads.AddFolder(std::wstring(kAdobe) + L"Adobe Illustrator 2024");
  reads.AddFolder(std::wstring(kAdobe) + L"adobe illustrator old");   // not "Illustrator"
  reads.AddFile(std::wstring(kAdobe) + L"Illustrator notes.txt");     // not a folder
  // Every location here but F:\Illustrator repeats an earlier candidate, once with "/" separators,
  // so just one new folder is added at the end.
  reads.uninstallLocations = {L"c:/apps/ai", L"C:\\Program Files\\Adobe\\Adobe Illustrator 2024",
                              L"F:\\Illustrator"};

  // User folders come first in their given order, then the scanned subfolders sorted by name (2024
  // ahead of 2025 although added later), then new uninstall locations.
  const std::vector<std::wstring> expected = {
      L"C:\\Apps\\AI",  // the user's spelling, trailing separator removed
      L"E:\\Tools\\Illustrator 2023",
      std::wstring(kAdobe) + L"Adobe Illustrator 2024",  // name order
      std::wstring(kAdobe) + L"Adobe Illustrator 2025",
      L"F:\\Illustrator",
  };
  EXPECT_EQ(CandidateFolders(reads), expected);
}

TEST(CandidateFolders, UnknownProgramFilesLeavesTheOthers) {
  FakeDiscoveryReads reads;
  // With no program files folder known, the Adobe folder is never scanned even though it exists in
  // the fake; uninstall locations are still used.
  reads.programFiles.clear();
  reads.AddFolder(std::wstring(kAdobe) + L"Adobe Illustrator 2025");
  reads.uninstallLocations = {L"F:\\Illustrator"};
  EXPECT_EQ(CandidateFolders(reads), std::vector<std::wstring>{L"F:\\Illustrator"});
}

TEST(FindIllustrators, KeepsOnlyValidInstallationsInOrder) {
  FakeDiscoveryReads reads;
  const std::wstring release28 = std::wstring(kAdobe) + L"Adobe Illustrator 2024";
  const std::wstring release29 = std::wstring(kAdobe) + L"Adobe Illustrator 2025";
  const std::wstring beta29 = L"D:\\AI Beta 29";
  const std::wstring beta30 = L"D:\\AI Beta";
  const std::wstring second29 = L"E:\\AI 2025 copy";
  reads.AddIllustrator(release28, "Adobe Illustrator 2024", "28.7.1");
  reads.AddIllustrator(release29, "Adobe Illustrator 2025", "29.2.1");
  reads.AddIllustrator(beta29, "Adobe Illustrator (Beta)", "29.9.0");
  reads.AddIllustrator(beta30, "Adobe Illustrator (Beta)", "30.1.0");
  // second29 has a lower version than release29 but the same major, so only candidate order
  // separates them. Since second29 is a user folder, it comes first.
  reads.AddIllustrator(second29, "Adobe Illustrator 2025", "29.0.0");
  // Dropped: no program file, a product of another name, no product name (no
  // translation table), a program "file" that is a folder, no version resource.
  reads.AddFolder(std::wstring(kAdobe) + L"Adobe Illustrator 2023");
  // Has a program file and a version, but the product name is not Illustrator's, so it is dropped.
  reads.AddIllustrator(L"D:\\Other", "Lumen Paint 2025", "26.0.0");
  reads.AddIllustrator(L"D:\\Untranslated", "", "27.0.0");
  reads.AddFolder(L"D:\\Odd\\Support Files\\Contents\\Windows\\Illustrator.exe");
  reads.AddFile(L"D:\\Bare\\Support Files\\Contents\\Windows\\Illustrator.exe");
  // beta29 is listed last among user folders, yet it is sorted ahead of second29 because a Beta
  // leads its major.
  reads.userFolders = {second29, L"D:\\Other", L"D:\\Untranslated", L"D:\\Odd", L"D:\\Bare", beta29};
  reads.uninstallLocations = {beta30};

  const std::vector<IllustratorInstall> installs = FindIllustrators(reads);
  // Higher major first; a Beta before a release of its major; otherwise candidate order.
  EXPECT_EQ(Folders(installs), (std::vector<std::wstring>{beta30, beta29, second29, release29, release28}));
  // Stops the test before the indexed checks below when the list is shorter, so they never read
  // past its end.
  ASSERT_EQ(installs.size(), 5u);
  EXPECT_EQ(installs[0].productName, "Adobe Illustrator (Beta)");
  EXPECT_EQ(installs[0].version, "30.1.0");
  EXPECT_TRUE(installs[0].beta);
  EXPECT_FALSE(installs[3].beta);
  // The program path is the folder joined with the fixed Support Files relative path.
  EXPECT_EQ(installs[3].exePath, release29 + L"\\Support Files\\Contents\\Windows\\Illustrator.exe");
}

TEST(FindIllustrators, NothingFoundIsAnEmptyList) {
  FakeDiscoveryReads reads;
  // With no program files folder and nothing else set, the search yields an empty list rather than
  // failing.
  reads.programFiles.clear();
  EXPECT_TRUE(FindIllustrators(reads).empty());
}

}  // namespace
}  // namespace corvane
