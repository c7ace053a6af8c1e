// German texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "Sprache"},
    {"Minimize", "Minimieren"},
    {"Close", "Schließen"},

    // Language menu
    {"Same as Windows ({language})", "Wie in Windows ({language})"},

    // Cards and their statuses
    {"Install", "Installieren"},
    {"Update", "Aktualisieren"},
    {"Open", "Öffnen"},
    {"Open Tovalin", "Tovalin öffnen"},
    {"Not installed", "Nicht installiert"},
    {"Installed: Tovalin {version}", "Installiert: Tovalin {version}"},
    {"Tovalin is not installed", "Tovalin ist nicht installiert"},
    {"Tovalin is not available for this version yet", "Tovalin ist für diese Version noch nicht verfügbar"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · {new} verfügbar"},
    {"Tovalin {version} · up to date", "Tovalin {version} · auf dem neuesten Stand"},
    {"Tovalin is not made for this Illustrator", "Tovalin ist nicht für diese Illustrator-Version ausgelegt"},
    {"Tovalin does not support this version yet", "Tovalin unterstützt diese Version noch nicht"},
    {"Installing...", "Wird installiert..."},
    {"Updating...", "Wird aktualisiert..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Startet Illustrator, falls es geschlossen ist, und öffnet das Tovalin-Bedienfeld."},
    {"More for {illustrator}", "Weitere Optionen für {illustrator}"},
    {"Reinstall", "Neu installieren"},
    {"Remove", "Entfernen"},

    // Card menu
    {"Show in Explorer", "Im Explorer anzeigen"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "Alle aktualisieren"},
    {"Install in all", "In allen installieren"},
    {"Do not start Illustrator until this finishes.", "Starten Sie Illustrator erst, wenn der Vorgang abgeschlossen ist."},
    {"You opened Tovalin Manager from {illustrator}.", "Sie haben Tovalin Manager aus {illustrator} geöffnet."},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "In Illustrator finden Sie Tovalin unter Fenster › Tovalin › Tovalin."},
    {"Try again", "Erneut versuchen"},
    {"Remove Tovalin from this computer", "Tovalin von diesem Computer entfernen"},
    {"Checking...", "Wird überprüft..."},
    {"Check for updates", "Nach Updates suchen"},
    {"Contact support", "Support kontaktieren"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "Auf diesem Computer wurde kein Adobe Illustrator gefunden."},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "Illustrator wurde nicht gefunden. Wenn Sie Illustrator gerade installiert oder aktualisiert haben, starten Sie es einmal, schließen Sie es wieder und klicken Sie dann auf „Erneut suchen“."},
    {"Find again", "Erneut suchen"},
    {"Choose folder…", "Ordner auswählen…"},
    {"That folder has no Adobe Illustrator in it.", "In diesem Ordner befindet sich kein Adobe Illustrator."},

    // Set-up and installed pages
    {"Install Tovalin", "Tovalin installieren"},
    {"Install Tovalin {version}", "Tovalin {version} installieren"},
    {"Tovalin is installed", "Tovalin ist installiert"},
    {"Done", "Fertig"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Tovalin-Bedienfeld wird geöffnet..."},
    {"Starting {illustrator} with Tovalin...", "{illustrator} wird mit Tovalin gestartet..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Tovalin konnte Illustrator nicht zum Öffnen des Bedienfelds auffordern. Öffnen Sie es in Illustrator über Fenster › Tovalin."},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator konnte nicht gestartet werden. Versuchen Sie, Illustrator über das Startmenü zu öffnen."},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "In {folder} befindet sich eine weitere Kopie von Tovalin. Illustrator würde beide laden."},
    {"Show in folder", "Im Ordner anzeigen"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "Um sie zu entfernen, löschen Sie {file} aus diesem Ordner. Tovalin Manager nimmt daran keine Änderungen vor."},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Schließen Sie {illustrator}, um Tovalin zu installieren. Speichern Sie zuvor Ihre Dateien."},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Schließen Sie {illustrator}, um Tovalin zu aktualisieren. Speichern Sie zuvor Ihre Dateien."},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Schließen Sie {illustrator}, um Tovalin neu zu installieren. Speichern Sie zuvor Ihre Dateien."},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Schließen Sie {illustrator}, um Tovalin zu entfernen. Speichern Sie zuvor Ihre Dateien."},
    {"Close and continue", "Schließen und fortfahren"},
    {"Cancel", "Abbrechen"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "Es wird gewartet, bis {illustrator} geschlossen ist. Falls Illustrator nach nicht gespeicherten Dateien fragt, antworten Sie dort."},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator ist noch geöffnet – schließen Sie den Vorgang in Illustrator ab, oder klicken Sie auf „Abbrechen“."},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "Tovalin wird installiert. Bitte warten."},
    {"Tovalin is being updated. Please wait.", "Tovalin wird aktualisiert. Bitte warten."},
    {"Tovalin is being removed. Please wait.", "Tovalin wird entfernt. Bitte warten."},

    // Install and update results
    {"Reinstalling needs the internet.", "Für die Neuinstallation ist eine Internetverbindung erforderlich."},
    {"No release to reinstall yet.", "Es gibt noch kein Release, das neu installiert werden kann."},
    {"Reinstalled in {illustrator}.", "In {illustrator} neu installiert."},
    {"Updated to {version}.", "Auf {version} aktualisiert."},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Tovalin {version} ist installiert. Öffnen Sie Tovalin, um zu beginnen."},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "Beenden Sie zuerst {illustrator} – Tovalin wird nur bei geschlossenem Illustrator installiert."},
    {"This release has no Tovalin for this Illustrator.", "Dieses Release enthält kein Tovalin für diese Illustrator-Version."},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "Der Download ist beschädigt (Größe oder Prüfsumme stimmt nicht überein). Es wurde nichts installiert."},
    {"The download could not be unpacked. Nothing was installed.", "Der Download konnte nicht entpackt werden. Es wurde nichts installiert."},
    {"Nothing was changed.", "Es wurde nichts geändert."},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "Es wurde nichts geändert: Dafür sind Administratorrechte nötig, und Tovalin verwendet sie nicht für einen Ordner auf einer Netzwerkfreigabe ({folder})."},
    {"Removing...", "Wird entfernt..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "Beenden Sie zuerst {illustrator} – Tovalin wird entfernt, während Illustrator geschlossen ist."},
    {"Tovalin could not be taken out. Everything was left as it was.", "Tovalin konnte nicht entfernt werden. Alles ist geblieben, wie es war."},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "Tovalin konnte nicht vollständig entfernt werden – was verschoben wurde, liegt in {folder}."},
    {"No release to install yet.", "Es gibt noch kein Release zum Installieren."},
    {"Tovalin could not be put in. Everything was put back as it was.", "Tovalin konnte nicht installiert werden. Alles wurde in den vorherigen Zustand zurückversetzt."},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "Tovalin konnte nicht installiert werden, und die alte Kopie konnte nicht wiederhergestellt werden – sie befindet sich in {folder}."},

    // Download messages
    {"The release names an address Tovalin does not download from.", "Das Release verweist auf eine Adresse, von der Tovalin nicht herunterlädt."},
    {"The download did not come (it may have expired). Try again.", "Der Download ist fehlgeschlagen (der Link ist möglicherweise abgelaufen). Versuchen Sie es erneut."},
    {"The download did not come. Check the internet connection and try again.", "Der Download ist fehlgeschlagen. Überprüfen Sie die Internetverbindung, und versuchen Sie es erneut."},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "Das Update konnte nicht gespeichert werden, weil eine Datei eines früheren Updates noch verwendet wird. Starten Sie den Computer neu, und versuchen Sie es erneut."},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "Tovalin aus {illustrator} entfernen?"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Tovalin wird in den Sicherungsordner verschoben, nicht gelöscht. Mit „Installieren“ können Sie es jederzeit wiederherstellen."},
    {"{others} loads the same copy, so it goes from there too.", "Dieselbe Kopie wird auch von {others} geladen und daher auch dort entfernt."},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "Die von Tovalin Manager installierte Kopie wurde entfernt. Die Kopie in {folder} bleibt erhalten."},
    {"Removed. The copy is kept in the backup; Install puts it back.", "Entfernt. Die Kopie bleibt in der Sicherung erhalten; mit „Installieren“ wird sie wiederhergestellt."},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "Tovalin von diesem Computer entfernen?"},
    {"Tovalin in {list}", "Tovalin in {list}"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "Alles: Tovalin in jedem Illustrator, Tovalin Manager und seine Einstellungen"},
    {"Tovalin is removed from this computer.", "Tovalin wurde von diesem Computer entfernt."},
    {"Removed from {list}.", "Aus {list} entfernt."},
    {"Removed from {list}. Removing Tovalin Manager...", "Aus {list} entfernt. Tovalin Manager wird entfernt..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "Tovalin Manager konnte nicht entfernt werden: {reason}. Alles andere wurde entfernt."},
    {"Removed: {list}.", "Entfernt: {list}."},
    {"Not removed: {list}.", "Nicht entfernt: {list}."},
    {"{name} ({reason})", "{name} ({reason})"},
    {"its line in Apps is still there", "sein Eintrag unter „Apps“ ist noch vorhanden"},
    {"Show folder", "Ordner anzeigen"},

    // Update check
    {"Updates will be available here soon", "Updates sind hier in Kürze verfügbar"},
    {"The update could not be checked ({why}) and is not offered.", "Die Suche nach Updates ist fehlgeschlagen ({why}), daher wird kein Update angeboten."},
    {"No connection to the Tovalin server. Check the internet connection.", "Keine Verbindung zum Tovalin-Server. Überprüfen Sie die Internetverbindung."},
    {"Updates are not available right now. Try again later.", "Updates sind derzeit nicht verfügbar. Versuchen Sie es später erneut."},
    {"An update is ready.", "Ein Update steht bereit."},
    {"Tovalin is up to date.", "Tovalin ist auf dem neuesten Stand."},
    {"The server did not answer. Try again when you are online.", "Der Server hat nicht geantwortet. Versuchen Sie es erneut, wenn Sie online sind."},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Tovalin Manager {version} ist verfügbar."},
    {"Could not verify the update.", "Das Update konnte nicht verifiziert werden."},
    {"The version you have keeps working.", "Ihre aktuelle Version funktioniert weiterhin."},
    {"Error code: {code}", "Fehlercode: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "Ihr E-Mail-Programm konnte nicht geöffnet werden. Schreiben Sie uns an diese Adresse:"},
    {"Copy", "Kopieren"},
    {"Address copied.", "Adresse kopiert."},

    // Lists of names
    {"{list} and {last}", "{list} und {last}"},
};

static_assert(std::size(kPairs) == kTextCount, "TextsDe.cpp: not as many texts as TextsEn.h (see the note)");
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsDe.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

constinit const Translations kTextsDe = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
