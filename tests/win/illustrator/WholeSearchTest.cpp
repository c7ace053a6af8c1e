// The searches against real files, version resources and registry lists: a scratch
// computer of built stand-ins, the settings redirected to a scratch key, uninstall
// entries of the test's own in HKLM.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "illustrator/CachedReads.h"
#include "illustrator/Discovery.h"
#include "illustrator/DiscoveryReadsWin.h"
#include "illustrator/IllustratorsWin.h"
#include "illustrator/InstallSearch.h"
#include "illustrator/OtherCopies.h"
#include "illustrator/PluginSearch.h"
#include "illustrator/PreferencesSearch.h"
#include "illustrator/VersionInfoWin.h"
#include "support/NormalizePath.h"
#include "support/SettingsStoreWin.h"
#include "support/TextConversionWin.h"
#include "tests/win/common/RedirectedCurrentUser.h"
#include "tests/win/illustrator/ScratchFolder.h"
#include "tests/win/illustrator/UninstallEntries.h"

namespace corvane {
namespace {

using testing::MakeInstallation;
using testing::ScratchFolder;

// Two lowercase digits per byte, high half first. For "A" (65): 65 >> 4 is 4 and 65 & 15 is 1,
// giving "41". Each byte is read as unsigned so bytes above 127 index the table correctly.
std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : bytes) hex += {digits[c >> 4], digits[c & 15]};
  return hex;
}

// Preferences that switch on `folder` as the additional plug-ins folder, its UTF-8
// bytes spelled over two lines.
std::string PreferencesNaming(const std::wstring& folder) {
  // The count written is the number of UTF-8 bytes, not of wide characters; "é" adds two bytes and
  // four hex digits.
  const std::string bytes = WideToUtf8(folder);
  const std::string hex = Hex(bytes);
  // The hex is split after 20 digits (10 bytes), with CRLF and tabs between, so the reader has to
  // join the lines. substr(20) throws std::out_of_range when the folder's UTF-8 is under 10 bytes.
  return "/aiPrefs {\r\n/loadAdditionalPlugins 1\r\n/plugins [ " + std::to_string(bytes.size()) + "\r\n\t\t" +
         hex.substr(0, 20) + "\r\n\t\t" + hex.substr(20) + "\r\n]\r\n}\r\n";
}

// The installations found inside the scratch folder (the prefix may know others).
std::vector<IllustratorInstall> FoundIn(const ScratchFolder& scratch, DiscoveryReads& reads) {
  std::vector<IllustratorInstall> found;
  // rfind(root, 0) == 0 is a starts-with test on the normalized paths.
  const std::wstring root = NormalizePath(scratch.Path());
  for (IllustratorInstall& install : FindIllustrators(reads)) {
    if (NormalizePath(install.folder).rfind(root, 0) == 0) found.push_back(std::move(install));
  }
  return found;
}

TEST(ReadVersionInfo, StandIns) {
  const struct {
    const char* file;
    bool ok;
    const char* version;
    const char* productName;
  } cases[] = {
      {CORVANE_FIXTURE_AI_BETA, true, "30.1.0", "Adobe Illustrator (Beta)"},
      {CORVANE_FIXTURE_AI_2025, true, "29.2.1", "Adobe Illustrator 2025"},
      {CORVANE_FIXTURE_AI_UNTRANSLATED, true, "27.0.0", ""},  // no translation table: no name
      {CORVANE_FIXTURE_PLUGIN_CURRENT, true, "1.2.0", "Tovalin"},
      {CORVANE_FIXTURE_IDLE, false, "", ""},  // no version resource
      {"Z:/nowhere/Illustrator.exe", false, "", ""},
  };
  for (const auto& c : cases) {
    std::string version;
    std::string productName;
    // On failure both outputs must stay empty, and a file read successfully but with no
    // translation table must still leave the product name empty.
    EXPECT_EQ(ReadVersionInfo(Utf8ToWide(c.file), version, productName), c.ok) << c.file;
    EXPECT_EQ(version, c.version) << c.file;
    EXPECT_EQ(productName, c.productName) << c.file;
  }
}

