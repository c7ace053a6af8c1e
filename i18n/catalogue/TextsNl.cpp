// Dutch texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

// Each pair is {English key, Dutch text}. The unnamed namespace gives this kPairs internal
// linkage, so it does not collide with the Japanese and Korean arrays of the same name. The texts
// address the user with the formal "u". They replace the " - " of several keys with an en dash,
// and render "this Illustrator" as "deze Illustrator-versie". Button names quoted inside
// sentences, such as Opnieuw zoeken, Annuleren and Installeren, match the texts given here for
// "Find again", "Cancel" and "Install", so renaming a button means editing both. Some texts equal
// their key, as "Tovalin in {list}" and "{name} ({reason})" do, and they still need their own
// pair.
constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "Taal"},
    {"Minimize", "Minimaliseren"},
    {"Close", "Sluiten"},

    // Language menu
    {"Same as Windows ({language})", "Zoals in Windows ({language})"},

    // Cards and their statuses
    {"Install", "Installeren"},
    {"Update", "Bijwerken"},
    {"Open", "Openen"},
    {"Open Tovalin", "Tovalin openen"},
    {"Not installed", "Niet geïnstalleerd"},
    {"Installed: Tovalin {version}", "Geïnstalleerd: Tovalin {version}"},
    {"Tovalin is not installed", "Tovalin is niet geïnstalleerd"},
    {"Tovalin is not available for this version yet", "Tovalin is nog niet beschikbaar voor deze versie"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · {new} beschikbaar"},
    {"Tovalin {version} · up to date", "Tovalin {version} · up-to-date"},
    {"Tovalin is not made for this Illustrator", "Tovalin is niet geschikt voor deze Illustrator-versie"},
    {"Tovalin does not support this version yet", "Tovalin ondersteunt deze versie nog niet"},
    {"Installing...", "Installeren..."},
    {"Updating...", "Bijwerken..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Start Illustrator als het is gesloten en opent het deelvenster Tovalin."},
    {"More for {illustrator}", "Meer opties voor {illustrator}"},
    {"Reinstall", "Opnieuw installeren"},
    {"Remove", "Verwijderen"},

    // Card menu
    {"Show in Explorer", "Weergeven in Verkenner"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "Alles bijwerken"},
    {"Install in all", "Overal installeren"},
    {"Do not start Illustrator until this finishes.", "Start Illustrator pas als dit is voltooid."},
    {"You opened Tovalin Manager from {illustrator}.", "U hebt Tovalin Manager geopend vanuit {illustrator}."},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "In Illustrator vindt u Tovalin onder Venster › Tovalin › Tovalin."},
    {"Try again", "Opnieuw proberen"},
    {"Remove Tovalin from this computer", "Tovalin van deze computer verwijderen"},
    {"Checking...", "Controleren..."},
    {"Check for updates", "Controleren op updates"},
    {"Contact support", "Ondersteuning"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "Er is geen Adobe Illustrator gevonden op deze computer."},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "Illustrator is niet gevonden. Als u Illustrator net hebt geïnstalleerd of bijgewerkt, start u het één keer, sluit u het en klikt u vervolgens op Opnieuw zoeken."},
    {"Find again", "Opnieuw zoeken"},
    {"Choose folder…", "Map kiezen…"},
    {"That folder has no Adobe Illustrator in it.", "Deze map bevat geen Adobe Illustrator."},

    // Set-up and installed pages
    {"Install Tovalin", "Tovalin installeren"},
    {"Install Tovalin {version}", "Tovalin {version} installeren"},
    {"Tovalin is installed", "Tovalin is geïnstalleerd"},
    {"Done", "Gereed"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Deelvenster Tovalin wordt geopend..."},
    {"Starting {illustrator} with Tovalin...", "{illustrator} wordt gestart met Tovalin..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Tovalin kan Illustrator niet vragen het deelvenster te openen. Open het in Illustrator via Venster › Tovalin."},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator is niet gestart. Probeer Illustrator te openen via het menu Start."},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "Er staat nog een kopie van Tovalin in {folder}. Illustrator zou beide laden."},
    {"Show in folder", "Weergeven in map"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "Verwijder {file} uit die map om deze kopie te verwijderen. Tovalin Manager wijzigt deze kopie niet."},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Sluit {illustrator} om Tovalin te installeren. Sla eerst uw bestanden op."},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Sluit {illustrator} om Tovalin bij te werken. Sla eerst uw bestanden op."},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Sluit {illustrator} om Tovalin opnieuw te installeren. Sla eerst uw bestanden op."},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Sluit {illustrator} om Tovalin te verwijderen. Sla eerst uw bestanden op."},
    {"Close and continue", "Sluiten en doorgaan"},
    {"Cancel", "Annuleren"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "Wachten tot {illustrator} is gesloten. Als Illustrator vraagt naar niet-opgeslagen bestanden, geeft u daar antwoord."},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator is nog geopend – rond de bewerking af in Illustrator of klik op Annuleren."},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "Tovalin wordt geïnstalleerd. Even geduld."},
    {"Tovalin is being updated. Please wait.", "Tovalin wordt bijgewerkt. Even geduld."},
    {"Tovalin is being removed. Please wait.", "Tovalin wordt verwijderd. Even geduld."},

    // Install and update results
    {"Reinstalling needs the internet.", "Voor opnieuw installeren is een internetverbinding nodig."},
    {"No release to reinstall yet.", "Er is nog geen release om opnieuw te installeren."},
    {"Reinstalled in {illustrator}.", "Opnieuw geïnstalleerd in {illustrator}."},
    {"Updated to {version}.", "Bijgewerkt naar {version}."},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Tovalin {version} is geïnstalleerd. Open Tovalin om te beginnen."},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "Sluit eerst {illustrator} af – Tovalin wordt alleen geïnstalleerd als Illustrator is gesloten."},
    {"This release has no Tovalin for this Illustrator.", "Deze release bevat geen Tovalin voor deze Illustrator-versie."},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "De download is beschadigd (de grootte of controlesom komt niet overeen). Er is niets geïnstalleerd."},
    {"The download could not be unpacked. Nothing was installed.", "De download kan niet worden uitgepakt. Er is niets geïnstalleerd."},
    {"Nothing was changed.", "Er is niets gewijzigd."},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "Er is niets gewijzigd: hiervoor zijn beheerdersrechten nodig, en Tovalin gebruikt die niet voor een map op een netwerkshare ({folder})."},
    {"Removing...", "Verwijderen..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "Sluit eerst {illustrator} af – Tovalin wordt verwijderd terwijl Illustrator gesloten is."},
    {"Tovalin could not be taken out. Everything was left as it was.", "Tovalin kon niet worden verwijderd. Alles is gebleven zoals het was."},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "Tovalin kon niet volledig worden verwijderd – wat is verplaatst, staat in {folder}."},
    {"No release to install yet.", "Er is nog geen release om te installeren."},
    {"Tovalin could not be put in. Everything was put back as it was.", "Tovalin kan niet worden geïnstalleerd. Alles is teruggezet zoals het was."},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "Tovalin kan niet worden geïnstalleerd en de oude kopie kan niet worden teruggezet – deze staat in {folder}."},

    // Download messages
    {"The release names an address Tovalin does not download from.", "De release verwijst naar een adres waarvan Tovalin niet downloadt."},
    {"The download did not come (it may have expired). Try again.", "Het downloaden is mislukt (de link is mogelijk verlopen). Probeer het opnieuw."},
    {"The download did not come. Check the internet connection and try again.", "Het downloaden is mislukt. Controleer de internetverbinding en probeer het opnieuw."},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "De update kan niet worden opgeslagen omdat een bestand van een eerdere update nog in gebruik is. Start de computer opnieuw op en probeer het opnieuw."},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "Tovalin verwijderen uit {illustrator}?"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Tovalin wordt naar de back-upmap verplaatst, niet gewist. Met Installeren zet u het op elk moment terug."},
    {"{others} loads the same copy, so it goes from there too.", "Dezelfde kopie wordt ook door {others} geladen en wordt daar dus ook verwijderd."},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "De kopie die Tovalin Manager had geïnstalleerd, is verwijderd. De kopie in {folder} blijft staan."},
    {"Removed. The copy is kept in the backup; Install puts it back.", "Verwijderd. De kopie blijft bewaard in de back-up; met Installeren zet u deze terug."},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "Tovalin van deze computer verwijderen?"},
    {"Tovalin in {list}", "Tovalin in {list}"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "Alles: Tovalin in elke Illustrator-versie, Tovalin Manager en de bijbehorende instellingen"},
    {"Tovalin is removed from this computer.", "Tovalin is van deze computer verwijderd."},
    {"Removed from {list}.", "Verwijderd uit {list}."},
    {"Removed from {list}. Removing Tovalin Manager...", "Verwijderd uit {list}. Tovalin Manager wordt verwijderd..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "Tovalin Manager kan niet worden verwijderd: {reason}. Al het andere is verwijderd."},
    {"Removed: {list}.", "Verwijderd: {list}."},
    {"Not removed: {list}.", "Niet verwijderd: {list}."},
    {"{name} ({reason})", "{name} ({reason})"},
    {"its line in Apps is still there", "de vermelding in Apps is nog aanwezig"},
    {"Show folder", "Map weergeven"},

    // Update check
    {"Updates will be available here soon", "Updates zijn hier binnenkort beschikbaar"},
    {"The update could not be checked ({why}) and is not offered.", "Er kan niet worden gecontroleerd op updates ({why}), dus er wordt geen update aangeboden."},
    {"No connection to the Tovalin server. Check the internet connection.", "Geen verbinding met de Tovalin-server. Controleer de internetverbinding."},
    {"Updates are not available right now. Try again later.", "Updates zijn op dit moment niet beschikbaar. Probeer het later opnieuw."},
    {"An update is ready.", "Er staat een update klaar."},
    {"Tovalin is up to date.", "Tovalin is up-to-date."},
    {"The server did not answer. Try again when you are online.", "De server gaf geen antwoord. Probeer het opnieuw wanneer u online bent."},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Tovalin Manager {version} is beschikbaar."},
    {"Could not verify the update.", "De update kan niet worden geverifieerd."},
    {"The version you have keeps working.", "Uw huidige versie blijft gewoon werken."},
    {"Error code: {code}", "Foutcode: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "Uw e-mailprogramma kan niet worden geopend. Stuur ons een e-mail op dit adres:"},
    {"Copy", "Kopiëren"},
    {"Address copied.", "Adres gekopieerd."},

    // Lists of names
    {"{list} and {last}", "{list} en {last}"},
};

static_assert(std::size(kPairs) == kTextCount, "TextsNl.cpp: not as many texts as TextsEn.h (see the note)");
// FirstKeyOutOfOrder returns the 0-based position of the first key that differs from the one
// expected there, and kTextCount when none differs. Example: entering the "Remove" pair twice puts
// a second "Remove" at position 22, where "Show in Explorer" is expected, so the result is 22, and
// the count assertion above fails too. Keys are compared as written, so changing a key's spelling
// or punctuation here, such as three dots in place of the ellipsis in "Choose folder…", also moves
// the reported position to that pair.
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsNl.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// Because of constinit, the build is rejected unless TranslationsOf(kPairs) can be evaluated as a
// constant expression. kTextsNl therefore holds its value before any dynamic initializer in the
// program runs, and reading it during start-up does not depend on the order in which files are
// initialized. The Dutch texts with accented letters, such as "geïnstalleerd" and "Kopiëren", are
// ordinary narrow string literals, so their bytes follow the compiler's execution character set.
constinit const Translations kTextsNl = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
