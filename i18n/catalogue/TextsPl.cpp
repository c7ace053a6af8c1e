// Polish texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

// Each entry pairs an English key, written exactly as in TextsEn.h, with its Polish text. The
// array takes its length from the initializer, so adding or dropping an entry changes the count
// checked below. Brace placeholders keep their English names inside the Polish text and may move
// within it, as in '{list} i {last}' or 'Usunięto z: {list}.'. Entries whose text equals the key,
// such as 'Illustrator', 'Manager {version}' and '{name} ({reason})', must stay so that the count
// and order still line up. '…' in 'Choose folder…' is a single character, unlike the three dots in
// 'Installing...', so retyping it with dots gives a different key.
constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "Język"},
    {"Minimize", "Minimalizuj"},
    {"Close", "Zamknij"},

    // Language menu
    {"Same as Windows ({language})", "Jak w systemie Windows ({language})"},

    // Cards and their statuses
    {"Install", "Zainstaluj"},
    {"Update", "Aktualizuj"},
    {"Open", "Otwórz"},
    {"Open Tovalin", "Otwórz Tovalin"},
    {"Not installed", "Nie zainstalowano"},
    {"Installed: Tovalin {version}", "Zainstalowano: Tovalin {version}"},
    {"Tovalin is not installed", "Tovalin nie jest zainstalowany"},
    {"Tovalin is not available for this version yet", "Tovalin nie jest jeszcze dostępny dla tej wersji"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · dostępna wersja {new}"},
    {"Tovalin {version} · up to date", "Tovalin {version} · aktualny"},
    {"Tovalin is not made for this Illustrator", "Tovalin nie jest przeznaczony dla tej wersji programu Illustrator"},
    {"Tovalin does not support this version yet", "Tovalin nie obsługuje jeszcze tej wersji"},
    {"Installing...", "Instalowanie..."},
    {"Updating...", "Aktualizowanie..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Uruchamia program Illustrator, jeśli jest zamknięty, i otwiera panel Tovalin."},
    {"More for {illustrator}", "Więcej opcji dla programu {illustrator}"},
    {"Reinstall", "Zainstaluj ponownie"},
    {"Remove", "Usuń"},

    // Card menu
    {"Show in Explorer", "Pokaż w Eksploratorze"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "Aktualizuj wszystkie"},
    {"Install in all", "Zainstaluj we wszystkich"},
    {"Do not start Illustrator until this finishes.", "Nie uruchamiaj programu Illustrator przed zakończeniem tej operacji."},
    {"You opened Tovalin Manager from {illustrator}.", "Aplikacja Tovalin Manager została otwarta z programu {illustrator}."},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "W programie Illustrator wtyczka Tovalin jest dostępna w menu Okno › Tovalin › Tovalin."},
    {"Try again", "Spróbuj ponownie"},
    {"Remove Tovalin from this computer", "Usuń Tovalin z tego komputera"},
    {"Checking...", "Sprawdzanie..."},
    {"Check for updates", "Sprawdź aktualizacje"},
    {"Contact support", "Pomoc techniczna"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "Na tym komputerze nie znaleziono programu Adobe Illustrator."},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "Nie znaleziono programu Illustrator. Jeśli program został właśnie zainstalowany lub zaktualizowany, uruchom go raz, zamknij, a następnie kliknij przycisk Znajdź ponownie."},
    {"Find again", "Znajdź ponownie"},
    {"Choose folder…", "Wybierz folder…"},
    {"That folder has no Adobe Illustrator in it.", "Ten folder nie zawiera programu Adobe Illustrator."},

    // Set-up and installed pages
    {"Install Tovalin", "Zainstaluj Tovalin"},
    {"Install Tovalin {version}", "Zainstaluj Tovalin {version}"},
    {"Tovalin is installed", "Tovalin został zainstalowany"},
    {"Done", "Gotowe"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Otwieranie panelu Tovalin..."},
    {"Starting {illustrator} with Tovalin...", "Uruchamianie programu {illustrator} z wtyczką Tovalin..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Nie udało się poprosić programu Illustrator o otwarcie panelu Tovalin. Otwórz go w programie Illustrator z menu Okno › Tovalin."},
    {"Illustrator did not start. Try opening it from the Start menu.", "Nie udało się uruchomić programu Illustrator. Spróbuj otworzyć go z menu Start."},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "W folderze {folder} znajduje się inna kopia wtyczki Tovalin. Program Illustrator załadowałby obie."},
    {"Show in folder", "Pokaż w folderze"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "Aby ją usunąć, usuń plik {file} z tego folderu. Tovalin Manager nie zmienia tej kopii."},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Zamknij program {illustrator}, aby zainstalować Tovalin. Najpierw zapisz pliki."},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Zamknij program {illustrator}, aby zaktualizować Tovalin. Najpierw zapisz pliki."},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Zamknij program {illustrator}, aby ponownie zainstalować Tovalin. Najpierw zapisz pliki."},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Zamknij program {illustrator}, aby usunąć Tovalin. Najpierw zapisz pliki."},
    {"Close and continue", "Zamknij i kontynuuj"},
    {"Cancel", "Anuluj"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "Oczekiwanie na zamknięcie programu {illustrator}. Jeśli program Illustrator zapyta o niezapisane pliki, odpowiedz w nim."},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Program Illustrator jest nadal otwarty – dokończ pracę w programie Illustrator lub kliknij Anuluj."},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "Trwa instalowanie wtyczki Tovalin. Poczekaj."},
    {"Tovalin is being updated. Please wait.", "Trwa aktualizowanie wtyczki Tovalin. Poczekaj."},
    {"Tovalin is being removed. Please wait.", "Trwa usuwanie wtyczki Tovalin. Poczekaj."},

    // Install and update results
    {"Reinstalling needs the internet.", "Ponowna instalacja wymaga połączenia z Internetem."},
    {"No release to reinstall yet.", "Nie ma jeszcze wydania do ponownej instalacji."},
    {"Reinstalled in {illustrator}.", "Zainstalowano ponownie w programie {illustrator}."},
    {"Updated to {version}.", "Zaktualizowano do wersji {version}."},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Zainstalowano Tovalin {version}. Otwórz Tovalin, aby rozpocząć."},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "Najpierw zamknij program {illustrator} – Tovalin można zainstalować tylko przy zamkniętym programie Illustrator."},
    {"This release has no Tovalin for this Illustrator.", "To wydanie nie zawiera wtyczki Tovalin dla tej wersji programu Illustrator."},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "Pobrany plik jest uszkodzony (rozmiar lub suma kontrolna się nie zgadza). Niczego nie zainstalowano."},
    {"The download could not be unpacked. Nothing was installed.", "Nie można rozpakować pobranego pliku. Niczego nie zainstalowano."},
    {"Nothing was changed.", "Niczego nie zmieniono."},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "Niczego nie zmieniono: wymaga to uprawnień administratora, których Tovalin nie używa w folderze w udziale sieciowym ({folder})."},
    {"Removing...", "Usuwanie..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "Najpierw zamknij {illustrator} – Tovalin jest usuwany, gdy Illustrator jest zamknięty."},
    {"Tovalin could not be taken out. Everything was left as it was.", "Nie udało się usunąć Tovalin. Wszystko zostało bez zmian."},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "Nie udało się całkowicie usunąć Tovalin – to, co przeniesiono, jest w {folder}."},
    {"No release to install yet.", "Nie ma jeszcze wydania do zainstalowania."},
    {"Tovalin could not be put in. Everything was put back as it was.", "Nie można zainstalować wtyczki Tovalin. Przywrócono poprzedni stan."},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "Nie można zainstalować wtyczki Tovalin ani przywrócić starej kopii – znajduje się ona w folderze {folder}."},

    // Download messages
    {"The release names an address Tovalin does not download from.", "Wydanie wskazuje adres, z którego Tovalin nie pobiera plików."},
    {"The download did not come (it may have expired). Try again.", "Pobieranie nie powiodło się (link mógł wygasnąć). Spróbuj ponownie."},
    {"The download did not come. Check the internet connection and try again.", "Pobieranie nie powiodło się. Sprawdź połączenie z Internetem i spróbuj ponownie."},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "Nie można zapisać aktualizacji, ponieważ plik wcześniejszej aktualizacji jest nadal używany. Uruchom ponownie komputer i spróbuj ponownie."},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "Usunąć Tovalin z programu {illustrator}?"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Wtyczka zostanie przeniesiona do folderu kopii zapasowej, a nie trwale skasowana. Przycisk Zainstaluj w każdej chwili ją przywróci."},
    {"{others} loads the same copy, so it goes from there too.", "Ta sama kopia jest ładowana także przez: {others}, więc tam również zostanie usunięta."},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "Usunięto kopię zainstalowaną przez Tovalin Manager. Kopia w folderze {folder} pozostaje."},
    {"Removed. The copy is kept in the backup; Install puts it back.", "Usunięto. Kopia została zachowana w folderze kopii zapasowej; przycisk Zainstaluj ją przywróci."},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "Usunąć Tovalin z tego komputera?"},
    {"Tovalin in {list}", "Tovalin w: {list}"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "Wszystko: Tovalin we wszystkich wersjach programu Illustrator, Tovalin Manager i jego ustawienia"},
    {"Tovalin is removed from this computer.", "Usunięto Tovalin z tego komputera."},
    {"Removed from {list}.", "Usunięto z: {list}."},
    {"Removed from {list}. Removing Tovalin Manager...", "Usunięto z: {list}. Usuwanie aplikacji Tovalin Manager..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "Nie można usunąć aplikacji Tovalin Manager: {reason}. Wszystko inne zostało usunięte."},
    {"Removed: {list}.", "Usunięto: {list}."},
    {"Not removed: {list}.", "Nie usunięto: {list}."},
    {"{name} ({reason})", "{name} ({reason})"},
    {"its line in Apps is still there", "jej wpis na liście Aplikacje nadal istnieje"},
    {"Show folder", "Pokaż folder"},

    // Update check
    {"Updates will be available here soon", "Aktualizacje będą tu wkrótce dostępne"},
    {"The update could not be checked ({why}) and is not offered.", "Nie można sprawdzić dostępności aktualizacji ({why}), dlatego żadna nie jest oferowana."},
    {"No connection to the Tovalin server. Check the internet connection.", "Brak połączenia z serwerem Tovalin. Sprawdź połączenie z Internetem."},
    {"Updates are not available right now. Try again later.", "Aktualizacje są teraz niedostępne. Spróbuj ponownie później."},
    {"An update is ready.", "Aktualizacja jest gotowa."},
    {"Tovalin is up to date.", "Tovalin jest aktualny."},
    {"The server did not answer. Try again when you are online.", "Serwer nie odpowiedział. Spróbuj ponownie, gdy połączysz się z Internetem."},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Dostępna jest nowa wersja: Tovalin Manager {version}."},
    {"Could not verify the update.", "Nie można zweryfikować aktualizacji."},
    {"The version you have keeps working.", "Obecna wersja nadal będzie działać."},
    {"Error code: {code}", "Kod błędu: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "Nie można otworzyć programu pocztowego. Napisz do nas na ten adres:"},
    {"Copy", "Kopiuj"},
    {"Address copied.", "Skopiowano adres."},

    // Lists of names
    {"{list} and {last}", "{list} i {last}"},
};

// Stops the build when the number of Polish entries differs from kTextCount, which the message
// ties to the number of texts in TextsEn.h. For example, a new English text added there but not
// here leaves this array one entry short, and this file no longer compiles. A new text therefore
// needs a Polish entry at the same position here. An entry in the wrong place passes this check as
// long as the total still matches, which is why the order check follows.
static_assert(std::size(kPairs) == kTextCount, "TextsPl.cpp: not as many texts as TextsEn.h (see the note)");
// Runs after the length test. Even with equal counts, a key that is misspelled, dropped while
// another is added, or swapped with a neighbour fails the build. The assertion holds only when
// FirstKeyOutOfOrder returns kTextCount, which the message treats as no mismatch. Any other result
// is the position, counted from 0, to look at: 3 would point at the 'Same as Windows ({language})'
// pair, after Language, Minimize and Close. Both checks run at compile time because kPairs is
// constexpr.
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsPl.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// Builds the Polish table from kPairs during constant initialization. Because of constinit, the
// build fails unless TranslationsOf can be evaluated at compile time, so the table is complete
// before any dynamic initializer in another file reads it. kPairs sits in the unnamed namespace
// and is private to this file, so every language file can reuse that name without a clash.
// kTextsPl is declared outside that namespace so that other code can refer to it.
constinit const Translations kTextsPl = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