TEST(FindIllustrators, EachInstallationOnceInOrder) {
  const testing::RedirectedCurrentUser settings;
  ASSERT_TRUE(settings.Active());
  ScratchFolder scratch;
  const std::wstring adobe = scratch / L"Program Files\\Adobe";
  ASSERT_TRUE(MakeInstallation(CORVANE_FIXTURE_AI_2024, adobe + L"\\Adobe Illustrator 2024"));
  ASSERT_TRUE(MakeInstallation(CORVANE_FIXTURE_AI_2025, adobe + L"\\Adobe Illustrator 2025"));
  ASSERT_TRUE(MakeInstallation(CORVANE_FIXTURE_AI_UNTRANSLATED, adobe + L"\\Adobe Illustrator 2023"));
  // A folder without the program file is not an installation.
  ASSERT_TRUE(testing::MakeFolder(adobe + L"\\Adobe Illustrator 2022\\Support Files"));  // no program file
  ASSERT_TRUE(MakeInstallation(CORVANE_FIXTURE_AI_BETA, scratch / L"Apps\\AI"));
  ASSERT_TRUE(MakeInstallation(CORVANE_FIXTURE_AI_2025, scratch / L"Elsewhere\\AI 2025"));
  ASSERT_TRUE(MakeInstallation(CORVANE_FIXTURE_AI_OTHER, scratch / L"Other"));
  ASSERT_TRUE(MakeInstallation(CORVANE_FIXTURE_AI_2024, scratch / L"Lower"));

  // The Beta is reachable as a user-added folder and, spelled otherwise, through the
  // uninstall list.
  WriteMultiString(kIllustratorFoldersValue, {scratch / L"Apps\\AI\\"});
  // The Beta's folder with other letter case and "/" separators, so it has to be recognised as the
  // folder already listed in the settings.
  std::wstring otherSpelling = NormalizePath(scratch / L"Apps\\AI");
  for (wchar_t& c : otherSpelling) c = c == L'\\' ? L'/' : c;
  testing::UninstallEntries uninstall;
  ASSERT_TRUE(uninstall.Add(KEY_WOW64_64KEY, L"Adobe Illustrator (Beta)", otherSpelling + L"/"));
  // An entry in the 32-bit view, so both registry views are searched.
  ASSERT_TRUE(uninstall.Add(KEY_WOW64_32KEY, L"Adobe Illustrator 2025", scratch / L"Elsewhere\\AI 2025\\"));
  ASSERT_TRUE(uninstall.Add(KEY_WOW64_64KEY, L"Adobe Illustrator 26", scratch / L"Other"));  // product of another name
  ASSERT_TRUE(uninstall.Add(KEY_WOW64_64KEY, L"adobe illustrator", scratch / L"Lower"));  // not "Illustrator"
  // An entry with an empty install location leads to no installation.
  ASSERT_TRUE(uninstall.Add(KEY_WOW64_64KEY, L"Adobe Illustrator 2021", L""));

  WinDiscoveryReads reads(DiscoveryRoots{scratch / L"Program Files", scratch / L"Roaming"});
  const std::vector<IllustratorInstall> found = FoundIn(scratch, reads);
  // Four remain: 2022 lacks a program file, Other and Lower come only through rejected entries,
  // and the 2023 folder, whose program reports no product name, is not among them. The Beta,
  // reached twice, counts once.
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0].folder, scratch / L"Apps\\AI");
  // The product name is "Adobe Illustrator (Beta)" with no year, so "2026" in the name comes from
  // version 30.1.0.
  EXPECT_EQ(DisplayName(found[0]), "Illustrator 2026 Beta");
  EXPECT_TRUE(found[0].beta);
  EXPECT_EQ(found[1].folder, adobe + L"\\Adobe Illustrator 2025");
  EXPECT_EQ(found[1].version, "29.2.1");
  // Two installations of the same version are both kept, Program Files first, then the one found
  // through the uninstall list.
  EXPECT_EQ(found[2].folder, scratch / L"Elsewhere\\AI 2025");
  EXPECT_EQ(found[3].folder, adobe + L"\\Adobe Illustrator 2024");
  EXPECT_EQ(DisplayName(found[3]), "Illustrator 2024");
  // exePath is the folder plus the fixed program path.
  EXPECT_EQ(found[3].exePath, adobe + L"\\Adobe Illustrator 2024\\Support Files\\Contents\\Windows\\Illustrator.exe");
}

