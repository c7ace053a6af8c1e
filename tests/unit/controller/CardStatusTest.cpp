// The words of each card and of the header, for every combination of installation,
// plug-in version and release.
#include <gtest/gtest.h>

#include "controller/CardStatus.h"
#include "i18n/Translate.h"
#include "tests/unit/controller/FakePlatform.h"
#include "tests/unit/i18n/LanguageGuard.h"

namespace corvane {
namespace {

using testing::MakeRelease;

// One row of the table: an installation's Illustrator version, its plug-in version (empty when
// none) and the release on offer, followed by every field ComposeCardStatus must produce for them.
struct CardCase {
  const char* name;
  const char* illustratorVersion;
  const char* pluginVersion;
  const char* releaseVersion;  // nullptr: no release known
  // Generations the release has builds for; in these rows, 29.2.1 counts as covered by "2025" but
  // not by "2024".
  std::vector<std::string> releaseYears;
  // Expected.
  const char* summary;
  const char* statusLine;
  CardTone tone;
  CardButton button;
  const char* buttonLabel;
  Availability availability;
  // In these rows, true only for an installed plug-in equal to the release with a build for it, or
  // for any installed plug-in when no release is known.
  bool canReinstall;
  // Empty unless the card offers an update.
  const char* newVersion;
};

// A build for the generation decides between "· up to date" and the plain "Installed:" line. A
// version without digits is reported as unsupported only while nothing is installed; an installed
// plug-in keeps its Open button.
const CardCase kCardCases[] = {
    {"older plug-in offers the update", "29.2.1", "1.0.2", "1.0.3", {"2025"}, "Tovalin 1.0.2",
     "Tovalin 1.0.2 · 1.0.3 available", CardTone::UpdateOffered, CardButton::Update, "Update",
     Availability::UpdateOffered, false, "1.0.3"},
    {"same version is up to date and may be reinstalled", "29.2.1", "1.0.3", "1.0.3", {"2025"}, "Tovalin 1.0.3",
     "Tovalin 1.0.3 · up to date", CardTone::Normal, CardButton::Open, "Open Tovalin", Availability::UpToDate, true,
     ""},
    {"newer plug-in is up to date without reinstall", "29.2.1", "1.0.4", "1.0.3", {"2025"}, "Tovalin 1.0.4",
     "Tovalin 1.0.4 · up to date", CardTone::Normal, CardButton::Open, "Open Tovalin", Availability::UpToDate, false,
     ""},
    {"not installed with a build is installable", "29.2.1", "", "1.0.3", {"2025"}, "Not installed",
     "Tovalin is not installed", CardTone::NotInstalled, CardButton::Install, "Install", Availability::Installable,
     false, ""},
    {"not installed without a build for it", "29.2.1", "", "1.0.3", {"2024"}, "Not installed",
     "Tovalin is not available for this version yet", CardTone::NotInstalled, CardButton::None, "",
     Availability::Unknown, false, ""},
    {"installed without a build for it keeps Open, no reinstall", "29.2.1", "1.0.3", "1.0.3", {"2024"},
     "Tovalin 1.0.3", "Installed: Tovalin 1.0.3", CardTone::Normal, CardButton::Open, "Open Tovalin",
     Availability::Unknown, false, ""},
    {"no release: installed card may be reinstalled", "29.2.1", "1.0.3", nullptr, {}, "Tovalin 1.0.3",
     "Installed: Tovalin 1.0.3", CardTone::Normal, CardButton::Open, "Open Tovalin", Availability::Unknown, true,
     ""},
    {"no release: not installed has no button", "29.2.1", "", nullptr, {}, "Not installed",
     "Tovalin is not installed", CardTone::NotInstalled, CardButton::None, "", Availability::Unknown, false, ""},
    {"unknown generation is not available yet", "25.0.0", "", "1.0.3", {"2025"}, "Not installed",
     "Tovalin is not available for this version yet", CardTone::NotInstalled, CardButton::None, "",
     Availability::Unknown, false, ""},
    {"version without digits, nothing installed: not supported", "beta", "", "1.0.3", {"2025"},
     "Tovalin is not made for this Illustrator", "Tovalin does not support this version yet", CardTone::NotSupported,
     CardButton::None, "", Availability::Unknown, false, ""},
    {"version without digits, installed: keeps its Open button", "", "1.0.3", "1.0.3", {"2025"}, "Tovalin 1.0.3",
     "Installed: Tovalin 1.0.3", CardTone::Normal, CardButton::Open, "Open Tovalin", Availability::Unknown, false,
     ""},
    {"generation 2027 falls back to the 2026 build", "31.0.0", "1.0.2", "1.0.3", {"2026"}, "Tovalin 1.0.2",
     "Tovalin 1.0.2 · 1.0.3 available", CardTone::UpdateOffered, CardButton::Update, "Update",
     Availability::UpdateOffered, false, "1.0.3"},
};

TEST(CardStatusTest, EveryCombinationOfInstallationPluginAndRelease) {
  for (const CardCase& c : kCardCases) {
    SCOPED_TRACE(c.name);
    std::optional<ReleaseManifest> release;
    // The release is built only when a version is given; &*release points into the optional, which
    // outlives the call.
    if (c.releaseVersion != nullptr) release = MakeRelease(c.releaseVersion, c.releaseYears);
    const CardStatus status = ComposeCardStatus(c.illustratorVersion, c.pluginVersion, release ? &*release : nullptr);
    EXPECT_EQ(status.summary, c.summary);
    EXPECT_EQ(status.statusLine, c.statusLine);
    EXPECT_EQ(status.tone, c.tone);
    EXPECT_EQ(status.buttonKind, c.button);
    EXPECT_EQ(status.buttonLabel, c.buttonLabel);
    EXPECT_EQ(status.availability, c.availability);
    EXPECT_EQ(status.canReinstall, c.canReinstall);
    EXPECT_EQ(status.newVersion, c.newVersion);
  }
}

// The guard switches to German for this scope only, so later tests see the default language again.
TEST(CardStatusTest, TextsAreInTheCurrentLanguage) {
  const testing::LanguageGuard german("de");
  const ReleaseManifest release = MakeRelease("1.0.3", {"2025"});
  const CardStatus status = ComposeCardStatus("29.2.1", "", &release);
  EXPECT_EQ(status.buttonLabel, Translate("Install"));
  // Keeps the test from passing if Translate simply returned its input.
  EXPECT_NE(status.buttonLabel, "Install");
  EXPECT_EQ(status.statusLine, Translate("Tovalin is not installed"));
}

struct BulkCase {
  const char* name;
  std::vector<Availability> cards;
  BulkKind kind;
  const char* label;
  // Indexes of the cards the bulk button would act on, in list order.
  std::vector<int> covered;
};

// Short aliases keep each row of availabilities on one line.
constexpr Availability kNew = Availability::Installable;
constexpr Availability kUpd = Availability::UpdateOffered;
constexpr Availability kCur = Availability::UpToDate;
constexpr Availability kUnk = Availability::Unknown;

// Traced through the rows: with two installable cards, Install in all covers the updates too (all
// five). With one installable card, Update all covers only the updates (0 and 3) and skips that
// card and the up-to-date one at 2. One installable card and one update give no bulk button.
TEST(CardStatusTest, BulkButtonChoosesInstallInAllBeforeUpdateAll) {
  const BulkCase cases[] = {
      {"two installable and three updates: install in all five", {kNew, kUpd, kNew, kUpd, kUpd},
       BulkKind::InstallInAll, "Install in all", {0, 1, 2, 3, 4}},
      {"one installable and two updates: update the two", {kUpd, kNew, kCur, kUpd}, BulkKind::UpdateAll,
       "Update all", {0, 3}},
      {"one of each: none", {kNew, kUpd, kUnk}, BulkKind::None, "", {}},
      {"nothing to do: none", {kCur, kCur}, BulkKind::None, "", {}},
  };
  for (const BulkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HeaderStatus header = ComposeHeaderStatus(c.cards);
    EXPECT_EQ(header.bulkKind, c.kind);
    EXPECT_EQ(header.bulkLabel, c.label);
    EXPECT_EQ(header.bulkCards, c.covered);
    // The empty-list message appears only when there are no cards at all.
    EXPECT_EQ(header.emptyMessage, "");
  }
}

// With no cards the header offers Find again and Choose folder, and never a bulk action.
TEST(CardStatusTest, EmptyListAsksToFindAgain) {
  const HeaderStatus header = ComposeHeaderStatus({});
  EXPECT_EQ(header.emptyMessage,
            "We did not find Illustrator. If you just installed or updated it, start it once, close it, then press "
            "Find again.");
  EXPECT_EQ(header.findAgainLabel, "Find again");
  EXPECT_EQ(header.chooseFolderLabel, "Choose folder…");
  EXPECT_EQ(header.bulkKind, BulkKind::None);
}

TEST(CardStatusTest, OpenedFromNamesTheFirstMatchingCardOnly) {
  const std::vector<std::string> names{"Illustrator 2024", "Illustrator 2025", "Illustrator 2025"};
  const OpenedFrom match = ComposeOpenedFrom(names, "Illustrator 2025");
  // Two cards share the name; the index is 1, the first match, not 2.
  EXPECT_EQ(match.card, 1);
  EXPECT_EQ(match.notice, "You opened Tovalin Manager from Illustrator 2025.");
  // Both an empty name and a name on no card give -1 and no notice.
  for (const char* other : {"", "Illustrator 2030"}) {
    const OpenedFrom none = ComposeOpenedFrom(names, other);
    EXPECT_EQ(none.card, -1) << other;
    EXPECT_EQ(none.notice, "") << other;
  }
}

// Per these expectations, 1 is install, 2 update, 3 remove, and 0 (nothing running) gives no text.
TEST(CardStatusTest, PleaseWaitNamesTheRunningOperation) {
  EXPECT_EQ(PleaseWaitText(1), "Tovalin is being installed. Please wait.");
  EXPECT_EQ(PleaseWaitText(2), "Tovalin is being updated. Please wait.");
  EXPECT_EQ(PleaseWaitText(3), "Tovalin is being removed. Please wait.");
  EXPECT_EQ(PleaseWaitText(0), "");
}

}  // namespace
}  // namespace corvane
