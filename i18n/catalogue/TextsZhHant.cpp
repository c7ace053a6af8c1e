// Chinese (Traditional) texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

// Each pair holds the English key and its Traditional Chinese text, in the exact order of
// TextsEn.h, which the checks below enforce. Names of menus and buttons quoted inside a text use
// corner brackets 「」, where the Simplified table uses curly quotes. Braced names like
// {illustrator} or {list} stay spelled exactly as in the key, though their place in the sentence
// may change. Keys left untranslated, such as "Illustrator", still keep their line so the count
// stays right.
constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "語言"},
    {"Minimize", "最小化"},
    {"Close", "關閉"},

    // Language menu
    {"Same as Windows ({language})", "與 Windows 相同（{language}）"},

    // Cards and their statuses
    {"Install", "安裝"},
    {"Update", "更新"},
    {"Open", "開啟"},
    {"Open Tovalin", "開啟 Tovalin"},
    {"Not installed", "未安裝"},
    {"Installed: Tovalin {version}", "已安裝：Tovalin {version}"},
    {"Tovalin is not installed", "未安裝 Tovalin"},
    {"Tovalin is not available for this version yet", "目前尚無適用於此版本的 Tovalin"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · 可更新至 {new}"},
    {"Tovalin {version} · up to date", "Tovalin {version} · 已是最新版本"},
    {"Tovalin is not made for this Illustrator", "Tovalin 不適用於此 Illustrator"},
    {"Tovalin does not support this version yet", "Tovalin 目前尚不支援此版本"},
    {"Installing...", "正在安裝..."},
    {"Updating...", "正在更新..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "如果 Illustrator 已關閉，會將其啟動並開啟 Tovalin 面板。"},
    {"More for {illustrator}", "{illustrator} 的更多選項"},
    {"Reinstall", "重新安裝"},
    {"Remove", "移除"},

    // Card menu
    {"Show in Explorer", "在檔案總管中顯示"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "全部更新"},
    {"Install in all", "全部安裝"},
    {"Do not start Illustrator until this finishes.", "在此作業完成前，請勿啟動 Illustrator。"},
    {"You opened Tovalin Manager from {illustrator}.", "您是從 {illustrator} 開啟 Tovalin Manager 的。"},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "在 Illustrator 中，Tovalin 位於「視窗 › Tovalin › Tovalin」。"},
    {"Try again", "再試一次"},
    {"Remove Tovalin from this computer", "從這台電腦移除 Tovalin"},
    {"Checking...", "正在檢查..."},
    {"Check for updates", "檢查更新"},
    {"Contact support", "連絡支援人員"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "在這台電腦上找不到 Adobe Illustrator。"},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "找不到 Illustrator。如果您剛安裝或更新了 Illustrator，請將其啟動一次再關閉，然後按「重新尋找」。"},
    {"Find again", "重新尋找"},
    {"Choose folder…", "選擇資料夾…"},
    {"That folder has no Adobe Illustrator in it.", "該資料夾中沒有 Adobe Illustrator。"},

    // Set-up and installed pages
    {"Install Tovalin", "安裝 Tovalin"},
    {"Install Tovalin {version}", "安裝 Tovalin {version}"},
    {"Tovalin is installed", "Tovalin 已安裝"},
    {"Done", "完成"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "正在開啟 Tovalin 面板..."},
    {"Starting {illustrator} with Tovalin...", "正在啟動 {illustrator} 並開啟 Tovalin..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "無法讓 Illustrator 開啟 Tovalin。請在 Illustrator 中從「視窗 › Tovalin」開啟。"},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator 未能啟動。請嘗試從「開始」功能表開啟。"},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "{folder} 中另有一份 Tovalin 複本。Illustrator 會同時載入這兩份複本。"},
    {"Show in folder", "在資料夾中顯示"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "若要移除該複本，請從該資料夾中刪除 {file}。Tovalin Manager 不會變更此檔案。"},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "必須關閉 {illustrator} 才能安裝 Tovalin。請先儲存您的檔案。"},
    {"Close {illustrator} to update Tovalin. Save your files first.", "必須關閉 {illustrator} 才能更新 Tovalin。請先儲存您的檔案。"},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "必須關閉 {illustrator} 才能重新安裝 Tovalin。請先儲存您的檔案。"},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "必須關閉 {illustrator} 才能移除 Tovalin。請先儲存您的檔案。"},
    {"Close and continue", "關閉並繼續"},
    {"Cancel", "取消"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "正在等待 {illustrator} 關閉。如果 Illustrator 詢問如何處理未儲存的檔案，請在 Illustrator 中回應。"},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator 仍在執行中。請在 Illustrator 中完成操作，或選擇「取消」。"},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "正在安裝 Tovalin，請稍候。"},
    {"Tovalin is being updated. Please wait.", "正在更新 Tovalin，請稍候。"},
    {"Tovalin is being removed. Please wait.", "正在移除 Tovalin，請稍候。"},

    // Install and update results
    {"Reinstalling needs the internet.", "重新安裝需要連線至網際網路。"},
    {"No release to reinstall yet.", "目前尚無可重新安裝的發行版本。"},
    {"Reinstalled in {illustrator}.", "已在 {illustrator} 中重新安裝。"},
    {"Updated to {version}.", "已更新至 {version}。"},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Tovalin {version} 已安裝。開啟 Tovalin 即可開始使用。"},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "請先結束 {illustrator}。Tovalin 必須在 Illustrator 關閉時安裝。"},
    {"This release has no Tovalin for this Illustrator.", "此發行版本中沒有適用於此 Illustrator 的 Tovalin。"},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "下載的檔案已損毀（大小或總和檢查碼不符）。未安裝任何項目。"},
    {"The download could not be unpacked. Nothing was installed.", "無法解壓縮下載的檔案。未安裝任何項目。"},
    {"Nothing was changed.", "未進行任何變更。"},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "未進行任何變更：此操作需要系統管理員權限，而 Tovalin 不會對網路共用上的資料夾 ({folder}) 使用系統管理員權限。"},
    {"Removing...", "正在移除..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "請先結束 {illustrator}。Tovalin 會在 Illustrator 關閉時移除。"},
    {"Tovalin could not be taken out. Everything was left as it was.", "無法移除 Tovalin。一切維持原狀。"},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "無法完全移除 Tovalin。已移動的內容位於 {folder}。"},
    {"No release to install yet.", "目前尚無可安裝的發行版本。"},
    {"Tovalin could not be put in. Everything was put back as it was.", "無法安裝 Tovalin。所有項目均已還原為原本的狀態。"},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "無法安裝 Tovalin，也無法還原舊複本。舊複本位於 {folder} 中。"},

    // Download messages
    {"The release names an address Tovalin does not download from.", "此發行版本指定的位址不在 Tovalin 的下載來源之列。"},
    {"The download did not come (it may have expired). Try again.", "無法下載（下載連結可能已過期）。請再試一次。"},
    {"The download did not come. Check the internet connection and try again.", "無法下載。請檢查網際網路連線，然後再試一次。"},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "無法儲存更新，因為先前更新的檔案仍在使用中。請重新啟動電腦，然後再試一次。"},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "要從 {illustrator} 移除 Tovalin 嗎？"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Tovalin 會移至備份資料夾，而不會被刪除。您隨時可以透過「安裝」將其還原。"},
    {"{others} loads the same copy, so it goes from there too.", "{others} 也載入同一份複本，因此也會一併移除。"},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "已移除 Tovalin Manager 安裝的複本。{folder} 中的複本仍然保留。"},
    {"Removed. The copy is kept in the backup; Install puts it back.", "已移除。複本保留在備份中；可透過「安裝」還原。"},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "要從這台電腦移除 Tovalin 嗎？"},
    {"Tovalin in {list}", "{list} 中的 Tovalin"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "全部：所有 Illustrator 中的 Tovalin、Tovalin Manager 及其設定"},
    {"Tovalin is removed from this computer.", "已從這台電腦移除 Tovalin。"},
    {"Removed from {list}.", "已從 {list} 移除。"},
    {"Removed from {list}. Removing Tovalin Manager...", "已從 {list} 移除。正在移除 Tovalin Manager..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "無法移除 Tovalin Manager：{reason}。其他所有項目均已移除。"},
    {"Removed: {list}.", "已移除：{list}。"},
    {"Not removed: {list}.", "未移除：{list}。"},
    {"{name} ({reason})", "{name}（{reason}）"},
    {"its line in Apps is still there", "「應用程式」清單中仍有其項目"},
    {"Show folder", "顯示資料夾"},

    // Update check
    {"Updates will be available here soon", "即將在此提供更新"},
    {"The update could not be checked ({why}) and is not offered.", "無法檢查更新（{why}），因此不提供更新。"},
    {"No connection to the Tovalin server. Check the internet connection.", "無法連線至 Tovalin 伺服器。請檢查網際網路連線。"},
    {"Updates are not available right now. Try again later.", "目前無法取得更新。請稍後再試。"},
    {"An update is ready.", "已有可用的更新。"},
    {"Tovalin is up to date.", "Tovalin 已是最新版本。"},
    {"The server did not answer. Try again when you are online.", "伺服器沒有回應。請在連線時再試一次。"},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Tovalin Manager {version} 現已推出。"},
    {"Could not verify the update.", "無法驗證更新。"},
    {"The version you have keeps working.", "您目前的版本仍可繼續使用。"},
    {"Error code: {code}", "錯誤碼：{code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "無法開啟您的郵件程式。請寄信至以下地址："},
    {"Copy", "複製"},
    {"Address copied.", "地址已複製。"},

    // Lists of names
    {"{list} and {last}", "{list} 和 {last}"},
};

// std::size counts the pairs of this array. A pair added or removed here, but not in the English
// list, makes this count differ from kTextCount and stops the build.
static_assert(std::size(kPairs) == kTextCount, "TextsZhHant.cpp: not as many texts as TextsEn.h (see the note)");
// Passing requires FirstKeyOutOfOrder to return kTextCount. Per the message, any smaller result is
// the 0-based position of the first key that does not match the English list at that place. A key
// with changed wording fails here as well, even when the count above is right.
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsZhHant.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// constinit forces TranslationsOf(kPairs) to be a constant expression, so this object is set up
// before any dynamic initialization and other files may read it from their own static
// initializers. Because the array has internal linkage in the unnamed namespace, the same name
// kPairs can be reused in every language file.
constinit const Translations kTextsZhHant = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
