// Italian texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

// Each pair holds the English key and the Italian text, and the pairs must follow TextsEn.h one
// for one. Where a key uses " - " to join two parts, the Italian text uses a colon, as in
// "Illustrator è ancora aperto: …". No no-break space is added before punctuation. The keys keep
// their hyphen. Each braced name such as {illustrator}, {others} or {code} is carried over
// unchanged. The key "Choose folder…" ends in a single ellipsis character and must stay so, while
// the other progress keys end in three periods. Pairs identical on both sides, like "{name}
// ({reason})", still hold their place.
constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "Lingua"},
    {"Minimize", "Riduci a icona"},
    {"Close", "Chiudi"},

    // Language menu
    {"Same as Windows ({language})", "Come Windows ({language})"},

    // Cards and their statuses
    {"Install", "Installa"},
    {"Update", "Aggiorna"},
    {"Open", "Apri"},
    {"Open Tovalin", "Apri Tovalin"},
    {"Not installed", "Non installato"},
    {"Installed: Tovalin {version}", "Installato: Tovalin {version}"},
    {"Tovalin is not installed", "Tovalin non è installato"},
    {"Tovalin is not available for this version yet", "Tovalin non è ancora disponibile per questa versione"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · {new} disponibile"},
    {"Tovalin {version} · up to date", "Tovalin {version} · aggiornato"},
    {"Tovalin is not made for this Illustrator", "Tovalin non è progettato per questo Illustrator"},
    {"Tovalin does not support this version yet", "Tovalin non supporta ancora questa versione"},
    {"Installing...", "Installazione in corso..."},
    {"Updating...", "Aggiornamento in corso..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Avvia Illustrator se è chiuso e apre il pannello Tovalin."},
    {"More for {illustrator}", "Altre opzioni per {illustrator}"},
    {"Reinstall", "Reinstalla"},
    {"Remove", "Disinstalla"},

    // Card menu
    {"Show in Explorer", "Mostra in Esplora file"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "Aggiorna tutto"},
    {"Install in all", "Installa in tutti"},
    {"Do not start Illustrator until this finishes.", "Non avviare Illustrator fino al termine dell'operazione."},
    {"You opened Tovalin Manager from {illustrator}.", "Tovalin Manager è stato aperto da {illustrator}."},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "In Illustrator, Tovalin si trova in Finestra › Tovalin › Tovalin."},
    {"Try again", "Riprova"},
    {"Remove Tovalin from this computer", "Disinstalla Tovalin da questo computer"},
    {"Checking...", "Verifica in corso..."},
    {"Check for updates", "Cerca aggiornamenti"},
    {"Contact support", "Contatta il supporto"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "Adobe Illustrator non è stato trovato su questo computer."},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "Illustrator non è stato trovato. Se è stato appena installato o aggiornato, avviarlo una volta, chiuderlo, quindi fare clic su Cerca di nuovo."},
    {"Find again", "Cerca di nuovo"},
    {"Choose folder…", "Scegli cartella…"},
    {"That folder has no Adobe Illustrator in it.", "La cartella non contiene Adobe Illustrator."},

    // Set-up and installed pages
    {"Install Tovalin", "Installa Tovalin"},
    {"Install Tovalin {version}", "Installa Tovalin {version}"},
    {"Tovalin is installed", "Tovalin è installato"},
    {"Done", "Fine"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Apertura del pannello Tovalin..."},
    {"Starting {illustrator} with Tovalin...", "Avvio di {illustrator} con Tovalin..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Tovalin non è riuscito a chiedere a Illustrator di aprire il pannello. Aprirlo da Finestra › Tovalin in Illustrator."},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator non si è avviato. Provare ad aprirlo dal menu Start."},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "C'è un'altra copia di Tovalin in {folder}. Illustrator le caricherebbe entrambe."},
    {"Show in folder", "Mostra nella cartella"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "Per rimuoverla, eliminare {file} da quella cartella. Tovalin Manager non la modifica."},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Chiudere {illustrator} per installare Tovalin. Salvare prima i file."},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Chiudere {illustrator} per aggiornare Tovalin. Salvare prima i file."},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Chiudere {illustrator} per reinstallare Tovalin. Salvare prima i file."},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Chiudere {illustrator} per disinstallare Tovalin. Salvare prima i file."},
    {"Close and continue", "Chiudi e continua"},
    {"Cancel", "Annulla"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "In attesa della chiusura di {illustrator}. Se Illustrator chiede cosa fare dei file non salvati, rispondere direttamente in Illustrator."},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator è ancora aperto: completare l'operazione in Illustrator oppure fare clic su Annulla."},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "Installazione di Tovalin in corso. Attendere."},
    {"Tovalin is being updated. Please wait.", "Aggiornamento di Tovalin in corso. Attendere."},
    {"Tovalin is being removed. Please wait.", "Disinstallazione di Tovalin in corso. Attendere."},

    // Install and update results
    {"Reinstalling needs the internet.", "Per reinstallare è necessaria una connessione a Internet."},
    {"No release to reinstall yet.", "Non c'è ancora una versione da reinstallare."},
    {"Reinstalled in {illustrator}.", "Reinstallato in {illustrator}."},
    {"Updated to {version}.", "Aggiornato alla versione {version}."},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Tovalin {version} è installato. Aprire Tovalin per iniziare."},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "Chiudere prima {illustrator}: Tovalin viene installato solo con Illustrator chiuso."},
    {"This release has no Tovalin for this Illustrator.", "Questa versione non include Tovalin per questo Illustrator."},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "Il download è danneggiato (le dimensioni o il checksum non corrispondono). Non è stato installato nulla."},
    {"The download could not be unpacked. Nothing was installed.", "Impossibile decomprimere il download. Non è stato installato nulla."},
    {"Nothing was changed.", "Non è stato modificato nulla."},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "Non è stato modificato nulla: servono i diritti di amministratore, che Tovalin non usa per una cartella in una condivisione di rete ({folder})."},
    {"Removing...", "Rimozione in corso..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "Chiudi prima {illustrator}: Tovalin viene tolto mentre Illustrator è chiuso."},
    {"Tovalin could not be taken out. Everything was left as it was.", "Non è stato possibile togliere Tovalin. Tutto è rimasto com'era."},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "Non è stato possibile togliere Tovalin del tutto: ciò che è stato spostato si trova in {folder}."},
    {"No release to install yet.", "Non c'è ancora una versione da installare."},
    {"Tovalin could not be put in. Everything was put back as it was.", "Impossibile installare Tovalin. Tutto è stato ripristinato com'era."},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "Impossibile installare Tovalin e ripristinare la copia precedente, che si trova in {folder}."},

    // Download messages
    {"The release names an address Tovalin does not download from.", "La versione indica un indirizzo da cui Tovalin non scarica."},
    {"The download did not come (it may have expired). Try again.", "Download non riuscito (il collegamento potrebbe essere scaduto). Riprovare."},
    {"The download did not come. Check the internet connection and try again.", "Download non riuscito. Controllare la connessione a Internet e riprovare."},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "Impossibile salvare l'aggiornamento perché un file di un aggiornamento precedente è ancora in uso. Riavvia il computer e riprova."},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "Disinstallare Tovalin da {illustrator}?"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Viene spostato nella cartella di backup, non eliminato. È possibile ripristinarlo in qualsiasi momento con Installa."},
    {"{others} loads the same copy, so it goes from there too.", "La stessa copia viene caricata anche da {others}, quindi verrà disinstallata anche da lì."},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "La copia installata da Tovalin Manager è stata disinstallata. La copia in {folder} rimane."},
    {"Removed. The copy is kept in the backup; Install puts it back.", "Disinstallato. La copia viene conservata nel backup; è possibile ripristinarla con Installa."},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "Disinstallare Tovalin da questo computer?"},
    {"Tovalin in {list}", "Tovalin in {list}"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "Tutto: Tovalin in ogni Illustrator, Tovalin Manager e le relative impostazioni"},
    {"Tovalin is removed from this computer.", "Tovalin è stato disinstallato da questo computer."},
    {"Removed from {list}.", "Disinstallato da {list}."},
    {"Removed from {list}. Removing Tovalin Manager...", "Disinstallato da {list}. Disinstallazione di Tovalin Manager..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "Impossibile disinstallare Tovalin Manager: {reason}. Tutto il resto è stato disinstallato."},
    {"Removed: {list}.", "Disinstallato: {list}."},
    {"Not removed: {list}.", "Non disinstallato: {list}."},
    {"{name} ({reason})", "{name} ({reason})"},
    {"its line in Apps is still there", "la relativa voce è ancora presente in App"},
    {"Show folder", "Mostra cartella"},

    // Update check
    {"Updates will be available here soon", "Gli aggiornamenti saranno presto disponibili qui"},
    {"The update could not be checked ({why}) and is not offered.", "Impossibile verificare la disponibilità di aggiornamenti ({why}), quindi non ne viene proposto nessuno."},
    {"No connection to the Tovalin server. Check the internet connection.", "Nessuna connessione al server Tovalin. Controllare la connessione a Internet."},
    {"Updates are not available right now. Try again later.", "Gli aggiornamenti non sono disponibili al momento. Riprovare più tardi."},
    {"An update is ready.", "Un aggiornamento è pronto."},
    {"Tovalin is up to date.", "Tovalin è aggiornato."},
    {"The server did not answer. Try again when you are online.", "Il server non ha risposto. Riprovare quando si è online."},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Tovalin Manager {version} è disponibile."},
    {"Could not verify the update.", "Impossibile verificare l'aggiornamento."},
    {"The version you have keeps working.", "La versione attuale continua a funzionare."},
    {"Error code: {code}", "Codice errore: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "Impossibile aprire il programma di posta elettronica. Scrivere al seguente indirizzo:"},
    {"Copy", "Copia"},
    {"Address copied.", "Indirizzo copiato."},

    // Lists of names
    {"{list} and {last}", "{list} e {last}"},
};

// The number of Italian pairs must equal kTextCount. Adding a text to TextsEn.h without adding it
// here, or leaving a pair twice, fails at this line at compile time. A pair moved out of place
// without changing the count still passes this line.
static_assert(std::size(kPairs) == kTextCount, "TextsIt.cpp: not as many texts as TextsEn.h (see the note)");
// A return of kTextCount means no bad position was found; a smaller value is the first failing
// position, counted from 0, and appears in the compiler note. For example, deleting the
// "Reinstall" pair at position 20 makes the line above fail on the count. This line then reports
// 20, because "Remove" now sits where "Reinstall" belonged.
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsIt.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// constinit forces TranslationsOf(kPairs) to be evaluated as a constant, so kTextsIt is complete
// before any dynamic initialization runs in any file, and no static-initialization-order problem
// can arise from reading it early. kPairs has static storage duration, so the table may keep
// references into it. A namespace-scope const has internal linkage by default, so other files can
// see kTextsIt only through an extern declaration that comes before this definition.
constinit const Translations kTextsIt = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
