// The note each outcome of an install or a removal leaves on its card.
#include <gtest/gtest.h>

#include "controller/InstallNotes.h"
#include "controller/UpdateNote.h"
#include "tests/unit/controller/FakePlatform.h"

namespace corvane {
namespace {

using testing::Failure;

// Each row pairs a failure built by Failure with the exact card text. The second argument is a
// detail the text takes in, such as the Illustrator's name or the backup folder. A NotDownloaded
// detail is shown as given, braces included, so "{folder}" comes out unreplaced. For NotPutIn the
// third argument picks a put-back that worked or one that did not, and an Ok result gives an empty
// text.
TEST(InstallNotesTest, EveryFailureKindHasItsText) {
  const struct {
    DownloadResult result;
    const char* text;
  } cases[] = {
      {Failure(DownloadKind::IllustratorRunning, "Illustrator 2025"),
       "Quit Illustrator 2025 first - Tovalin is put in while Illustrator is closed."},
      {Failure(DownloadKind::NoFile), "This release has no Tovalin for this Illustrator."},
      {Failure(DownloadKind::NotDownloaded, "The download did not come. {folder}"),
       "The download did not come. {folder}"},
      {Failure(DownloadKind::Damaged),
       "The download is damaged (its size or checksum does not match). Nothing was installed."},
      {Failure(DownloadKind::NotUnpacked), "The download could not be unpacked. Nothing was installed."},
      {Failure(DownloadKind::RightsRefused), "Nothing was changed."},
      {Failure(DownloadKind::RightsOnShare, "\\\\server\\share\\Users\\me\\AppData\\Roaming\\Tovalin\\Backup"),
       "Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share "
       "(\\\\server\\share\\Users\\me\\AppData\\Roaming\\Tovalin\\Backup)."},
      {Failure(DownloadKind::NotPutIn, {}, true), "Tovalin could not be put in. Everything was put back as it was."},
      {Failure(DownloadKind::NotPutIn, {}, false),
       "Tovalin could not be put in, and the old copy could not be put back - it is in %APPDATA%\\Tovalin\\Backup."},
      {Failure(DownloadKind::Ok), ""},
  };
  for (const auto& c : cases) {
    // The kind as a number labels the failing row, because two rows can expect the same words.
    EXPECT_EQ(InstallFailureText(c.result), c.text) << static_cast<int>(c.result.kind);
  }
}

// These are the same kinds sent through the removal texts, where only the words about taking the
// plug-in out and what was left or moved differ. Both rights cases keep the install wording word
// for word.
TEST(InstallNotesTest, RemovalFailuresSpeakOfTakingThePlugInOut) {
  const struct {
    DownloadResult result;
    const char* text;
  } cases[] = {
      {Failure(DownloadKind::IllustratorRunning, "Illustrator 2025"),
       "Quit Illustrator 2025 first - Tovalin is taken out while Illustrator is closed."},
      {Failure(DownloadKind::RightsRefused), "Nothing was changed."},
      {Failure(DownloadKind::RightsOnShare, "\\\\server\\share\\Users\\me\\AppData\\Roaming\\Tovalin\\Backup"),
       "Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share "
       "(\\\\server\\share\\Users\\me\\AppData\\Roaming\\Tovalin\\Backup)."},
      {Failure(DownloadKind::NotPutIn, {}, true), "Tovalin could not be taken out. Everything was left as it was."},
      {Failure(DownloadKind::NotPutIn, {}, false),
       "Tovalin could not be taken out completely - what was moved is in %APPDATA%\\Tovalin\\Backup."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RemoveFailureText(c.result), c.text) << static_cast<int>(c.result.kind);
  }
}

// Only a fresh install names the version and points to opening Tovalin. An update names only the
// version, and a reinstall names the Illustrator instead of the version.
TEST(InstallNotesTest, SuccessTextsByKind) {
  EXPECT_EQ(InstallSuccessText(InstallSuccess::Installed, "1.0.3", "Illustrator 2025"),
            "Tovalin 1.0.3 is installed. Open Tovalin to start.");
  EXPECT_EQ(InstallSuccessText(InstallSuccess::Updated, "1.0.3", "Illustrator 2025"), "Updated to 1.0.3.");
  EXPECT_EQ(InstallSuccessText(InstallSuccess::Reinstalled, "1.0.3", "Illustrator 2025"),
            "Reinstalled in Illustrator 2025.");
}

// Of these six entries only A and F are listed. B offers what is already installed, C has no
// installed version and D has no update flag. E's installed version holds a line feed that would
// slip in a "version=" line of its own.
TEST(UpdateNoteTest, ListsOnlyCardsWithAnUpdateAndTwoDifferentVersions) {
  const std::vector<UpdateNoteEntry> entries{
      {"C:\\A\\Illustrator.exe", "1.0.2", "1.0.3", true},
      {"C:\\B\\Illustrator.exe", "1.0.3", "1.0.3", true},   // same text
      {"C:\\C\\Illustrator.exe", "", "1.0.3", true},        // version unknown
      {"C:\\D\\Illustrator.exe", "1.0.1", "1.0.3", false},  // no update offered
      {"C:\\E\\Illustrator.exe", "1.0.1\nversion=9", "1.0.3", true},
      {"C:\\F\\Illustrator.exe", "1.0.0", "1.0.3", true},
  };
  // Each listed card gives three lines, app, installed and version, each ending in a line feed, in
  // the order of the entries. An empty list gives an empty text with nothing around it.
  EXPECT_EQ(UpdateNoteText(entries),
            "app=C:\\A\\Illustrator.exe\ninstalled=1.0.2\nversion=1.0.3\n"
            "app=C:\\F\\Illustrator.exe\ninstalled=1.0.0\nversion=1.0.3\n");
  EXPECT_EQ(UpdateNoteText({}), "");
}

}  // namespace
}  // namespace corvane
