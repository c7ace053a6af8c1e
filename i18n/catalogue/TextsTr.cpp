// Turkish texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

// Each pair holds an English key and its Turkish text, and the pair's position matters. The two
// assertions below compare the keys, one by one, against the order of TextsEn.h, so a new text
// must go in at the same position here as there. The array is constexpr because those assertions
// and the constinit initializer read it at compile time. The unnamed namespace keeps the name
// local, which lets every language file call its array kPairs. Braced placeholders keep their
// spelling from the key but may move, as in "{list} içindeki Tovalin". Pairs whose text equals the
// key, such as "Manager {version}", still count toward both checks.
constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "Dil"},
    {"Minimize", "Simge durumuna küçült"},
    {"Close", "Kapat"},

    // Language menu
    {"Same as Windows ({language})", "Windows ile aynı ({language})"},

    // Cards and their statuses
    {"Install", "Yükle"},
    {"Update", "Güncelleştir"},
    {"Open", "Aç"},
    {"Open Tovalin", "Tovalin'i aç"},
    {"Not installed", "Yüklü değil"},
    {"Installed: Tovalin {version}", "Yüklü: Tovalin {version}"},
    {"Tovalin is not installed", "Tovalin yüklü değil"},
    {"Tovalin is not available for this version yet", "Tovalin henüz bu sürüm için kullanılamıyor"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · {new} kullanılabilir"},
    {"Tovalin {version} · up to date", "Tovalin {version} · güncel"},
    {"Tovalin is not made for this Illustrator", "Tovalin bu Illustrator için tasarlanmadı"},
    {"Tovalin does not support this version yet", "Tovalin henüz bu sürümü desteklemiyor"},
    {"Installing...", "Yükleniyor..."},
    {"Updating...", "Güncelleştiriliyor..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Kapalıysa Illustrator'ı başlatır ve Tovalin panelini açar."},
    {"More for {illustrator}", "{illustrator} için diğer seçenekler"},
    {"Reinstall", "Yeniden yükle"},
    {"Remove", "Kaldır"},

    // Card menu
    {"Show in Explorer", "Dosya Gezgini'nde göster"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "Tümünü güncelleştir"},
    {"Install in all", "Tümüne yükle"},
    {"Do not start Illustrator until this finishes.", "Bu işlem bitene kadar Illustrator'ı başlatmayın."},
    {"You opened Tovalin Manager from {illustrator}.", "Tovalin Manager'ı {illustrator} içinden açtınız."},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "Illustrator'da Tovalin, Pencere › Tovalin › Tovalin altında bulunur."},
    {"Try again", "Yeniden dene"},
    {"Remove Tovalin from this computer", "Tovalin'i bu bilgisayardan kaldır"},
    {"Checking...", "Denetleniyor..."},
    {"Check for updates", "Güncelleştirmeleri denetle"},
    {"Contact support", "Desteğe başvur"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "Bu bilgisayarda Adobe Illustrator bulunamadı."},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "Illustrator bulunamadı. Yeni yüklediyseniz veya güncelleştirdiyseniz bir kez başlatıp kapatın, ardından Yeniden bul düğmesine basın."},
    {"Find again", "Yeniden bul"},
    {"Choose folder…", "Klasör seç…"},
    {"That folder has no Adobe Illustrator in it.", "Bu klasörde Adobe Illustrator yok."},

    // Set-up and installed pages
    {"Install Tovalin", "Tovalin'i yükle"},
    {"Install Tovalin {version}", "Tovalin {version} sürümünü yükle"},
    {"Tovalin is installed", "Tovalin yüklendi"},
    {"Done", "Bitti"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Tovalin paneli açılıyor..."},
    {"Starting {illustrator} with Tovalin...", "{illustrator}, Tovalin ile başlatılıyor..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Illustrator'dan Tovalin'i açması istenemedi. Illustrator'da Pencere › Tovalin menüsünden açın."},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator başlatılamadı. Başlat menüsünden açmayı deneyin."},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "{folder} içinde başka bir Tovalin kopyası var. Illustrator ikisini de yükler."},
    {"Show in folder", "Klasörde göster"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "Kaldırmak için {file} dosyasını o klasörden silin. Tovalin Manager bu kopyaya dokunmaz."},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Tovalin'i yüklemek için {illustrator} uygulamasını kapatın. Önce dosyalarınızı kaydedin."},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Tovalin'i güncelleştirmek için {illustrator} uygulamasını kapatın. Önce dosyalarınızı kaydedin."},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Tovalin'i yeniden yüklemek için {illustrator} uygulamasını kapatın. Önce dosyalarınızı kaydedin."},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Tovalin'i kaldırmak için {illustrator} uygulamasını kapatın. Önce dosyalarınızı kaydedin."},
    {"Close and continue", "Kapat ve devam et"},
    {"Cancel", "İptal"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "{illustrator} uygulamasının kapanması bekleniyor. Illustrator kaydedilmemiş dosyaları sorarsa yanıtı orada verin."},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator hâlâ açık – işlemi Illustrator'da tamamlayın veya İptal'e basın."},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "Tovalin yükleniyor. Lütfen bekleyin."},
    {"Tovalin is being updated. Please wait.", "Tovalin güncelleştiriliyor. Lütfen bekleyin."},
    {"Tovalin is being removed. Please wait.", "Tovalin kaldırılıyor. Lütfen bekleyin."},

    // Install and update results
    {"Reinstalling needs the internet.", "Yeniden yükleme için internet bağlantısı gerekir."},
    {"No release to reinstall yet.", "Henüz yeniden yüklenecek bir sürüm yok."},
    {"Reinstalled in {illustrator}.", "{illustrator} uygulamasına yeniden yüklendi."},
    {"Updated to {version}.", "{version} sürümüne güncelleştirildi."},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Tovalin {version} yüklendi. Başlamak için Tovalin'i açın."},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "Önce {illustrator} uygulamasından çıkın – Tovalin yalnızca Illustrator kapalıyken yüklenir."},
    {"This release has no Tovalin for this Illustrator.", "Bu sürümde bu Illustrator için Tovalin yok."},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "İndirilen dosya bozuk (boyutu veya sağlama toplamı eşleşmiyor). Hiçbir şey yüklenmedi."},
    {"The download could not be unpacked. Nothing was installed.", "İndirilen dosya ayıklanamadı. Hiçbir şey yüklenmedi."},
    {"Nothing was changed.", "Hiçbir şey değiştirilmedi."},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "Hiçbir şey değiştirilmedi: bunun için yönetici hakları gerekiyor ve Tovalin bu hakları ağ paylaşımındaki bir klasörde ({folder}) kullanmaz."},
    {"Removing...", "Kaldırılıyor..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "Önce {illustrator} uygulamasından çıkın – Tovalin, Illustrator kapalıyken kaldırılır."},
    {"Tovalin could not be taken out. Everything was left as it was.", "Tovalin kaldırılamadı. Her şey olduğu gibi bırakıldı."},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "Tovalin tamamen kaldırılamadı – taşınanlar {folder} içinde."},
    {"No release to install yet.", "Henüz yüklenecek bir sürüm yok."},
    {"Tovalin could not be put in. Everything was put back as it was.", "Tovalin yüklenemedi. Her şey eski haline getirildi."},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "Tovalin yüklenemedi ve eski kopya geri konulamadı – kopya {folder} içinde."},

    // Download messages
    {"The release names an address Tovalin does not download from.", "Sürümde, Tovalin'in indirme yapmadığı bir adres belirtiliyor."},
    {"The download did not come (it may have expired). Try again.", "İndirme başarısız oldu (bağlantının süresi dolmuş olabilir). Yeniden deneyin."},
    {"The download did not come. Check the internet connection and try again.", "İndirme başarısız oldu. İnternet bağlantısını denetleyip yeniden deneyin."},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "Önceki bir güncellemenin dosyası hâlâ kullanımda olduğundan güncelleme kaydedilemedi. Bilgisayarı yeniden başlatıp tekrar deneyin."},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "Tovalin, {illustrator} uygulamasından kaldırılsın mı?"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Silinmez, yedek klasörüne taşınır. Yükle ile istediğiniz zaman geri getirebilirsiniz."},
    {"{others} loads the same copy, so it goes from there too.", "Aynı kopya {others} tarafından da yüklendiği için oradan da kaldırılır."},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "Tovalin Manager'ın yüklediği kopya kaldırıldı. {folder} içindeki kopya yerinde kalıyor."},
    {"Removed. The copy is kept in the backup; Install puts it back.", "Kaldırıldı. Kopya yedekte saklanıyor; Yükle ile geri getirebilirsiniz."},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "Tovalin bu bilgisayardan kaldırılsın mı?"},
    {"Tovalin in {list}", "{list} içindeki Tovalin"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "Tümü: her Illustrator'daki Tovalin, Tovalin Manager ve ayarları"},
    {"Tovalin is removed from this computer.", "Tovalin bu bilgisayardan kaldırıldı."},
    {"Removed from {list}.", "Şunlardan kaldırıldı: {list}."},
    {"Removed from {list}. Removing Tovalin Manager...", "Şunlardan kaldırıldı: {list}. Tovalin Manager kaldırılıyor..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "Tovalin Manager kaldırılamadı: {reason}. Diğer her şey kaldırıldı."},
    {"Removed: {list}.", "Kaldırıldı: {list}."},
    {"Not removed: {list}.", "Kaldırılamadı: {list}."},
    {"{name} ({reason})", "{name} ({reason})"},
    {"its line in Apps is still there", "Uygulamalar listesindeki girdisi hâlâ duruyor"},
    {"Show folder", "Klasörü göster"},

    // Update check
    {"Updates will be available here soon", "Güncelleştirmeler yakında burada sunulacak"},
    {"The update could not be checked ({why}) and is not offered.", "Güncelleştirmeler denetlenemedi ({why}), bu nedenle güncelleştirme sunulmuyor."},
    {"No connection to the Tovalin server. Check the internet connection.", "Tovalin sunucusuyla bağlantı yok. İnternet bağlantısını denetleyin."},
    {"Updates are not available right now. Try again later.", "Güncelleştirmeler şu anda kullanılamıyor. Daha sonra yeniden deneyin."},
    {"An update is ready.", "Bir güncelleştirme hazır."},
    {"Tovalin is up to date.", "Tovalin güncel."},
    {"The server did not answer. Try again when you are online.", "Sunucu yanıt vermedi. Çevrimiçi olduğunuzda yeniden deneyin."},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Tovalin Manager {version} kullanılabilir."},
    {"Could not verify the update.", "Güncelleştirme doğrulanamadı."},
    {"The version you have keeps working.", "Mevcut sürümünüz çalışmaya devam eder."},
    {"Error code: {code}", "Hata kodu: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "E-posta programınız açılamadı. Bize şu adrese yazın:"},
    {"Copy", "Kopyala"},
    {"Address copied.", "Adres kopyalandı."},

    // Lists of names
    {"{list} and {last}", "{list} ve {last}"},
};

// The list above holds 116 pairs, so this passes only when kTextCount is 116. Adding or dropping a
// pair here without the same change to TextsEn.h stops the build. The message names this file, so
// when several languages break at once each failure shows which file it came from. This check
// cannot catch a pair that was moved, or a key that was replaced by another one, because the count
// stays at 116 in both cases; the next assertion covers those.
static_assert(std::size(kPairs) == kTextCount, "TextsTr.cpp: not as many texts as TextsEn.h (see the note)");
// This passes only when FirstKeyOutOfOrder returns kTextCount, one past the last valid index.
// Going by its message, any smaller value is the 0-based position of the first key that is
// missing, added or out of place. For example, swapping the "Install" and "Update" pairs keeps the
// count at 116, so it gets past the check above. Here it would be reported at position 4, which is
// where "Install" belongs: it comes after the three header texts and the one language-menu text.
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsTr.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// constinit makes this line fail to compile unless TranslationsOf(kPairs) is a constant
// expression. That way kTextsTr is filled in before any dynamic initializer runs, including ones
// in other files that might look texts up during start-up. It is the only name this file gives the
// rest of the program, since kPairs stays inside the unnamed namespace. kPairs has static storage
// duration, so it lives as long as kTextsTr, whether TranslationsOf copies the pairs or keeps
// pointers into them.
constinit const Translations kTextsTr = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
