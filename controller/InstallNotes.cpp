/*
 * Maps one DownloadResult to the translated note a card shows after an install, an update, a
 * reinstall or a removal. The failure kind picks the text, and NotPutIn splits on `leftAsBefore`
 * into "put back" or "backup folder" wording. For a success, the kind picks the text.
 */
#include "controller/InstallNotes.h"

#include "i18n/Translate.h"

namespace corvane {
namespace {

// Where the install engine keeps the copy it could not put back, as the user finds it.
constexpr char kBackupFolderText[] = "%APPDATA%\\Tovalin\\Backup";

// `result.text` carries the share's folder for this kind.
std::string RightsOnShareText(const DownloadResult& result) {
  return Translate(
      "Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share "
      "({folder}).",
      {{"folder", result.text}});
}

}  // namespace

std::string InstallFailureText(const DownloadResult& result) {
  switch (result.kind) {
    case DownloadKind::IllustratorRunning:
      return Translate("Quit {illustrator} first - Tovalin is put in while Illustrator is closed.",
                       {{"illustrator", result.text}});
    case DownloadKind::NoFile:
      return Translate("This release has no Tovalin for this Illustrator.");
    case DownloadKind::NotDownloaded:
      // This text is passed through as given, without translation.
      return result.text;
    case DownloadKind::Damaged:
      return Translate("The download is damaged (its size or checksum does not match). Nothing was installed.");
    case DownloadKind::NotUnpacked:
      return Translate("The download could not be unpacked. Nothing was installed.");
    case DownloadKind::RightsRefused:
    // A stop or a refusal of rights leaves nothing changed, so both get the same text.
    case DownloadKind::Stopped:
      return Translate("Nothing was changed.");
    case DownloadKind::RightsOnShare:
      return RightsOnShareText(result);
    case DownloadKind::NotPutIn:
      // `leftAsBefore` separates a clean rollback from a copy left in the backup folder.
      if (result.leftAsBefore) return Translate("Tovalin could not be put in. Everything was put back as it was.");
      return Translate("Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.",
                       {{"folder", kBackupFolderText}});
    case DownloadKind::Ok:
      break;
  }
  // Ok has no failure text, so the note is empty.
  return {};
}

std::string RemoveFailureText(const DownloadResult& result) {
  switch (result.kind) {
    case DownloadKind::IllustratorRunning:
      return Translate("Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.",
                       {{"illustrator", result.text}});
    case DownloadKind::RightsRefused:
      return Translate("Nothing was changed.");
    case DownloadKind::RightsOnShare:
      return RightsOnShareText(result);
    case DownloadKind::NotPutIn:
    // NotPutIn and every kind not handled above, including Stopped and Ok, fall through to the
    // choice on `leftAsBefore`.
    default:
      break;
  }
  // A failure that does not say it left things as before is told as a partial move into the backup
  // folder.
  if (!result.leftAsBefore) {
    return Translate("Tovalin could not be taken out completely - what was moved is in {folder}.",
                     {{"folder", kBackupFolderText}});
  }
  return Translate("Tovalin could not be taken out. Everything was left as it was.");
}

std::string InstallSuccessText(InstallSuccess kind, const std::string& version, const std::string& illustrator) {
  switch (kind) {
    case InstallSuccess::Reinstalled:
      return Translate("Reinstalled in {illustrator}.", {{"illustrator", illustrator}});
    case InstallSuccess::Updated:
      return Translate("Updated to {version}.", {{"version", version}});
    case InstallSuccess::Installed:
      // Installed falls through to the default text, which names only the version.
      break;
  }
  return Translate("Tovalin {version} is installed. Open Tovalin to start.", {{"version", version}});
}

}  // namespace corvane
