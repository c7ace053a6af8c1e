/*
 * Checks that the plan builders produce the expected steps and that WritePlanText and
 * ParsePlanText turn a plan into its tab-separated line form and back. Most tests build a plan
 * from fixed paths and compare the written text with a literal one. They then parse that text and
 * write it again, so the round trip must give the same bytes. The last tests feed texts that each
 * differ from a valid one in one way, and expect the parser to refuse them and leave the plan
 * empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "installer/PlanBuilders.h"
#include "installer/PlanText.h"

namespace corvane {
namespace {

// Each path lies deep enough below a drive root to pass the path checks. The expected texts spell
// the collection as kBackup + ".incoming", so changing kBackup changes every expected line.
const std::string kTarget = "C:\\Program Files\\Adobe\\Adobe Illustrator 2025\\Plug-ins";
const std::string kBackup = "C:\\Users\\ana\\AppData\\Roaming\\Tovalin\\Backup\\Adobe Illustrator 2025";
const std::string kSource = "C:\\Users\\ana\\AppData\\Local\\Temp\\Tovalin-install-0a1b2c3d4e5f6071\\unpacked\\Tovalin.aip";

TEST(PlanText, UpdateOverAnExistingCopy) {
  // One existing copy gives a plan that puts it in folder 1 of the collection, records its folder
  // in an origin file and moves it there. It then copies the source to a ".part" file beside the
  // target and makes the done marker before the final move.
  const InstallPlan plan = BuildInstallPlan(kSource, kTarget, {kTarget + "\\Tovalin.aip"}, kBackup);
  // Joined paths use "/" while the existing copy keeps the "\\" it was given, so the text records
  // each path as built. A mkdir or remove leaves the from field empty, which shows as two tabs in
  // a row.
  const std::string expected =
      "tovalin.install-plan.v1\n"
      "installed\t" + kTarget + "/Tovalin.aip\n"
      "backup\t" + kBackup + "\n"
      "prepare\tremove\t\t" + kBackup + ".incoming\n"
      "prepare\tremove\t\t" + kTarget + "/.Tovalin.aip.part\n"
      "step\tmkdir\t\t" + kBackup + ".incoming/1\n"
      "step\twrite\t" + kTarget + "\t" + kBackup + ".incoming/1/origin\n"
      "step\tmove\t" + kTarget + "\\Tovalin.aip\t" + kBackup + ".incoming/1/Tovalin.aip\n"
      "step\tmkdir\t\t" + kTarget + "\n"
      "step\tcopy\t" + kSource + "\t" + kTarget + "/.Tovalin.aip.part\n"
      "step\tmkdir\t\t" + kBackup + ".incoming/done\n"
      "step\tmove\t" + kTarget + "/.Tovalin.aip.part\t" + kTarget + "/Tovalin.aip\n"
      "commit\tremove\t\t" + kBackup + "\n"
      "commit\tmove\t" + kBackup + ".incoming\t" + kBackup + "\n"
      "end\n";
  EXPECT_EQ(WritePlanText(plan), expected);
  // Writing what was parsed must give the same text, so a field the parser drops or reorders shows
  // up as a mismatch.
  InstallPlan read;
  ASSERT_TRUE(ParsePlanText(expected, read));
  EXPECT_EQ(WritePlanText(read), expected);
}

// A plan written by an earlier version, without origin records or the done marker.
TEST(PlanText, APlanOfAnEarlierVersionStillReads) {
  const std::string earlier =
      "tovalin.install-plan.v1\n"
      "installed\t" + kTarget + "/Tovalin.aip\n"
      "backup\t" + kBackup + "\n"
      "prepare\tremove\t\t" + kBackup + ".incoming\n"
      "prepare\tremove\t\t" + kTarget + "/.Tovalin.aip.part\n"
      "step\tmkdir\t\t" + kBackup + ".incoming/1\n"
      "step\tmove\t" + kTarget + "\\Tovalin.aip\t" + kBackup + ".incoming/1/Tovalin.aip\n"
      "step\tmkdir\t\t" + kTarget + "\n"
      "step\tcopy\t" + kSource + "\t" + kTarget + "/.Tovalin.aip.part\n"
      "step\tmove\t" + kTarget + "/.Tovalin.aip.part\t" + kTarget + "/Tovalin.aip\n"
      "commit\tremove\t\t" + kBackup + "\n"
      "commit\tmove\t" + kBackup + ".incoming\t" + kBackup + "\n"
      "end\n";
  InstallPlan read;
  ASSERT_TRUE(ParsePlanText(earlier, read));
  // Without the origin record and the done marker, five main steps remain: mkdir of folder 1, move
  // out, mkdir of the target, copy and the final move.
  EXPECT_EQ(read.steps.size(), 5u);
  EXPECT_EQ(WritePlanText(read), earlier);
}

TEST(PlanText, FirstInstall) {
  // With no copy to displace, the backup line stays empty and no commit lines follow. The prepare
  // phase still clears kBackup.incoming. The digest, set after building, is written on its own
  // line after the backup line.
  InstallPlan plan = BuildInstallPlan(kSource, kTarget, {}, kBackup);
  plan.sourceSha256 = std::string(64, 'b');
  const std::string expected =
      "tovalin.install-plan.v1\n"
      "installed\t" + kTarget + "/Tovalin.aip\n"
      "backup\t\n"
      "source-sha256\t" + std::string(64, 'b') + "\n"
      "prepare\tremove\t\t" + kBackup + ".incoming\n"
      "prepare\tremove\t\t" + kTarget + "/.Tovalin.aip.part\n"
      "step\tmkdir\t\t" + kTarget + "\n"
      "step\tcopy\t" + kSource + "\t" + kTarget + "/.Tovalin.aip.part\n"
      "step\tmove\t" + kTarget + "/.Tovalin.aip.part\t" + kTarget + "/Tovalin.aip\n"
      "end\n";
  EXPECT_EQ(WritePlanText(plan), expected);
  InstallPlan read;
  ASSERT_TRUE(ParsePlanText(expected, read));
  EXPECT_EQ(read.sourceSha256, plan.sourceSha256);
}

TEST(PlanText, RemovalNumbersEveryCopyAndReadsBackAsWritten) {
  const std::vector<std::string> copies = {kTarget + "\\Tovalin.aip", kTarget + "\\Corvane.aip"};
  const InstallPlan plan = BuildRemovePlan(copies, kBackup);
  EXPECT_TRUE(plan.installed.empty());
  EXPECT_EQ(plan.backup, kBackup);
  ASSERT_EQ(plan.steps.size(), 7u);  // per copy mkdir, origin record, move; the done marker
  // Indices 0 to 2 belong to the first copy and 3 to 5 to the second, so steps[5] is the second
  // copy's move into folder 2. The done marker comes once, after both copies.
  EXPECT_EQ(plan.steps[5].to, kBackup + ".incoming/2/Corvane.aip");
  EXPECT_EQ(plan.steps[6].to, kBackup + ".incoming/done");

  InstallPlan read;
  ASSERT_TRUE(ParsePlanText(WritePlanText(plan), read));
  EXPECT_EQ(WritePlanText(read), WritePlanText(plan));
}

TEST(PlanText, BuildersGiveAnEmptyPlanForAnUnsafePath) {
  // Each builder answers an unsafe path with a fully empty plan, never a partial one. Here the
  // target would put the file directly in a drive root, the next target holds a parent component,
  // and the source or backup is relative.
  EXPECT_TRUE(BuildInstallPlan(kSource, "C:\\", {}, kBackup).Empty());  // C:\Tovalin.aip
  EXPECT_TRUE(BuildInstallPlan(kSource, kTarget + "\\..\\x", {}, kBackup).Empty());
  EXPECT_TRUE(BuildInstallPlan("unpacked\\Tovalin.aip", kTarget, {}, kBackup).Empty());
  EXPECT_TRUE(BuildRemovePlan({kTarget + "\\Tovalin.aip"}, "Backup\\AI").Empty());
  // A line feed inside a copy's name is a control byte, and a single bad copy empties the whole
  // removal plan.
  EXPECT_TRUE(BuildRemovePlan({kTarget + "\\Tov\nalin.aip"}, kBackup).Empty());
  EXPECT_TRUE(BuildRemovePlan({}, kBackup).steps.empty());  // nothing to remove
  // A folder directly below a drive root is a target like any other.
  EXPECT_FALSE(BuildInstallPlan(kSource, "D:\\Extra Plug-ins", {"D:\\Extra Plug-ins\\Tovalin.aip"}, kBackup).Empty());
  EXPECT_FALSE(BuildRemovePlan({"D:\\Extra Plug-ins\\Tovalin.aip"}, kBackup).Empty());
}

// A roaming folder on a server: the plans keep their backups on the share, in any
// spelling of it, and their text reads back as written.
TEST(PlanText, BackupsOnANetworkShare) {
  // Three spellings of one share: backslashes, forward slashes and a mix. Each spelling must
  // survive the write, parse, write round trip unchanged.
  for (const std::string root : {"\\\\server\\share\\Users\\ana\\AppData\\Roaming", "//server/share/Users/ana/AppData/Roaming",
                                 "\\\\server/share\\Users/ana\\AppData\\Roaming"}) {
    const std::string backup = root + "\\Tovalin\\Backup\\Adobe Illustrator 2025";
    // A first install, an update over one copy and a removal, so that every phase and the origin
    // record all carry the share path.
    for (const InstallPlan& plan : {BuildInstallPlan(kSource, kTarget, {}, backup),
                                    BuildInstallPlan(kSource, kTarget, {kTarget + "\\Tovalin.aip"}, backup),
                                    BuildRemovePlan({kTarget + "\\Tovalin.aip"}, backup)}) {
      ASSERT_FALSE(plan.steps.empty()) << root;
      InstallPlan read;
      ASSERT_TRUE(ParsePlanText(WritePlanText(plan), read)) << root;
      EXPECT_EQ(WritePlanText(read), WritePlanText(plan)) << root;
    }
  }
  // A device path to the same share is no plan path.
  EXPECT_TRUE(BuildInstallPlan(kSource, kTarget, {}, "\\\\?\\UNC\\server\\share\\Tovalin\\Backup\\AI").Empty());
}

// The plan for the elevated copy while the backup area is on a share: a first install
// goes without the clearing of a collection; a plan that displaces a copy has no form
// without the backup area.
TEST(PlanText, APlanWithoutTheBackupArea) {
  const std::string backup = "\\\\server\\share\\ana\\Tovalin\\Backup\\Adobe Illustrator 2025";
  // For a first install, only the clearing of the ".part" file is left in the prepare phase. The
  // three main steps and the installed path stay as built.
  const InstallPlan first = WithoutBackupArea(BuildInstallPlan(kSource, kTarget, {}, backup));
  ASSERT_EQ(first.prepare.size(), 1u);
  EXPECT_EQ(first.prepare[0].to, kTarget + "/.Tovalin.aip.part");
  EXPECT_EQ(first.steps.size(), 3u);
  EXPECT_EQ(first.installed, kTarget + "/Tovalin.aip");
  // An update or removal needs the collection to hold the displaced copy, so without the backup
  // area the result is empty.
  EXPECT_TRUE(WithoutBackupArea(BuildInstallPlan(kSource, kTarget, {kTarget + "\\Tovalin.aip"}, backup)).Empty());
  EXPECT_TRUE(WithoutBackupArea(BuildRemovePlan({kTarget + "\\Tovalin.aip"}, backup)).Empty());
}

// Texts that are not plans; each differs from a valid one in one way.
TEST(PlanText, RefusesEverythingButItsOwnShape) {
  // A minimal valid head with empty installed and backup lines, plus one valid main step. The
  // cases below change only the part their label names.
  const std::string head = "tovalin.install-plan.v1\ninstalled\t\nbackup\t\n";
  const std::string step = "step\tremove\t\tC:\\a\\b\\.Tovalin.aip.part\n";
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"carriage returns", "tovalin.install-plan.v1\r\ninstalled\t\r\nbackup\t\r\nstep\tremove\t\tC:\\a\\b\\c\r\nend\r\n"},
      {"other header", "tovalin.install-plan.v2\ninstalled\t\nbackup\t\n" + step + "end\n"},
      {"no end", head + step},
      {"a line after end", head + step + "end\n\n"},
      {"no main step", head + "prepare\tremove\t\tC:\\a\\b\\c\nend\n"},
      {"too few lines", "tovalin.install-plan.v1\n" + step + "end\n"},
      {"unknown phase", head + step + "later\tremove\t\tC:\\a\\b\\c\nend\n"},
      {"unknown operation", head + step + "step\tdelete\t\tC:\\a\\b\\c\nend\n"},
      {"operation in capitals", head + "step\tREMOVE\t\tC:\\a\\b\\c\nend\n"},
      {"three fields", head + "step\tremove\tC:\\a\\b\\c\nend\n"},
      {"five fields", head + "step\tremove\t\tC:\\a\\b\\c\t\nend\n"},
      {"unknown two-field line", head + "target\tC:\\a\n" + step + "end\n"},
      {"empty line", head + "\n" + step + "end\n"},
      {"drive root", head + "step\tremove\t\tC:\\Tovalin.aip\nend\n"},
      {"parent component", head + "step\tremove\t\tC:\\a\\..\\..\\Windows\nend\n"},
      {"unsafe source", head + "step\tmove\tC:\\a\\..\\x\tC:\\a\\b\\c\nend\n"},
      {"relative source", head + "step\tcopy\tTovalin.aip\tC:\\a\\b\\c\nend\n"},
      {"control byte", head + "step\tremove\t\tC:\\a\\b\x01\nend\n"},
      {"file in a drive root", head + "step\tcopy\tC:\\a\\b\tD:\\Tovalin.aip\nend\n"},
      {"mkdir of a drive root", head + "step\tmkdir\t\tD:\\\nend\n"},
      {"relative record", head + "step\twrite\tPlug-ins\tC:\\a\\b\\origin\nend\n"},
      {"file directly in a share written with /", head + "step\tcopy\tC:\\a\\b\t//server/share/Tovalin.aip\nend\n"},
      {"device path", head + "step\tcopy\tC:\\a\\b\t\\\\?\\C:\\a\\.Tovalin.aip.part\nend\n"},
      {"device path written with /", head + "step\tmkdir\t\t//?/C:/a\nend\n"},
      {"digest line in capitals", head + "SOURCE-SHA256\t" + std::string(64, 'a') + "\n" + step + "end\n"},
  };
  for (const auto& c : cases) {
    InstallPlan plan;
    // The field is filled beforehand, so the check below shows that a refused text also clears
    // what the plan held, rather than only returning false.
    plan.installed = "left over";
    EXPECT_FALSE(ParsePlanText(c.text, plan)) << c.why;
    EXPECT_TRUE(plan.Empty() && plan.installed.empty()) << c.why;
  }
}

TEST(PlanText, ReadsTheLastLineWithoutALineFeedAndTheLastHeaderOfAKind) {
  // Two installed lines, the later one wins; the mkdir carries a from field, which is accepted,
  // and the final "end" has no line feed.
  const std::string text =
      "tovalin.install-plan.v1\ninstalled\tC:\\a\\b\\first\nbackup\t\ninstalled\tC:\\a\\b\\second\n"
      "step\tmkdir\tignored\tC:\\a\\b\\c\nend";
  InstallPlan plan;
  ASSERT_TRUE(ParsePlanText(text, plan));
  EXPECT_EQ(plan.installed, "C:\\a\\b\\second");
  ASSERT_EQ(plan.steps.size(), 1u);
  // Only the operation and target are checked, so the ignored from field of the mkdir is not
  // asserted either way.
  EXPECT_EQ(plan.steps[0].op, PlanOp::Mkdir);
  EXPECT_EQ(plan.steps[0].to, "C:\\a\\b\\c");
}

}  // namespace
}  // namespace corvane
