// Indonesian texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "Bahasa"},
    {"Minimize", "Minimalkan"},
    {"Close", "Tutup"},

    // Language menu
    {"Same as Windows ({language})", "Sama dengan Windows ({language})"},

    // Cards and their statuses
    {"Install", "Instal"},
    {"Update", "Perbarui"},
    {"Open", "Buka"},
    {"Open Tovalin", "Buka Tovalin"},
    {"Not installed", "Belum diinstal"},
    {"Installed: Tovalin {version}", "Terinstal: Tovalin {version}"},
    {"Tovalin is not installed", "Tovalin belum diinstal"},
    {"Tovalin is not available for this version yet", "Tovalin belum tersedia untuk versi ini"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · {new} tersedia"},
    {"Tovalin {version} · up to date", "Tovalin {version} · terbaru"},
    {"Tovalin is not made for this Illustrator", "Tovalin tidak dibuat untuk Illustrator ini"},
    {"Tovalin does not support this version yet", "Tovalin belum mendukung versi ini"},
    {"Installing...", "Menginstal..."},
    {"Updating...", "Memperbarui..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Memulai Illustrator jika belum terbuka dan membuka panel Tovalin."},
    {"More for {illustrator}", "Opsi lainnya untuk {illustrator}"},
    {"Reinstall", "Instal ulang"},
    {"Remove", "Hapus"},

    // Card menu
    {"Show in Explorer", "Tampilkan di File Explorer"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "Perbarui semua"},
    {"Install in all", "Instal di semua"},
    {"Do not start Illustrator until this finishes.", "Jangan mulai Illustrator hingga proses ini selesai."},
    {"You opened Tovalin Manager from {illustrator}.", "Anda membuka Tovalin Manager dari {illustrator}."},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "Di Illustrator, Tovalin ada di Window › Tovalin › Tovalin."},
    {"Try again", "Coba lagi"},
    {"Remove Tovalin from this computer", "Hapus Tovalin dari komputer ini"},
    {"Checking...", "Memeriksa..."},
    {"Check for updates", "Periksa pembaruan"},
    {"Contact support", "Hubungi dukungan"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "Adobe Illustrator tidak ditemukan di komputer ini."},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "Kami tidak menemukan Illustrator. Jika Anda baru saja menginstal atau memperbaruinya, mulai Illustrator sekali, tutup, lalu klik Cari lagi."},
    {"Find again", "Cari lagi"},
    {"Choose folder…", "Pilih folder…"},
    {"That folder has no Adobe Illustrator in it.", "Folder tersebut tidak berisi Adobe Illustrator."},

    // Set-up and installed pages
    {"Install Tovalin", "Instal Tovalin"},
    {"Install Tovalin {version}", "Instal Tovalin {version}"},
    {"Tovalin is installed", "Tovalin sudah terinstal"},
    {"Done", "Selesai"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Membuka panel Tovalin..."},
    {"Starting {illustrator} with Tovalin...", "Memulai {illustrator} dengan Tovalin..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Tovalin tidak dapat meminta Illustrator untuk membukanya. Buka panel ini dari Window › Tovalin di Illustrator."},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator tidak dapat dimulai. Coba buka dari menu Mulai."},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "Ada salinan Tovalin lain di {folder}. Illustrator akan memuat keduanya."},
    {"Show in folder", "Tampilkan di folder"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "Untuk menyingkirkannya, hapus {file} dari folder tersebut. Tovalin Manager tidak mengubahnya."},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Tutup {illustrator} untuk menginstal Tovalin. Simpan file Anda terlebih dahulu."},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Tutup {illustrator} untuk memperbarui Tovalin. Simpan file Anda terlebih dahulu."},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Tutup {illustrator} untuk menginstal ulang Tovalin. Simpan file Anda terlebih dahulu."},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Tutup {illustrator} untuk menghapus Tovalin. Simpan file Anda terlebih dahulu."},
    {"Close and continue", "Tutup dan lanjutkan"},
    {"Cancel", "Batal"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "Menunggu {illustrator} ditutup. Jika Illustrator menanyakan file yang belum disimpan, jawab di sana."},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator masih terbuka – selesaikan di Illustrator, atau pilih Batal."},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "Tovalin sedang diinstal. Harap tunggu."},
    {"Tovalin is being updated. Please wait.", "Tovalin sedang diperbarui. Harap tunggu."},
    {"Tovalin is being removed. Please wait.", "Tovalin sedang dihapus. Harap tunggu."},

    // Install and update results
    {"Reinstalling needs the internet.", "Instal ulang memerlukan koneksi internet."},
    {"No release to reinstall yet.", "Belum ada rilis untuk diinstal ulang."},
    {"Reinstalled in {illustrator}.", "Diinstal ulang di {illustrator}."},
    {"Updated to {version}.", "Diperbarui ke {version}."},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Tovalin {version} sudah terinstal. Buka Tovalin untuk memulai."},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "Keluar dari {illustrator} terlebih dahulu – Tovalin hanya dapat diinstal saat Illustrator ditutup."},
    {"This release has no Tovalin for this Illustrator.", "Rilis ini tidak menyertakan Tovalin untuk Illustrator ini."},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "Unduhan rusak (ukuran atau checksum-nya tidak cocok). Tidak ada yang diinstal."},
    {"The download could not be unpacked. Nothing was installed.", "Unduhan tidak dapat diekstrak. Tidak ada yang diinstal."},
    {"Nothing was changed.", "Tidak ada yang diubah."},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "Tidak ada yang diubah: ini memerlukan hak administrator, yang tidak digunakan Tovalin untuk folder di berbagi jaringan ({folder})."},
    {"Removing...", "Menghapus..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "Tutup {illustrator} terlebih dahulu – Tovalin dikeluarkan saat Illustrator tertutup."},
    {"Tovalin could not be taken out. Everything was left as it was.", "Tovalin tidak dapat dikeluarkan. Semuanya dibiarkan seperti semula."},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "Tovalin tidak dapat dikeluarkan sepenuhnya – yang sudah dipindahkan ada di {folder}."},
    {"No release to install yet.", "Belum ada rilis untuk diinstal."},
    {"Tovalin could not be put in. Everything was put back as it was.", "Tovalin tidak dapat diinstal. Semuanya telah dikembalikan seperti semula."},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "Tovalin tidak dapat diinstal, dan salinan lama tidak dapat dikembalikan – salinan tersebut ada di {folder}."},

    // Download messages
    {"The release names an address Tovalin does not download from.", "Rilis ini merujuk ke alamat yang tidak digunakan Tovalin untuk mengunduh."},
    {"The download did not come (it may have expired). Try again.", "Unduhan gagal (tautannya mungkin sudah kedaluwarsa). Coba lagi."},
    {"The download did not come. Check the internet connection and try again.", "Unduhan gagal. Periksa koneksi internet, lalu coba lagi."},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "Pembaruan tidak dapat disimpan karena file dari pembaruan sebelumnya masih digunakan. Mulai ulang komputer, lalu coba lagi."},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "Hapus Tovalin dari {illustrator}?"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Tovalin dipindahkan ke folder cadangan, tidak dihapus permanen. Anda dapat mengembalikannya kapan saja dengan Instal."},
    {"{others} loads the same copy, so it goes from there too.", "{others} memuat salinan yang sama, jadi Tovalin juga akan dihapus dari sana."},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "Salinan yang diinstal oleh Tovalin Manager telah dihapus. Salinan di {folder} tetap ada."},
    {"Removed. The copy is kept in the backup; Install puts it back.", "Dihapus. Salinannya disimpan di cadangan; Instal akan mengembalikannya."},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "Hapus Tovalin dari komputer ini?"},
    {"Tovalin in {list}", "Tovalin di {list}"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "Semuanya: Tovalin di setiap Illustrator, Tovalin Manager, dan pengaturannya"},
    {"Tovalin is removed from this computer.", "Tovalin telah dihapus dari komputer ini."},
    {"Removed from {list}.", "Dihapus dari {list}."},
    {"Removed from {list}. Removing Tovalin Manager...", "Dihapus dari {list}. Menghapus Tovalin Manager..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "Tovalin Manager tidak dapat dihapus: {reason}. Semua yang lain telah dihapus."},
    {"Removed: {list}.", "Dihapus: {list}."},
    {"Not removed: {list}.", "Tidak dihapus: {list}."},
    {"{name} ({reason})", "{name} ({reason})"},
    {"its line in Apps is still there", "entrinya di Aplikasi masih ada"},
    {"Show folder", "Tampilkan folder"},

    // Update check
    {"Updates will be available here soon", "Pembaruan akan segera tersedia di sini"},
    {"The update could not be checked ({why}) and is not offered.", "Pembaruan tidak dapat diperiksa ({why}), jadi tidak ada pembaruan yang ditawarkan."},
    {"No connection to the Tovalin server. Check the internet connection.", "Tidak ada koneksi ke server Tovalin. Periksa koneksi internet."},
    {"Updates are not available right now. Try again later.", "Pembaruan tidak tersedia saat ini. Coba lagi nanti."},
    {"An update is ready.", "Pembaruan sudah siap."},
    {"Tovalin is up to date.", "Tovalin sudah versi terbaru."},
    {"The server did not answer. Try again when you are online.", "Server tidak merespons. Coba lagi saat Anda sedang online."},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Tovalin Manager {version} tersedia."},
    {"Could not verify the update.", "Tidak dapat memverifikasi pembaruan."},
    {"The version you have keeps working.", "Versi yang Anda miliki tetap berfungsi."},
    {"Error code: {code}", "Kode kesalahan: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "Kami tidak dapat membuka program email Anda. Kirimkan email kepada kami di alamat ini:"},
    {"Copy", "Salin"},
    {"Address copied.", "Alamat disalin."},

    // Lists of names
    {"{list} and {last}", "{list} dan {last}"},
};

// kTextCount is a compile-time constant, and std::size on a built-in array is too, so a wrong
// number of pairs stops the build. For example, one extra pair makes the size kTextCount + 1 and
// fails here. A pair moved to another group keeps the size unchanged and is left for the next
// check.
static_assert(std::size(kPairs) == kTextCount, "TextsId.cpp: not as many texts as TextsEn.h (see the note)");
// The result is kTextCount when nothing is reported; otherwise it is the first failing position,
// counted from 0, which appears in the compiler note. For example, swapping "Not installed" with
// "Open Tovalin" reports 7. Language, Minimize, Close, the language-menu text, Install, Update and
// Open fill positions 0 to 6. When the count is also wrong, this assert and the one above can both
// fire, and the position shows where to look.
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsId.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// The Indonesian table is built at compile time from kPairs. Because of constinit, a
// TranslationsOf that cannot run as a constant expression is a build error rather than a silent
// switch to run-time initialization, so code running during static initialization never sees this
// table empty. kPairs lives for the whole program, so the table may refer into it. Other files can
// use kTextsId only through an extern declaration seen before this definition, because a
// namespace-scope const otherwise has internal linkage.
constinit const Translations kTextsId = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
