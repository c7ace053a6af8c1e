/*
 * Checks how the plug-in copies of each Illustrator are tagged and turned into notices.
 * PluginCopiesOf takes a display name, the paths in the target folder and the paths elsewhere, and
 * splits each path into UTF-8 folder and file. It marks inTarget for the first list and keeps that
 * list first. OtherCopyNotices then yields one notice per copy outside the target, but only for an
 * Illustrator that also has a target copy. Its texts come from the current language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "illustrator/OtherCopies.h"
#include "tests/unit/i18n/LanguageGuard.h"

namespace corvane {
namespace {

constexpr wchar_t kExtra[] = L"D:\\Extra Plug-ins\\Tovalin.aip";
constexpr wchar_t kPlugins[] = L"C:\\Adobe Illustrator 2025\\Plug-ins\\Tovalin.aip";
// A different plug-in file name in a subfolder, so notices are not limited to one file name.
constexpr wchar_t kOlder[] = L"C:\\Adobe Illustrator 2025\\Plug-ins\\Old\\Corvane.aip";

TEST(PluginCopiesOf, SplitsPathsAndTagsThem) {
  // Copies keep list order: the target path first, then those elsewhere, each tagged with the
  // given Illustrator name.
  const std::vector<PluginCopy> copies = PluginCopiesOf("Illustrator 2025", {kExtra}, {kPlugins});
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].folder, "D:\\Extra Plug-ins");
  EXPECT_EQ(copies[0].file, "Tovalin.aip");
  EXPECT_TRUE(copies[0].inTarget);
  EXPECT_EQ(copies[1].folder, "C:\\Adobe Illustrator 2025\\Plug-ins");
  EXPECT_FALSE(copies[1].inTarget);
  EXPECT_EQ(copies[1].illustrator, "Illustrator 2025");
}

TEST(OtherCopyNotices, OnePerCopyElsewhereWhenTheTargetHasOne) {
  // The additional folder is searched first, so its copy is the one in use: the
  // notice names the Plug-ins folder.
  std::vector<OtherCopyNotice> notices = OtherCopyNotices(PluginCopiesOf("Illustrator 2025", {kExtra}, {kPlugins, kOlder}));
  // One notice each for kPlugins and kOlder, in the order the elsewhere paths were given.
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].message,
            "Another copy of Tovalin is in C:\\Adobe Illustrator 2025\\Plug-ins. Illustrator would load both.");
  EXPECT_EQ(notices[0].buttonLabel, "Show in folder");
  EXPECT_EQ(notices[0].detail, "To remove it, delete Tovalin.aip from that folder. Tovalin Manager does not touch it.");
  EXPECT_EQ(notices[0].folder, "C:\\Adobe Illustrator 2025\\Plug-ins");
  EXPECT_EQ(notices[1].file, "Corvane.aip");

  // No copy elsewhere, two copies all in the target, and copies only elsewhere with none in the
  // target: each of these gives no notice.
  EXPECT_TRUE(OtherCopyNotices(PluginCopiesOf("Illustrator 2025", {kExtra}, {})).empty());
  EXPECT_TRUE(OtherCopyNotices(PluginCopiesOf("Illustrator 2025", {kExtra, kPlugins}, {})).empty());
  EXPECT_TRUE(OtherCopyNotices(PluginCopiesOf("Illustrator 2025", {}, {kExtra, kPlugins})).empty());
  EXPECT_TRUE(OtherCopyNotices({}).empty());
}

TEST(OtherCopyNotices, CountsPerIllustrator) {
  // One card's copies never count for another's: 2024 has one copy elsewhere and
  // nothing in its target, 2025 has its target copy only.
  std::vector<PluginCopy> copies = PluginCopiesOf("Illustrator 2024", {}, {kPlugins});
  const std::vector<PluginCopy> more = PluginCopiesOf("Illustrator 2025", {kExtra}, {});
  copies.insert(copies.end(), more.begin(), more.end());
  // The 2024 copy elsewhere would need a 2024 target copy; the 2025 target copy does not count for
  // it, so no notice results.
  EXPECT_TRUE(OtherCopyNotices(copies).empty());
}

TEST(OtherCopyNotices, InTheCurrentLanguage) {
  const testing::LanguageGuard german("de");
  const std::vector<OtherCopyNotice> notices = OtherCopyNotices(PluginCopiesOf("Illustrator 2025", {kExtra}, {kPlugins}));
  ASSERT_EQ(notices.size(), 1u);
  // The folder and file are inserted verbatim into the translated text, while the English wording
  // is gone.
  EXPECT_NE(notices[0].message.find("C:\\Adobe Illustrator 2025\\Plug-ins"), std::string::npos);
  EXPECT_EQ(notices[0].message.find("Another copy"), std::string::npos);
  EXPECT_NE(notices[0].detail.find("Tovalin.aip"), std::string::npos);
}

}  // namespace
}  // namespace corvane