TEST(FindPluginFiles, CopiesTargetAndNotices) {
  const testing::RedirectedCurrentUser settings;
  ScratchFolder scratch;
  const std::wstring folder = scratch / L"Program Files\\Adobe\\Adobe Illustrator 2025";
  const std::wstring plugins = folder + L"\\Plug-ins";
  // The non-ASCII letter makes the preferences' byte count and hex differ from a
  // one-byte-per-character spelling.
  const std::wstring extra = scratch / L"Extra Plug-ins \u00e9";
  ASSERT_TRUE(MakeInstallation(CORVANE_FIXTURE_AI_2025, folder));
  ASSERT_TRUE(MakeInstallation(CORVANE_FIXTURE_AI_2024, scratch / L"Program Files\\Adobe\\Adobe Illustrator 2024"));
  ASSERT_TRUE(testing::CopyStandIn(CORVANE_FIXTURE_PLUGIN_CURRENT, extra + L"\\Tovalin.aip"));
  ASSERT_TRUE(testing::CopyStandIn(CORVANE_FIXTURE_PLUGIN_FOREIGN, plugins + L"\\Tovalin.aip"));
  ASSERT_TRUE(testing::CopyStandIn(CORVANE_FIXTURE_PLUGIN_OLDER, plugins + L"\\A\\Corvane.aip"));
  ASSERT_TRUE(testing::CopyStandIn(CORVANE_FIXTURE_PLUGIN_CURRENT, plugins + L"\\A\\B\\Tovalin.aip"));  // too deep
  // A name that only starts like the plug-in's, with another extension, is not a plug-in file.
  ASSERT_TRUE(testing::CopyStandIn(CORVANE_FIXTURE_PLUGIN_CURRENT, plugins + L"\\tovalin.aip.bak"));
  // The settings folder is named "29" to match the 2025 installation's version 29.2.1; the 2024
  // installation gets no preferences.
  const std::wstring preferences =
      scratch / L"Roaming\\Adobe\\Adobe Illustrator 29 Settings\\en_US\\x64\\Adobe Illustrator Prefs";
  ASSERT_TRUE(testing::WriteBytes(preferences, PreferencesNaming(extra + L"\\")));
  // Illustrator keeps its preferences open while it runs.
  HANDLE held = CreateFileW(preferences.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  WinDiscoveryReads system(DiscoveryRoots{scratch / L"Program Files", scratch / L"Roaming"});
  // Every later call goes through the same CachedReads over the real file system.
  CachedReads reads(system);
  const std::vector<IllustratorInstall> found = FoundIn(scratch, reads);
  ASSERT_EQ(found.size(), 2u);
  const IllustratorInstall& ai2025 = found[0];
  EXPECT_EQ(AdditionalPluginFolders(ai2025, reads), std::vector<std::wstring>{extra});
  const std::vector<std::wstring> files = FindPluginFiles(ai2025, reads);
  // The handle stays open until the plug-in search is done, so the preferences are read while
  // another handle holds them for writing.
  CloseHandle(held);
  // The additional folder's copy comes first, then the copies under Plug-ins.
  EXPECT_EQ(files, (std::vector<std::wstring>{extra + L"\\Tovalin.aip", plugins + L"\\A\\Corvane.aip",
                                              plugins + L"\\Tovalin.aip"}));
  const std::wstring target = PluginTargetFolder(ai2025, files);
  // The target is the additional folder holding the current Tovalin.aip, not the installation's
  // Plug-ins folder.
  EXPECT_EQ(target, extra);
  EXPECT_EQ(PluginCopiesInTarget(files, target), std::vector<std::wstring>{extra + L"\\Tovalin.aip"});
  // Every found file outside the target, in the same order as `files`.
  EXPECT_EQ(PluginCopiesElsewhere(files, target),
            (std::vector<std::wstring>{plugins + L"\\A\\Corvane.aip", plugins + L"\\Tovalin.aip"}));
  EXPECT_TRUE(IsOwnPluginFile(files[0], reads));
  EXPECT_EQ(PluginFileVersion(files[0], reads), "1.2.0");
  EXPECT_FALSE(IsOwnPluginFile(files[1], reads));  // the older name's own product
  EXPECT_FALSE(IsOwnPluginFile(files[2], reads));  // another product under the plug-in's name
  // A file is not taken as the plug-in's own even though its version can be read.
  EXPECT_EQ(PluginFileVersion(files[2], reads), "1.0");

  const std::vector<OtherCopyNotice> notices =
      OtherCopyNotices(PluginCopiesOf(DisplayName(ai2025), PluginCopiesInTarget(files, target),
                                      PluginCopiesElsewhere(files, target)));
  // One notice per copy elsewhere; the second names the folder of the foreign Tovalin.aip, not the
  // file.
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].message,
            "Another copy of Tovalin is in " + WideToUtf8(plugins) + ". Illustrator would load both.");

  // Without any plug-in file the target is the Plug-ins folder, which need not exist.
  const IllustratorInstall& ai2024 = found[1];
  // The 2024 installation has neither a Plug-ins folder nor preferences naming another folder.
  EXPECT_TRUE(FindPluginFiles(ai2024, reads).empty());
  EXPECT_EQ(PluginTargetFolder(ai2024, {}), ai2024.folder + L"\\Plug-ins");
}

