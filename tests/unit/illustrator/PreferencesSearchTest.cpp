/*
 * Checks how an installation's preferences files are located and read for additional plug-in
 * folders. PreferencesFiles uses a settings folder under the roaming Adobe folder. For a release
 * it is named by the major version; for a Beta it is the exact version's folder, or else the one
 * BestBetaSettingsFolder picks. In each language subfolder, the prefs file in x64 wins over the
 * one beside it. AdditionalPluginFolders decodes each file's folder bytes as UTF-8, or the ANSI
 * code page when not UTF-8. It keeps only folders that are fully qualified and exist, each once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "illustrator/PreferencesSearch.h"
#include "tests/unit/illustrator/FakeDiscoveryReads.h"

namespace corvane {
namespace {

using testing::FakeDiscoveryReads;

constexpr wchar_t kAdobeSettings[] = L"C:\\Users\\ana\\AppData\\Roaming\\Adobe\\";

// Widens productName byte by byte, which matches the ASCII names used in this file.
IllustratorInstall Installation(const std::string& productName, const std::string& version) {
  IllustratorInstall install;
  install.productName = productName;
  install.version = version;
  install.beta = productName.find("(Beta)") != std::string::npos;
  install.folder = L"C:\\Program Files\\Adobe\\" + std::wstring(productName.begin(), productName.end());
  install.exePath = IllustratorProgramPath(install.folder);
  return install;
}

// Emits two lower-case digits per byte, high half first; the unsigned char keeps bytes above 0x7f
// from giving a negative shift result.
std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : bytes) hex += {digits[c >> 4], digits[c & 15]};
  return hex;
}

// The declared length equals the byte count, so the reader's length check always passes.
std::string PreferencesNaming(const std::string& folderBytes) {
  return "/loadAdditionalPlugins 1\n/plugins [ " + std::to_string(folderBytes.size()) + "\n\t" + Hex(folderBytes) +
         "\n]\n";
}

TEST(BestBetaSettingsFolder, HighestNotAboveTheInstallation) {
  const IllustratorInstall beta = Installation("Adobe Illustrator (Beta)", "30.2.0");
  // 29.9.0 is another major, 30.3.0 is above 30.2.0, and the plain 30 folder is no Beta. The 30.x
  // and .old names do not parse, so 30.1.5 is the highest that remains.
  const std::vector<std::wstring> names = {
      L"Adobe Illustrator 29.9.0 Beta Settings", L"Adobe Illustrator 30.1.0 Beta Settings",
      L"Adobe Illustrator 30.1.5 Beta Settings", L"Adobe Illustrator 30.3.0 Beta Settings",
      L"Adobe Illustrator 30 Settings",          L"Adobe Illustrator 30.x Beta Settings",
      L"Adobe Illustrator 30.9.9 Beta Settings.old"};
  EXPECT_EQ(BestBetaSettingsFolder(beta, names), L"Adobe Illustrator 30.1.5 Beta Settings");
  // Its own version counts; on equal versions the first listed wins.
  EXPECT_EQ(BestBetaSettingsFolder(beta, {L"Adobe Illustrator 30.1 Beta Settings", L"Adobe Illustrator 30.1.0 Beta Settings",
                                          L"Adobe Illustrator 30.2.0 Beta Settings"}),
            L"Adobe Illustrator 30.2.0 Beta Settings");
  // 30.1 and 30.1.0 compare equal, so the first listed is kept.
  EXPECT_EQ(BestBetaSettingsFolder(beta, {L"Adobe Illustrator 30.1 Beta Settings", L"Adobe Illustrator 30.1.0 Beta Settings"}),
            L"Adobe Illustrator 30.1 Beta Settings");
  // Only higher versions or other majors: none.
  EXPECT_EQ(BestBetaSettingsFolder(beta, {L"Adobe Illustrator 30.3.0 Beta Settings", L"Adobe Illustrator 29.9.0 Beta Settings",
                                          L"Adobe Illustrator 3.0 Beta Settings"}),
            L"");
}

TEST(PreferencesFiles, SettingsFolderAndLanguageFolders) {
  FakeDiscoveryReads reads;
  const std::wstring release = std::wstring(kAdobeSettings) + L"Adobe Illustrator 29 Settings\\";
  reads.AddFile(release + L"en_US\\x64\\Adobe Illustrator Prefs");
  reads.AddFile(release + L"en_US\\Adobe Illustrator Prefs");  // the one in x64 wins
  reads.AddFile(release + L"de_DE\\Adobe Illustrator Prefs");
  reads.AddFolder(release + L"fr_FR");  // neither file
  // Language folders come in name order, de_DE before en_US, and fr_FR is left out since it has
  // neither file.
  EXPECT_EQ(PreferencesFiles(Installation("Adobe Illustrator 2025", "29.2.1"), reads),
            (std::vector<std::wstring>{release + L"de_DE\\Adobe Illustrator Prefs",
                                       release + L"en_US\\x64\\Adobe Illustrator Prefs"}));

  const std::wstring older = std::wstring(kAdobeSettings) + L"Adobe Illustrator 30.1.5 Beta Settings\\";
  const std::wstring newer = std::wstring(kAdobeSettings) + L"Adobe Illustrator 30.3.0 Beta Settings\\";
  reads.AddFile(older + L"en_US\\x64\\Adobe Illustrator Prefs");
  reads.AddFile(newer + L"en_US\\x64\\Adobe Illustrator Prefs");
  // The exact folder is missing: the best match.
  EXPECT_EQ(PreferencesFiles(Installation("Adobe Illustrator (Beta)", "30.2.0"), reads),
            std::vector<std::wstring>{older + L"en_US\\x64\\Adobe Illustrator Prefs"});
  // The exact folder exists: it is used.
  EXPECT_EQ(PreferencesFiles(Installation("Adobe Illustrator (Beta)", "30.3.0"), reads),
            std::vector<std::wstring>{newer + L"en_US\\x64\\Adobe Illustrator Prefs"});
  // No major version, or no roaming folder: no preferences.
  EXPECT_TRUE(PreferencesFiles(Installation("Adobe Illustrator", ""), reads).empty());
  // With no roaming folder known, even the release found above yields nothing.
  reads.roaming.clear();
  EXPECT_TRUE(PreferencesFiles(Installation("Adobe Illustrator 2025", "29.2.1"), reads).empty());
}

TEST(AdditionalPluginFolders, Table) {
  const struct {
    const char* name;
    std::string folderBytes;
    // The relative and drive-relative cases create folders on disk that their text would point to,
    // so their rejection comes from the text, not from a missing folder.
    std::wstring folderOnDisk;  // made when not empty
    std::vector<std::wstring> result;
  } cases[] = {
      {"UTF-8", "D:\\Extra Plug-ins", L"D:\\Extra Plug-ins", {L"D:\\Extra Plug-ins"}},
      {"UTF-8 beyond ASCII", "D:\\Caf\xc3\xa9", L"D:\\Caf\u00e9", {L"D:\\Caf\u00e9"}},
      {"not UTF-8: the ANSI code page", "D:\\Caf\xe9", L"D:\\Caf\u00e9", {L"D:\\Caf\u00e9"}},
      {"trailing separators removed", "D:\\Extra\\\\", L"D:\\Extra", {L"D:\\Extra"}},
      {"a folder that does not exist", "D:\\Gone", L"", {}},
      {"a relative folder", "Plug-ins", L"C:\\Manager\\Plug-ins", {}},
      {"a drive-relative folder", "D:Extra", L"D:\\Extra", {}},
      {"a NUL inside", std::string("D:\\\0Extra", 9), L"D:\\", {}},
  };
  for (const auto& c : cases) {
    FakeDiscoveryReads reads;
    reads.AddFile(std::wstring(kAdobeSettings) + L"Adobe Illustrator 29 Settings\\en_US\\x64\\Adobe Illustrator Prefs",
                  std::nullopt, PreferencesNaming(c.folderBytes));
    if (!c.folderOnDisk.empty()) reads.AddFolder(c.folderOnDisk);
    EXPECT_EQ(AdditionalPluginFolders(Installation("Adobe Illustrator 2025", "29.2.1"), reads), c.result) << c.name;
  }
}

TEST(AdditionalPluginFolders, EachFolderOnceInFileOrder) {
  FakeDiscoveryReads reads;
  const std::wstring settings = std::wstring(kAdobeSettings) + L"Adobe Illustrator 29 Settings\\";
  // Files are read in language-folder name order. en_GB switches the folder off, and en_US names
  // D:\Zeta again in another spelling, so only Zeta then Alpha remain. Zeta keeps the de_DE
  // spelling.
  reads.AddFile(settings + L"de_DE\\Adobe Illustrator Prefs", std::nullopt, PreferencesNaming("D:\\Zeta"));
  reads.AddFile(settings + L"en_GB\\Adobe Illustrator Prefs", std::nullopt, "/loadAdditionalPlugins 0\n");
  reads.AddFile(settings + L"en_US\\Adobe Illustrator Prefs", std::nullopt, PreferencesNaming("d:/zeta/"));
  reads.AddFile(settings + L"fr_FR\\Adobe Illustrator Prefs", std::nullopt, PreferencesNaming("D:\\Alpha"));
  reads.AddFolder(L"D:\\Zeta");
  reads.AddFolder(L"D:\\Alpha");
  EXPECT_EQ(AdditionalPluginFolders(Installation("Adobe Illustrator 2025", "29.2.1"), reads),
            (std::vector<std::wstring>{L"D:\\Zeta", L"D:\\Alpha"}));
}

}  // namespace
}  // namespace corvane
