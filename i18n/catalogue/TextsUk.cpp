// Ukrainian texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

// Ukrainian texts sit beside the English keys they replace, one pair per text. Their order is
// checked against TextsEn.h below, so a pair cannot be moved to sit with similar texts and must
// stay where the English list has it. The array must be constexpr because both static_asserts and
// the constinit initializer evaluate it at compile time. Inside the unnamed namespace the name
// kPairs does not clash with the arrays of the same name in the other language files. Placeholders
// such as {others} keep the key's spelling but may change place: "Ту саму копію завантажує
// {others}" moves it to the end.
constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "Мова"},
    {"Minimize", "Згорнути"},
    {"Close", "Закрити"},

    // Language menu
    {"Same as Windows ({language})", "Як у Windows ({language})"},

    // Cards and their statuses
    {"Install", "Інсталювати"},
    {"Update", "Оновити"},
    {"Open", "Відкрити"},
    {"Open Tovalin", "Відкрити Tovalin"},
    {"Not installed", "Не інстальовано"},
    {"Installed: Tovalin {version}", "Інстальовано: Tovalin {version}"},
    {"Tovalin is not installed", "Tovalin не інстальовано"},
    {"Tovalin is not available for this version yet", "Tovalin поки що недоступний для цієї версії"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · доступна версія {new}"},
    {"Tovalin {version} · up to date", "Tovalin {version} · актуальна версія"},
    {"Tovalin is not made for this Illustrator", "Tovalin не призначений для цього Illustrator"},
    {"Tovalin does not support this version yet", "Tovalin поки що не підтримує цю версію"},
    {"Installing...", "Інсталяція..."},
    {"Updating...", "Оновлення..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Запускає Illustrator, якщо його закрито, і відкриває панель Tovalin."},
    {"More for {illustrator}", "Інші дії для {illustrator}"},
    {"Reinstall", "Переінсталювати"},
    {"Remove", "Видалити"},

    // Card menu
    {"Show in Explorer", "Показати у Провіднику"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "Оновити всі"},
    {"Install in all", "Інсталювати всюди"},
    {"Do not start Illustrator until this finishes.", "Не запускайте Illustrator, доки операцію не буде завершено."},
    {"You opened Tovalin Manager from {illustrator}.", "Tovalin Manager відкрито з {illustrator}."},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "В Illustrator модуль Tovalin доступний у меню Вікно › Tovalin › Tovalin."},
    {"Try again", "Повторити спробу"},
    {"Remove Tovalin from this computer", "Видалити Tovalin з цього комп’ютера"},
    {"Checking...", "Перевірка..."},
    {"Check for updates", "Перевірити оновлення"},
    {"Contact support", "Підтримка"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "На цьому комп’ютері не знайдено Adobe Illustrator."},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "Не вдалося знайти Illustrator. Якщо ви щойно інсталювали або оновили його, запустіть його один раз, закрийте, а потім натисніть «Шукати знову»."},
    {"Find again", "Шукати знову"},
    {"Choose folder…", "Вибрати папку…"},
    {"That folder has no Adobe Illustrator in it.", "У цій папці немає Adobe Illustrator."},

    // Set-up and installed pages
    {"Install Tovalin", "Інсталювати Tovalin"},
    {"Install Tovalin {version}", "Інсталювати Tovalin {version}"},
    {"Tovalin is installed", "Tovalin інстальовано"},
    {"Done", "Готово"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Відкриття панелі Tovalin..."},
    {"Starting {illustrator} with Tovalin...", "Запуск {illustrator} з Tovalin..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Не вдалося надіслати Illustrator запит на відкриття Tovalin. Відкрийте його в Illustrator через меню Вікно › Tovalin."},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator не запустився. Спробуйте відкрити його з меню «Пуск»."},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "Ще одна копія Tovalin є в папці {folder}. Illustrator завантажить обидві."},
    {"Show in folder", "Показати в папці"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "Щоб видалити її, видаліть файл {file} з цієї папки. Tovalin Manager її не змінює."},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Закрийте {illustrator}, щоб інсталювати Tovalin. Спочатку збережіть файли."},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Закрийте {illustrator}, щоб оновити Tovalin. Спочатку збережіть файли."},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Закрийте {illustrator}, щоб переінсталювати Tovalin. Спочатку збережіть файли."},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Закрийте {illustrator}, щоб видалити Tovalin. Спочатку збережіть файли."},
    {"Close and continue", "Закрити й продовжити"},
    {"Cancel", "Скасувати"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "Очікування закриття {illustrator}. Якщо Illustrator запитає про незбережені файли, дайте відповідь у його вікні."},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator досі відкрито — завершіть дії в Illustrator або натисніть «Скасувати»."},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "Триває інсталяція Tovalin. Зачекайте."},
    {"Tovalin is being updated. Please wait.", "Триває оновлення Tovalin. Зачекайте."},
    {"Tovalin is being removed. Please wait.", "Триває видалення Tovalin. Зачекайте."},

    // Install and update results
    {"Reinstalling needs the internet.", "Для переінсталяції потрібне підключення до Інтернету."},
    {"No release to reinstall yet.", "Поки що немає випуску для переінсталяції."},
    {"Reinstalled in {illustrator}.", "Переінстальовано в {illustrator}."},
    {"Updated to {version}.", "Оновлено до версії {version}."},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Tovalin {version} інстальовано. Щоб почати, відкрийте Tovalin."},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "Спочатку закрийте {illustrator} — Tovalin інсталюється, лише коли Illustrator закрито."},
    {"This release has no Tovalin for this Illustrator.", "Цей випуск не містить Tovalin для цього Illustrator."},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "Завантажений файл пошкоджено (не збігається розмір або контрольна сума). Нічого не інстальовано."},
    {"The download could not be unpacked. Nothing was installed.", "Не вдалося розпакувати завантажений файл. Нічого не інстальовано."},
    {"Nothing was changed.", "Нічого не змінено."},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "Нічого не змінено: для цього потрібні права адміністратора, а Tovalin не використовує їх для папки в мережевій спільній папці ({folder})."},
    {"Removing...", "Видалення..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "Спочатку закрийте {illustrator} – Tovalin видаляється, коли Illustrator закрито."},
    {"Tovalin could not be taken out. Everything was left as it was.", "Не вдалося видалити Tovalin. Усе залишилося як було."},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "Не вдалося повністю видалити Tovalin – те, що було переміщено, у {folder}."},
    {"No release to install yet.", "Поки що немає випуску для інсталяції."},
    {"Tovalin could not be put in. Everything was put back as it was.", "Не вдалося інсталювати Tovalin. Усе повернуто до попереднього стану."},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "Не вдалося інсталювати Tovalin і повернути стару копію — вона в папці {folder}."},

    // Download messages
    {"The release names an address Tovalin does not download from.", "У випуску вказано адресу, з якої Tovalin не завантажує файли."},
    {"The download did not come (it may have expired). Try again.", "Не вдалося завантажити файл (можливо, посилання вже недійсне). Повторіть спробу."},
    {"The download did not come. Check the internet connection and try again.", "Не вдалося завантажити файл. Перевірте підключення до Інтернету й повторіть спробу."},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "Не вдалося зберегти оновлення, бо файл попереднього оновлення ще використовується. Перезапустіть комп’ютер і спробуйте ще раз."},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "Видалити Tovalin з {illustrator}?"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Tovalin буде переміщено до папки резервних копій, а не стерто. Кнопка «Інсталювати» будь-коли поверне його."},
    {"{others} loads the same copy, so it goes from there too.", "Ту саму копію завантажує {others}, тому її буде видалено й звідти."},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "Копію, яку інсталював Tovalin Manager, видалено. Копія в папці {folder} залишається."},
    {"Removed. The copy is kept in the backup; Install puts it back.", "Видалено. Копію збережено в папці резервних копій; кнопка «Інсталювати» поверне її."},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "Видалити Tovalin з цього комп’ютера?"},
    {"Tovalin in {list}", "Tovalin у {list}"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "Усе: Tovalin у всіх версіях Illustrator, Tovalin Manager і його налаштування"},
    {"Tovalin is removed from this computer.", "Tovalin видалено з цього комп’ютера."},
    {"Removed from {list}.", "Видалено з {list}."},
    {"Removed from {list}. Removing Tovalin Manager...", "Видалено з {list}. Видалення Tovalin Manager..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "Не вдалося видалити Tovalin Manager: {reason}. Усе інше видалено."},
    {"Removed: {list}.", "Видалено: {list}."},
    {"Not removed: {list}.", "Не видалено: {list}."},
    {"{name} ({reason})", "{name} ({reason})"},
    {"its line in Apps is still there", "його запис досі є в списку «Програми»"},
    {"Show folder", "Показати папку"},

    // Update check
    {"Updates will be available here soon", "Незабаром тут будуть доступні оновлення"},
    {"The update could not be checked ({why}) and is not offered.", "Не вдалося перевірити наявність оновлень ({why}), тому оновлення не запропоновано."},
    {"No connection to the Tovalin server. Check the internet connection.", "Немає з’єднання із сервером Tovalin. Перевірте підключення до Інтернету."},
    {"Updates are not available right now. Try again later.", "Оновлення зараз недоступні. Повторіть спробу пізніше."},
    {"An update is ready.", "Оновлення готове."},
    {"Tovalin is up to date.", "Tovalin має найновішу версію."},
    {"The server did not answer. Try again when you are online.", "Сервер не відповів. Повторіть спробу, коли будете в мережі."},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Доступна версія Tovalin Manager {version}."},
    {"Could not verify the update.", "Не вдалося підтвердити справжність оновлення."},
    {"The version you have keeps working.", "Поточна версія й далі працюватиме."},
    {"Error code: {code}", "Код помилки: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "Не вдалося відкрити поштову програму. Напишіть нам на цю адресу:"},
    {"Copy", "Копіювати"},
    {"Address copied.", "Адресу скопійовано."},

    // Lists of names
    {"{list} and {last}", "{list} та {last}"},
};

// Counting the pairs above gives 116, so this holds only while kTextCount is 116. A text added to
// TextsEn.h but not here, or the other way round, stops the build with a message that names this
// file. A pair whose text equals its key, such as "{name} ({reason})", still has to be listed, or
// the count falls to 115. Keeping the count equal does not prove the keys match; that is left to
// the following assertion.
static_assert(std::size(kPairs) == kTextCount, "TextsUk.cpp: not as many texts as TextsEn.h (see the note)");
// The comparison is with kTextCount, the value one past the last index, which by this message
// means that no key was found out of place. Any smaller result is read as the 0-based position to
// look at. For instance, trading the "Minimize" and "Close" pairs leaves 116 entries and passes
// the count check. This check, however, would point at position 1, where "Minimize" belongs after
// "Language".
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsUk.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// With constinit, the program compiles only if TranslationsOf(kPairs) can be computed at compile
// time. That makes kTextsUk constant-initialized and usable even from code that runs during the
// dynamic initialization of other files. Only this object leaves the file; the pair array behind
// it is local to the unnamed namespace. Because kPairs has static storage duration, it stays valid
// for the whole run, whatever TranslationsOf keeps from it.
constinit const Translations kTextsUk = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
