/*
 * Checks how the plug-in files of one installation are found and judged. FindPluginFiles accepts
 * only names that pass IsPluginFileName. It lists any additional folder named by the
 * installation's preferences first, then the Plug-ins folder, each down to one subfolder level,
 * with each folder and path used only once. PluginTargetFolder takes the folder of the first found
 * file, and PluginCopiesInTarget and PluginCopiesElsewhere split the list by it. IsOwnPluginFile
 * and PluginFileVersion read a file's version resource.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "illustrator/PluginSearch.h"
#include "tests/unit/illustrator/FakeDiscoveryReads.h"

namespace corvane {
namespace {

using testing::FakeDiscoveryReads;

constexpr wchar_t kFolder[] = L"C:\\Program Files\\Adobe\\Adobe Illustrator 2025";
constexpr wchar_t kPlugins[] = L"C:\\Program Files\\Adobe\\Adobe Illustrator 2025\\Plug-ins";
// The settings folder carries the major 29 of the version set in Install2025.
constexpr wchar_t kSettings[] = L"C:\\Users\\ana\\AppData\\Roaming\\Adobe\\Adobe Illustrator 29 Settings";

IllustratorInstall Install2025() {
  IllustratorInstall install;
  install.productName = "Adobe Illustrator 2025";
  install.version = "29.2.1";
  install.folder = kFolder;
  install.exePath = IllustratorProgramPath(kFolder);
  return install;
}

// Always inserts one backslash; the constants have no trailing separator, so nothing is doubled.
std::wstring In(const wchar_t* folder, const wchar_t* rest) { return std::wstring(folder) + L"\\" + rest; }

// Preferences of the language folder en_US that switch on `hexFolder`.
void AddPreferencesNaming(FakeDiscoveryReads& reads, const std::string& hexFolder) {
  // A declared length of 0 accepts any byte count, so the helper need not count the folder's
  // bytes.
  reads.AddFile(In(kSettings, L"en_US\\x64\\Adobe Illustrator Prefs"), std::nullopt,
                "/loadAdditionalPlugins 1\n/plugins [ 0\n\t" + hexFolder + "\n]\n");
}

// Accepted names keep the exact case of the plug-in name and end in lower-case .aip. A prefix
// before the name, another extension, a bare ".aip" or no extension is refused.
TEST(IsPluginFileName, Table) {
  const struct {
    const char* name;
    bool plugin;
  } cases[] = {
      {"Tovalin.aip", true},        {"Corvane.aip", true},       {"Tovalin (2).aip", true},
      {"TovalinHelper.aip", true},  {"tovalin.aip", false},      {"Tovalin.aip.bak", false},
      {"Tovalin.AIP", false},       {"Tovalin.dll", false},      {"My Tovalin.aip", false},
      {".aip", false},              {"Tovalin", false},          {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsPluginFileName(c.name), c.plugin) << c.name;
  }
}

// Only entries directly in Plug-ins or one subfolder below count; the .bak file and the folder
// named like a plug-in are skipped.
TEST(FindPluginFiles, TwoLevelsInNameOrder) {
  FakeDiscoveryReads reads;
  reads.AddFile(In(kPlugins, L"Tovalin.aip"));
  reads.AddFile(In(kPlugins, L"Corvane.aip"));
  reads.AddFile(In(kPlugins, L"tovalin.aip.bak"));
  reads.AddFile(In(kPlugins, L"A\\Tovalin.aip"));
  reads.AddFile(In(kPlugins, L"A\\B\\Tovalin.aip"));  // three levels down: not loaded
  reads.AddFile(In(kPlugins, L"Z\\Tovalin (2).aip"));
  reads.AddFolder(In(kPlugins, L"Tovalin.aip folder"));

  // Entries in code-unit order ("A" < "Corvane.aip" < "Tovalin.aip" < "Z"); a
  // subfolder's files come where the subfolder stands.
  const std::vector<std::wstring> expected = {In(kPlugins, L"A\\Tovalin.aip"), In(kPlugins, L"Corvane.aip"),
                                              In(kPlugins, L"Tovalin.aip"), In(kPlugins, L"Z\\Tovalin (2).aip")};
  // Subfolder A sorts before Corvane.aip, so its file comes first; Z's file comes last.
  EXPECT_EQ(FindPluginFiles(Install2025(), reads), expected);
}

TEST(FindPluginFiles, AdditionalFolderFirstEachPathOnce) {
  FakeDiscoveryReads reads;
  reads.AddFile(In(L"D:\\Extra Plug-ins", L"Tovalin.aip"));
  reads.AddFile(In(kPlugins, L"Tovalin.aip"));
  // The prefs switch on the extra folder, so its copy comes ahead of the Plug-ins copy.
  AddPreferencesNaming(reads, "443a5c457874726120506c75672d696e73");  // D:\Extra Plug-ins
  EXPECT_EQ(FindPluginFiles(Install2025(), reads),
            (std::vector<std::wstring>{In(L"D:\\Extra Plug-ins", L"Tovalin.aip"), In(kPlugins, L"Tovalin.aip")}));

  // The additional folder set to the Plug-ins folder itself (other spelling): one copy.
  FakeDiscoveryReads same;
  same.AddFile(In(kPlugins, L"Tovalin.aip"));
  const std::string pluginsHex = "633a2f70726f6772616d2066696c65732f61646f62652f61646f626520696c6c7573747261746f7220323032352f"
                                 "706c75672d696e73";  // c:/program files/adobe/adobe illustrator 2025/plug-ins
  // The named folder differs from Plug-ins only in case and separators, so Plug-ins is searched
  // once and its file listed once.
  AddPreferencesNaming(same, pluginsHex);
  EXPECT_EQ(FindPluginFiles(Install2025(), same).size(), 1u);
}

TEST(PluginTargetFolder, FolderOfTheFirstCopyOrPlugIns) {
  const IllustratorInstall install = Install2025();
  // With no plug-in file anywhere: the Plug-ins folder, whether it exists or not.
  EXPECT_EQ(PluginTargetFolder(install, {}), kPlugins);
  const std::vector<std::wstring> files = {In(L"D:\\Extra", L"Tovalin.aip"), In(kPlugins, L"Tovalin.aip"),
                                           In(L"d:/extra", L"Corvane.aip"), In(kPlugins, L"A\\Tovalin.aip")};
  const std::wstring target = PluginTargetFolder(install, files);
  // The target keeps the first file's own spelling.
  EXPECT_EQ(target, L"D:\\Extra");
  EXPECT_EQ(PluginCopiesInTarget(files, target), (std::vector<std::wstring>{files[0], files[2]}));
  // Plug-ins\A is a different folder from the target. So, with target D:\Extra, files[0] and
  // files[2] are in and files[1] and files[3] are elsewhere.
  EXPECT_EQ(PluginCopiesElsewhere(files, target), (std::vector<std::wstring>{files[1], files[3]}));
}

TEST(PluginFile, OwnFileAndVersion) {
  FakeDiscoveryReads reads;
  const struct {
    const wchar_t* path;
    std::optional<VersionInfo> resource;
    bool own;
    const char* version;
  } cases[] = {
      {L"C:\\P\\Tovalin.aip", VersionInfo{"1.2.0", "Tovalin"}, true, "1.2.0"},
      {L"C:\\P\\Corvane.aip", VersionInfo{"0.9.0", "Corvane"}, false, "1.0"},
      {L"C:\\P\\Tovalin (2).aip", VersionInfo{"3.1.0", "Tovalin Tools"}, false, "1.0"},
      {L"C:\\P\\Empty.aip", VersionInfo{"", "Tovalin"}, true, "1.0"},
      {L"C:\\P\\Bare.aip", std::nullopt, false, "1.0"},
      {L"C:\\P\\Missing.aip", std::nullopt, false, "1.0"},
  };
  for (const auto& c : cases) {
    // Missing.aip is never added, so both reads for it fail.
    if (std::wstring(c.path) != L"C:\\P\\Missing.aip") reads.AddFile(c.path, c.resource);
  }
  for (const auto& c : cases) {
    EXPECT_EQ(IsOwnPluginFile(c.path, reads), c.own);
    EXPECT_EQ(PluginFileVersion(c.path, reads), c.version);
  }
}

}  // namespace
}  // namespace corvane
