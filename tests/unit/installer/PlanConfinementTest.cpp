#include <gtest/gtest.h>

#include <string>

#include "installer/OwnPlan.h"
#include "installer/PlanBuilders.h"
#include "installer/PlanConfinement.h"

namespace corvane {
namespace {

const std::string kPlugins = "C:\\Program Files\\Adobe\\Adobe Illustrator 2025\\Plug-ins";
const std::string kExtra = "D:\\Extra Plug-ins";
const std::string kRoot = "C:\\Users\\ana\\AppData\\Roaming\\Tovalin\\Backup";
const std::string kBackup = kRoot + "\\Adobe Illustrator 2025";
const std::string kSource = "C:\\Users\\ana\\AppData\\Local\\Temp\\Tovalin-install-0a1b\\unpacked\\Tovalin.aip";

const std::string kFound = kExtra + "\\Tovalin";  // holds a plug-in file

PlanConfinement Here() { return PlanConfinement{{kPlugins, kExtra + "\\", kFound}, {kPlugins, kFound}, kRoot}; }

TEST(PlanConfinement, InsideAFolder) {
  const struct {
    std::string path;
    std::string folder;
    bool inside;
  } cases[] = {
      {kPlugins + "\\Tovalin.aip", kPlugins, true},
      {"c:/program files/adobe/adobe illustrator 2025/plug-ins/x/Tovalin.aip", kPlugins, true},
      {kPlugins + "\\Tovalin.aip", kPlugins + "\\", true},
      {kPlugins, kPlugins, false},                   // the folder itself
      {kPlugins + "\\", kPlugins, false},
      {kPlugins + "2\\Tovalin.aip", kPlugins, false},  // a sibling that starts alike
      {kPlugins + ".\\Tovalin.aip", kPlugins, false},  // Windows would read "Plug-ins"
      {kPlugins + "\\x.\\Tovalin.aip", kPlugins, false},
      {kPlugins + "\\x \\Tovalin.aip", kPlugins, false},
      {kPlugins + "\\..\\Tovalin.aip", kPlugins, false},
      {kPlugins + "\\Tovalin.aip", "", false},
      {kPlugins + "\\Tovalin.aip", "Plug-ins", false},  // a relative folder names nothing
      {"//?/" + kPlugins + "/Tovalin.aip", kPlugins, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsInsideFolder(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
}

// The plans the Manager builds for the folders found here pass.
TEST(PlanConfinement, ThePlansTheManagerBuildsStayInside) {
  EXPECT_TRUE(IsConfinedPlan(BuildInstallPlan(kSource, kPlugins, {kPlugins + "\\Tovalin.aip"}, kBackup), Here()));
  EXPECT_TRUE(IsConfinedPlan(BuildInstallPlan(kSource, kPlugins, {}, kBackup), Here()));
  EXPECT_TRUE(IsConfinedPlan(BuildInstallPlan(kSource, kExtra + "\\Tovalin", {kExtra + "\\Tovalin\\Tovalin.aip"},
                                              kBackup + "-7579dff8"),
                             Here()));
  EXPECT_TRUE(IsConfinedPlan(BuildRemovePlan({kExtra + "\\Tovalin.aip"}, kBackup), Here()));
}

// Each step is of the Manager's own shape (IsOwnPlan passes) but names a place it
// does not belong.
TEST(PlanConfinement, StepsOutsideTheirFolders) {
  const std::string part = kPlugins + "\\.Tovalin.aip.part";
  const std::string installed = kPlugins + "\\Tovalin.aip";
  const std::string incoming = kBackup + ".incoming";
  const std::string otherRoot = "C:\\Users\\bob\\AppData\\Roaming\\Tovalin\\Backup";
  const std::string system = "C:\\Windows\\System32";
  const struct {
    const char* what;
    PlanOp op;
    std::string from;
    std::string to;
    bool confined;
  } cases[] = {
      {"copy into Plug-ins", PlanOp::Copy, kSource, part, true},
      {"copy into System32", PlanOp::Copy, kSource, system + "\\.Tovalin.aip.part", false},
      {"copy into another Illustrator", PlanOp::Copy, kSource, "C:\\Other\\Plug-ins\\Tovalin.aip", false},
      {"mkdir Plug-ins", PlanOp::Mkdir, "", kPlugins, true},
      {"mkdir the folder of a found plug-in file", PlanOp::Mkdir, "", kFound, true},
      {"mkdir in the collection", PlanOp::Mkdir, "", incoming + "\\1", true},
      {"mkdir in System32", PlanOp::Mkdir, "", system + "\\Tovalin", false},
      {"mkdir the backup root's parent", PlanOp::Mkdir, "", kRoot, false},
      {"displace into the collection", PlanOp::Move, installed, incoming + "\\1\\Tovalin.aip", true},
      {"displace into another's backup", PlanOp::Move, installed, otherRoot + "\\AI.incoming\\1\\Tovalin.aip", false},
      {"displace into a look-alike backup", PlanOp::Move, installed,
       "C:\\Users\\ana\\Desktop\\Tovalin\\Backup\\AI.incoming\\1\\Tovalin.aip", false},
      {"read a file out of System32", PlanOp::Move, system + "\\Tovalin.aip", incoming + "\\1\\Tovalin.aip", false},
      {"commit the collection", PlanOp::Move, incoming, kBackup, true},
      {"commit another's collection", PlanOp::Move, otherRoot + "\\AI.incoming", otherRoot + "\\AI", false},
      {"rename the part file", PlanOp::Move, part, installed, true},
      {"rename a part file elsewhere", PlanOp::Move, system + "\\.Tovalin.aip.part", system + "\\Tovalin.aip", false},
      {"remove the backup", PlanOp::Remove, "", kBackup, true},
      {"remove the collection", PlanOp::Remove, "", incoming, true},
      {"remove another's backup", PlanOp::Remove, "", otherRoot + "\\AI", false},
      {"remove a look-alike backup", PlanOp::Remove, "", "D:\\Tovalin\\Backup\\AI", false},
      {"remove the part file", PlanOp::Remove, "", part, true},
      {"remove a part file in System32", PlanOp::Remove, "", system + "\\.Tovalin.aip.part", false},
      {"remove a cut move's copy in the collection", PlanOp::Remove, "", incoming + "\\1\\.Tovalin.aip.moving", true},
      {"remove a cut move's copy in another's backup", PlanOp::Remove, "", otherRoot + "\\AI\\1\\.Tovalin.aip.moving", false},
      {"write the origin record", PlanOp::Write, kPlugins, incoming + "\\1\\origin", true},
      {"write a record in another's backup", PlanOp::Write, kPlugins, otherRoot + "\\AI.incoming\\1\\origin", false},
  };
  for (const auto& c : cases) {
    InstallPlan plan;
    plan.sourceSha256 = std::string(64, 'a');
    plan.steps.push_back(PlanStep{c.op, c.from, c.to});
    ASSERT_TRUE(IsOwnPlan(plan)) << c.what << ": the Manager's own shape, so only confinement can refuse it";
    EXPECT_EQ(IsConfinedPlan(plan, Here()), c.confined) << c.what;
  }
}

// Plans an attacker running as the user could write: each is made of the Manager's own
// kinds of steps, at places below the folders it found, but of a shape no plan of the
// Manager has. A wider rule (anything below a plug-in folder or the backup root) let
// every one of them run.
TEST(PlanConfinement, AttackerPlansOfOtherShapesFail) {
  const std::string system = "C:\\Windows\\System32";
  const std::string userExtra = "C:\\Users\\ana\\Plug-ins";  // listed by the user, writable by the user
  const std::string incoming = kBackup + ".incoming";
  const std::string lookAlikeBackup = kPlugins + "\\Tovalin\\Backup\\AI";
  const PlanConfinement systemListed{{kPlugins, system}, {kPlugins}, kRoot};
  const PlanConfinement userListed{{kPlugins, userExtra}, {kPlugins}, kRoot};
  const PlanConfinement roamingListed{{kPlugins, "C:\\Users\\ana\\AppData\\Roaming"}, {kPlugins}, kRoot};
  const struct {
    const char* what;
    PlanConfinement where;
    PlanStep step;
  } cases[] = {
      {"folders of any depth below a listed System32", systemListed, {PlanOp::Mkdir, "", system + "\\Tovalin\\a\\b"}},
      {"a folder in a listed System32 that the Manager never targets", systemListed,
       {PlanOp::Mkdir, "", system + "\\Tovalin"}},
      {"folders below Plug-ins", Here(), {PlanOp::Mkdir, "", kPlugins + "\\a\\b"}},
      {"a look-alike backup inside Plug-ins", Here(), {PlanOp::Mkdir, "", lookAlikeBackup + ".incoming\\1"}},
      {"a user's file moved into a look-alike backup inside Plug-ins", userListed,
       {PlanOp::Move, userExtra + "\\Tovalin.aip", lookAlikeBackup + ".incoming\\1\\Tovalin.aip"}},
      {"a user's folder moved into a look-alike backup inside Plug-ins", userListed,
       {PlanOp::Move, userExtra + "\\TovalinX.aip", lookAlikeBackup + "\\TovalinX.aip"}},
      {"folders of any depth in the backup root", Here(), {PlanOp::Mkdir, "", kRoot + "\\a\\b\\c"}},
      {"a plug-in file displaced into a backup folder, not a collection", Here(),
       {PlanOp::Move, kPlugins + "\\Tovalin.aip", kBackup + "\\Tovalin.aip"}},
      {"a plug-in file displaced from a subfolder holding none", Here(),
       {PlanOp::Move, kPlugins + "\\deep\\Tovalin.aip", incoming + "\\1\\Tovalin.aip"}},
      {"the verified file copied into a subfolder", Here(),
       {PlanOp::Copy, kSource, kPlugins + "\\a\\b\\.Tovalin.aip.part"}},
      {"the verified file copied under its final name", Here(), {PlanOp::Copy, kSource, kPlugins + "\\Tovalin.aip"}},
      {"a part file renamed in a subfolder", Here(),
       {PlanOp::Move, kPlugins + "\\a\\.Tovalin.aip.part", kPlugins + "\\a\\Tovalin.aip"}},
      {"a part file removed deep below a listed System32", systemListed,
       {PlanOp::Remove, "", system + "\\drivers\\.Tovalin.aip.part"}},
      {"a record written outside a collection", Here(), {PlanOp::Write, kPlugins, kBackup + "\\1\\origin"}},
      {"a collection folder that is not numbered", Here(), {PlanOp::Mkdir, "", incoming + "\\x"}},
      {"a backup root inside a listed folder", roamingListed,
       {PlanOp::Move, kPlugins + "\\Tovalin.aip", incoming + "\\1\\Tovalin.aip"}},
  };
  for (const auto& c : cases) {
    InstallPlan plan;
    plan.sourceSha256 = std::string(64, 'a');
    plan.steps.push_back(c.step);
    ASSERT_TRUE(IsOwnPlan(plan)) << c.what << ": the Manager's own kind of step, so only confinement can refuse it";
    EXPECT_FALSE(IsConfinedPlan(plan, c.where)) << c.what;
  }
}

// The elevated copy holds every folder on a step's paths from the drive root down; a
// plan with any path on a network share is not for it, whatever its shape.
TEST(PlanConfinement, APlanIsOnDrivesOnlyWithEveryPathOnADrive) {
  const std::string share = "\\\\server\\share\\ana\\Tovalin\\Backup\\Adobe Illustrator 2025";
  EXPECT_TRUE(IsPlanOnDrives(BuildInstallPlan(kSource, kPlugins, {kPlugins + "\\Tovalin.aip"}, kBackup)));
  EXPECT_TRUE(IsPlanOnDrives(BuildRemovePlan({kExtra + "\\Tovalin.aip"}, kBackup)));
  InstallPlan firstInstall = WithoutBackupArea(BuildInstallPlan(kSource, kPlugins, {}, share));
  firstInstall.sourceSha256 = std::string(64, 'a');
  EXPECT_TRUE(IsPlanOnDrives(firstInstall));
  EXPECT_TRUE(IsOwnPlan(firstInstall));
  EXPECT_TRUE(IsConfinedPlan(firstInstall, Here()));
  const struct {
    const char* why;
    InstallPlan plan;
  } cases[] = {
      {"first install, collection cleared on the share", BuildInstallPlan(kSource, kPlugins, {}, share)},
      {"update into a backup on the share", BuildInstallPlan(kSource, kPlugins, {kPlugins + "\\Tovalin.aip"}, share)},
      {"removal into a backup on the share", BuildRemovePlan({kPlugins + "\\Tovalin.aip"}, share)},
      {"plug-in folder on a share", BuildInstallPlan(kSource, "//server/share/Plug-ins", {}, kBackup)},
      {"source on a share", BuildInstallPlan("\\\\server\\share\\x\\Tovalin.aip", kPlugins, {}, kBackup)},
      {"origin record of a folder on a share",
       BuildRemovePlan({"\\\\server\\share\\Plug-ins\\Tovalin.aip"}, kBackup)},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.plan.steps.empty()) << c.why;
    InstallPlan withDigest = c.plan;
    withDigest.sourceSha256 = std::string(64, 'a');  // what makes a copy the Manager's own
    EXPECT_FALSE(IsPlanOnDrives(withDigest)) << c.why;
    EXPECT_FALSE(IsOwnPlan(withDigest)) << c.why;
  }
}

TEST(PlanConfinement, NothingIsInsideWhenNothingWasFound) {
  const InstallPlan plan = BuildInstallPlan(kSource, kPlugins, {kPlugins + "\\Tovalin.aip"}, kBackup);
  EXPECT_FALSE(IsConfinedPlan(plan, PlanConfinement{}));
  EXPECT_FALSE(IsConfinedPlan(plan, PlanConfinement{{kPlugins}, {kPlugins}, ""}));
  EXPECT_FALSE(IsConfinedPlan(plan, PlanConfinement{{}, {}, kRoot}));
}

}  // namespace
}  // namespace corvane