// A preferences file of 16,777,215 bytes is still read; one byte more and its additional folder is
// no longer reported.
TEST(AdditionalPluginFolders, PreferencesFileSizeLimit) {
  ScratchFolder scratch;
  const std::wstring extra = scratch / L"Extra";
  ASSERT_TRUE(testing::MakeFolder(extra));
  // Here the preferences sit directly under en_US, without the x64 folder used in the previous
  // test.
  const std::wstring preferences =
      scratch / L"Roaming\\Adobe\\Adobe Illustrator 29 Settings\\en_US\\Adobe Illustrator Prefs";
  // An installation built by hand, with no program file on disk; only these fields are set.
  IllustratorInstall install;
  install.productName = "Adobe Illustrator 2025";
  install.version = "29.2.1";
  install.folder = scratch / L"AI";
  WinDiscoveryReads reads(DiscoveryRoots{scratch / L"Program Files", scratch / L"Roaming"});

  // The trailing newline ends the last line before the spaces that pad the file to the exact size.
  const std::string text = PreferencesNaming(extra) + "\n";
  for (const std::size_t size : {std::size_t{16'777'215}, std::size_t{16'777'216}}) {
    // WriteBytes creates the file anew each time, so the second size replaces the first rather
    // than adding to it.
    ASSERT_TRUE(testing::WriteBytes(preferences, text + std::string(size - text.size(), ' ')));
    const std::vector<std::wstring> expected = size <= 16'777'215 ? std::vector<std::wstring>{extra}
                                                                  : std::vector<std::wstring>{};
    EXPECT_EQ(AdditionalPluginFolders(install, reads), expected) << size;
  }
}

}  // namespace
}  // namespace corvane
