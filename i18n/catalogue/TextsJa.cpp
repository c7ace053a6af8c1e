// Japanese texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "言語"},
    {"Minimize", "最小化"},
    {"Close", "閉じる"},

    // Language menu
    {"Same as Windows ({language})", "Windows と同じ（{language}）"},

    // Cards and their statuses
    {"Install", "インストール"},
    {"Update", "更新"},
    {"Open", "開く"},
    {"Open Tovalin", "Tovalin を開く"},
    {"Not installed", "未インストール"},
    {"Installed: Tovalin {version}", "インストール済み: Tovalin {version}"},
    {"Tovalin is not installed", "Tovalin はインストールされていません"},
    {"Tovalin is not available for this version yet", "このバージョン用の Tovalin はまだ提供されていません"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · {new} が利用可能"},
    {"Tovalin {version} · up to date", "Tovalin {version} · 最新の状態"},
    {"Tovalin is not made for this Illustrator", "この Illustrator 用の Tovalin はありません"},
    {"Tovalin does not support this version yet", "Tovalin はこのバージョンにまだ対応していません"},
    {"Installing...", "インストールしています..."},
    {"Updating...", "更新しています..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Illustrator が閉じている場合は起動して、Tovalin パネルを開きます。"},
    {"More for {illustrator}", "{illustrator} のその他の操作"},
    {"Reinstall", "再インストール"},
    {"Remove", "削除"},

    // Card menu
    {"Show in Explorer", "エクスプローラーで表示"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "すべて更新"},
    {"Install in all", "すべてにインストール"},
    {"Do not start Illustrator until this finishes.", "完了するまで Illustrator を起動しないでください。"},
    {"You opened Tovalin Manager from {illustrator}.", "{illustrator} から Tovalin Manager を開きました。"},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "Illustrator では、Tovalin は「ウィンドウ › Tovalin › Tovalin」にあります。"},
    {"Try again", "再試行"},
    {"Remove Tovalin from this computer", "このコンピューターから Tovalin を削除"},
    {"Checking...", "確認しています..."},
    {"Check for updates", "更新を確認"},
    {"Contact support", "サポートに問い合わせる"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "このコンピューターに Adobe Illustrator が見つかりませんでした。"},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "Illustrator が見つかりませんでした。インストールまたは更新した直後の場合は、一度起動してから閉じ、[再検索] を押してください。"},
    {"Find again", "再検索"},
    {"Choose folder…", "フォルダーを選択…"},
    {"That folder has no Adobe Illustrator in it.", "そのフォルダーには Adobe Illustrator がありません。"},

    // Set-up and installed pages
    {"Install Tovalin", "Tovalin をインストール"},
    {"Install Tovalin {version}", "Tovalin {version} をインストール"},
    {"Tovalin is installed", "Tovalin がインストールされました"},
    {"Done", "完了"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Tovalin パネルを開いています..."},
    {"Starting {illustrator} with Tovalin...", "{illustrator} を起動して Tovalin を開いています..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Illustrator に Tovalin を開くよう要求できませんでした。Illustrator の「ウィンドウ › Tovalin」から開いてください。"},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator が起動しませんでした。スタート メニューから開いてみてください。"},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "{folder} に Tovalin の別のコピーがあります。このままでは Illustrator が両方を読み込みます。"},
    {"Show in folder", "フォルダーを開く"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "削除するには、そのフォルダーから {file} を削除してください。Tovalin Manager はこのファイルを変更しません。"},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Tovalin をインストールするには、{illustrator} を閉じてください。先にファイルを保存してください。"},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Tovalin を更新するには、{illustrator} を閉じてください。先にファイルを保存してください。"},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Tovalin を再インストールするには、{illustrator} を閉じてください。先にファイルを保存してください。"},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Tovalin を削除するには、{illustrator} を閉じてください。先にファイルを保存してください。"},
    {"Close and continue", "閉じて続行"},
    {"Cancel", "キャンセル"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "{illustrator} が閉じるのを待っています。保存されていないファイルについて Illustrator で確認された場合は、そちらで応答してください。"},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator がまだ開いています。Illustrator で操作を完了するか、[キャンセル] を押してください。"},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "Tovalin をインストールしています。しばらくお待ちください。"},
    {"Tovalin is being updated. Please wait.", "Tovalin を更新しています。しばらくお待ちください。"},
    {"Tovalin is being removed. Please wait.", "Tovalin を削除しています。しばらくお待ちください。"},

    // Install and update results
    {"Reinstalling needs the internet.", "再インストールにはインターネット接続が必要です。"},
    {"No release to reinstall yet.", "再インストールできるリリースはまだありません。"},
    {"Reinstalled in {illustrator}.", "{illustrator} に再インストールしました。"},
    {"Updated to {version}.", "{version} に更新しました。"},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Tovalin {version} がインストールされました。Tovalin を開いて使い始めてください。"},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "先に {illustrator} を終了してください。Tovalin は Illustrator を閉じた状態でないとインストールできません。"},
    {"This release has no Tovalin for this Illustrator.", "このリリースには、この Illustrator 用の Tovalin は含まれていません。"},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "ダウンロードしたファイルが破損しています（サイズまたはチェックサムが一致しません）。何もインストールされていません。"},
    {"The download could not be unpacked. Nothing was installed.", "ダウンロードしたファイルを展開できませんでした。何もインストールされていません。"},
    {"Nothing was changed.", "何も変更されていません。"},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "何も変更されていません。管理者権限が必要ですが、Tovalin はネットワーク共有上のフォルダー ({folder}) では管理者権限を使用しません。"},
    {"Removing...", "削除しています..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "先に {illustrator} を終了してください。Tovalin は Illustrator を閉じている間に取り外されます。"},
    {"Tovalin could not be taken out. Everything was left as it was.", "Tovalin を取り外せませんでした。すべて元のままです。"},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "Tovalin を完全には取り外せませんでした。移動したものは {folder} にあります。"},
    {"No release to install yet.", "インストールできるリリースはまだありません。"},
    {"Tovalin could not be put in. Everything was put back as it was.", "Tovalin をインストールできませんでした。すべて元の状態に戻しました。"},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "Tovalin をインストールできず、以前のコピーも元に戻せませんでした。以前のコピーは {folder} にあります。"},

    // Download messages
    {"The release names an address Tovalin does not download from.", "リリースに、Tovalin のダウンロード元として認められていないアドレスが指定されています。"},
    {"The download did not come (it may have expired). Try again.", "ダウンロードできませんでした（リンクの有効期限が切れている可能性があります）。もう一度お試しください。"},
    {"The download did not come. Check the internet connection and try again.", "ダウンロードできませんでした。インターネット接続を確認して、もう一度お試しください。"},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "以前の更新のファイルがまだ使用中のため、更新を保存できませんでした。コンピューターを再起動して、もう一度お試しください。"},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "{illustrator} から Tovalin を削除しますか？"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Tovalin は完全には削除されず、バックアップ フォルダーに移動されます。[インストール] でいつでも元に戻せます。"},
    {"{others} loads the same copy, so it goes from there too.", "{others} も同じコピーを読み込んでいるため、そちらからも削除されます。"},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "Tovalin Manager がインストールしたコピーを削除しました。{folder} にあるコピーは残っています。"},
    {"Removed. The copy is kept in the backup; Install puts it back.", "削除しました。コピーはバックアップに保管されています。[インストール] で元に戻せます。"},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "このコンピューターから Tovalin を削除しますか？"},
    {"Tovalin in {list}", "{list} の Tovalin"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "すべて: すべての Illustrator の Tovalin、Tovalin Manager とその設定"},
    {"Tovalin is removed from this computer.", "このコンピューターから Tovalin を削除しました。"},
    {"Removed from {list}.", "{list} から削除しました。"},
    {"Removed from {list}. Removing Tovalin Manager...", "{list} から削除しました。Tovalin Manager を削除しています..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "Tovalin Manager を削除できませんでした: {reason}。その他はすべて削除されました。"},
    {"Removed: {list}.", "削除済み: {list}。"},
    {"Not removed: {list}.", "削除されていないもの: {list}。"},
    {"{name} ({reason})", "{name}（{reason}）"},
    {"its line in Apps is still there", "アプリの一覧にまだ登録が残っています"},
    {"Show folder", "フォルダーを表示"},

    // Update check
    {"Updates will be available here soon", "更新は近日中にここで提供される予定です"},
    {"The update could not be checked ({why}) and is not offered.", "更新を確認できなかったため（{why}）、更新は提供されません。"},
    {"No connection to the Tovalin server. Check the internet connection.", "Tovalin サーバーに接続できません。インターネット接続を確認してください。"},
    {"Updates are not available right now. Try again later.", "現在、更新は利用できません。しばらくしてからもう一度お試しください。"},
    {"An update is ready.", "利用可能な更新があります。"},
    {"Tovalin is up to date.", "Tovalin は最新の状態です。"},
    {"The server did not answer. Try again when you are online.", "サーバーから応答がありませんでした。オンラインのときにもう一度お試しください。"},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Tovalin Manager {version} を利用できます。"},
    {"Could not verify the update.", "更新を検証できませんでした。"},
    {"The version you have keeps working.", "現在のバージョンは引き続きご使用いただけます。"},
    {"Error code: {code}", "エラー コード: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "メール プログラムを開けませんでした。次のアドレスまでご連絡ください:"},
    {"Copy", "コピー"},
    {"Address copied.", "アドレスをコピーしました。"},

    // Lists of names
    {"{list} and {last}", "{list} と {last}"},
};

// Compilation fails if a pair was dropped or one too many was added, so every key counted by
// kTextCount gets exactly one Japanese text. When the counts agree, the next assertion can still
// fail on a key in the wrong place. Adding a text to TextsEn.h stops this file from compiling
// until a pair with the same key is inserted at the same position; adding it at the end is not
// enough.
static_assert(std::size(kPairs) == kTextCount, "TextsJa.cpp: not as many texts as TextsEn.h (see the note)");
// FirstKeyOutOfOrder returns the position, counted from 0, of the first key that differs from the
// key expected there, and kTextCount when none does, so equality means every key is in place.
// Example: swapping the "Minimize" and "Close" pairs leaves "Close" at position 1, where
// "Minimize" is expected, so the function yields 1. A missing pair shifts every later key, so the
// reported position is where the gap begins.
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsJa.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// constinit makes the compiler reject this line unless TranslationsOf(kPairs) is a constant
// expression. kTextsJa is therefore set before any dynamic initializer runs, and code in another
// file can read it during start-up without an initialization-order problem. The Japanese texts are
// ordinary narrow string literals, so their bytes follow the execution character set the compiler
// uses.
constinit const Translations kTextsJa = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
