// Chinese (Simplified) texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

// Each pair holds the English text, which is the lookup key, and the Simplified Chinese text shown
// for it. The keys must stay word for word as in TextsEn.h and in the same order, because the two
// checks below compare count and order. Braced names such as {version}, {illustrator} or {folder}
// are copied unchanged into the Chinese text while the words around them move, so a name may come
// first ("{folder} 中…") where English puts it last. Entries whose text equals the key, such as
// "Illustrator" and "Manager {version}", still need their line, since leaving one out changes the
// count.
constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "语言"},
    {"Minimize", "最小化"},
    {"Close", "关闭"},

    // Language menu
    {"Same as Windows ({language})", "与 Windows 相同（{language}）"},

    // Cards and their statuses
    {"Install", "安装"},
    {"Update", "更新"},
    {"Open", "打开"},
    {"Open Tovalin", "打开 Tovalin"},
    {"Not installed", "未安装"},
    {"Installed: Tovalin {version}", "已安装：Tovalin {version}"},
    {"Tovalin is not installed", "未安装 Tovalin"},
    {"Tovalin is not available for this version yet", "暂无适用于此版本的 Tovalin"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · 可更新至 {new}"},
    {"Tovalin {version} · up to date", "Tovalin {version} · 已是最新版本"},
    {"Tovalin is not made for this Illustrator", "Tovalin 不适用于此 Illustrator"},
    {"Tovalin does not support this version yet", "Tovalin 暂不支持此版本"},
    {"Installing...", "正在安装..."},
    {"Updating...", "正在更新..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "如果 Illustrator 已关闭，则将其启动并打开 Tovalin 面板。"},
    {"More for {illustrator}", "{illustrator} 的更多选项"},
    {"Reinstall", "重新安装"},
    {"Remove", "移除"},

    // Card menu
    {"Show in Explorer", "在文件资源管理器中显示"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "全部更新"},
    {"Install in all", "全部安装"},
    {"Do not start Illustrator until this finishes.", "在此操作完成之前，请勿启动 Illustrator。"},
    {"You opened Tovalin Manager from {illustrator}.", "你是从 {illustrator} 打开 Tovalin Manager 的。"},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "在 Illustrator 中，Tovalin 位于“窗口 › Tovalin › Tovalin”。"},
    {"Try again", "重试"},
    {"Remove Tovalin from this computer", "从此电脑移除 Tovalin"},
    {"Checking...", "正在检查..."},
    {"Check for updates", "检查更新"},
    {"Contact support", "联系支持人员"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "在此电脑上未找到 Adobe Illustrator。"},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "未找到 Illustrator。如果你刚刚安装或更新了 Illustrator，请将其启动一次并关闭，然后按“重新查找”。"},
    {"Find again", "重新查找"},
    {"Choose folder…", "选择文件夹…"},
    {"That folder has no Adobe Illustrator in it.", "该文件夹中没有 Adobe Illustrator。"},

    // Set-up and installed pages
    {"Install Tovalin", "安装 Tovalin"},
    {"Install Tovalin {version}", "安装 Tovalin {version}"},
    {"Tovalin is installed", "Tovalin 已安装"},
    {"Done", "完成"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "正在打开 Tovalin 面板..."},
    {"Starting {illustrator} with Tovalin...", "正在启动 {illustrator} 并打开 Tovalin..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "无法让 Illustrator 打开 Tovalin。请在 Illustrator 中通过“窗口 › Tovalin”打开它。"},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator 未能启动。请尝试从“开始”菜单打开它。"},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "{folder} 中还有另一个 Tovalin 副本。Illustrator 会同时加载这两个副本。"},
    {"Show in folder", "在文件夹中显示"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "若要移除该副本，请从该文件夹中删除 {file}。Tovalin Manager 不会改动它。"},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "需要关闭 {illustrator} 才能安装 Tovalin。请先保存你的文件。"},
    {"Close {illustrator} to update Tovalin. Save your files first.", "需要关闭 {illustrator} 才能更新 Tovalin。请先保存你的文件。"},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "需要关闭 {illustrator} 才能重新安装 Tovalin。请先保存你的文件。"},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "需要关闭 {illustrator} 才能移除 Tovalin。请先保存你的文件。"},
    {"Close and continue", "关闭并继续"},
    {"Cancel", "取消"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "正在等待 {illustrator} 关闭。如果 Illustrator 询问如何处理未保存的文件，请在 Illustrator 中作出选择。"},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator 仍处于打开状态。请在 Illustrator 中完成操作，或选择“取消”。"},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "正在安装 Tovalin，请稍候。"},
    {"Tovalin is being updated. Please wait.", "正在更新 Tovalin，请稍候。"},
    {"Tovalin is being removed. Please wait.", "正在移除 Tovalin，请稍候。"},

    // Install and update results
    {"Reinstalling needs the internet.", "重新安装需要连接到 Internet。"},
    {"No release to reinstall yet.", "暂无可重新安装的发布版本。"},
    {"Reinstalled in {illustrator}.", "已在 {illustrator} 中重新安装。"},
    {"Updated to {version}.", "已更新到 {version}。"},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Tovalin {version} 已安装。打开 Tovalin 即可开始使用。"},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "请先退出 {illustrator}。Tovalin 需要在 Illustrator 关闭时安装。"},
    {"This release has no Tovalin for this Illustrator.", "此发布版本中没有适用于此 Illustrator 的 Tovalin。"},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "下载的文件已损坏（大小或校验和不匹配）。未安装任何内容。"},
    {"The download could not be unpacked. Nothing was installed.", "无法解压下载的文件。未安装任何内容。"},
    {"Nothing was changed.", "未做任何更改。"},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "未做任何更改：此操作需要管理员权限，而 Tovalin 不会对网络共享上的文件夹 ({folder}) 使用管理员权限。"},
    {"Removing...", "正在移除..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "请先退出 {illustrator}。Tovalin 会在 Illustrator 关闭时移除。"},
    {"Tovalin could not be taken out. Everything was left as it was.", "无法移除 Tovalin。一切保持原样。"},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "无法完全移除 Tovalin。已移动的内容位于 {folder}。"},
    {"No release to install yet.", "暂无可安装的发布版本。"},
    {"Tovalin could not be put in. Everything was put back as it was.", "无法安装 Tovalin。所有内容均已恢复原状。"},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "无法安装 Tovalin，也无法恢复旧副本。旧副本位于 {folder} 中。"},

    // Download messages
    {"The release names an address Tovalin does not download from.", "此发布版本指定的地址不在 Tovalin 的下载来源之列。"},
    {"The download did not come (it may have expired). Try again.", "未能下载（下载链接可能已过期）。请重试。"},
    {"The download did not come. Check the internet connection and try again.", "未能下载。请检查 Internet 连接，然后重试。"},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "无法保存更新，因为之前更新的文件仍在使用中。请重新启动计算机，然后重试。"},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "要从 {illustrator} 中移除 Tovalin 吗？"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Tovalin 会被移到备份文件夹，而不会被删除。随时可以通过“安装”将其恢复。"},
    {"{others} loads the same copy, so it goes from there too.", "{others} 也加载同一副本，因此也会一并移除。"},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "已移除 Tovalin Manager 安装的副本。{folder} 中的副本仍然保留。"},
    {"Removed. The copy is kept in the backup; Install puts it back.", "已移除。副本保留在备份中；可通过“安装”恢复。"},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "要从此电脑移除 Tovalin 吗？"},
    {"Tovalin in {list}", "{list} 中的 Tovalin"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "全部：所有 Illustrator 中的 Tovalin、Tovalin Manager 及其设置"},
    {"Tovalin is removed from this computer.", "已从此电脑移除 Tovalin。"},
    {"Removed from {list}.", "已从 {list} 中移除。"},
    {"Removed from {list}. Removing Tovalin Manager...", "已从 {list} 中移除。正在移除 Tovalin Manager..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "无法移除 Tovalin Manager：{reason}。其他所有内容均已移除。"},
    {"Removed: {list}.", "已移除：{list}。"},
    {"Not removed: {list}.", "未移除：{list}。"},
    {"{name} ({reason})", "{name}（{reason}）"},
    {"its line in Apps is still there", "“应用”列表中仍有其条目"},
    {"Show folder", "显示文件夹"},

    // Update check
    {"Updates will be available here soon", "很快将在此处提供更新"},
    {"The update could not be checked ({why}) and is not offered.", "无法检查更新（{why}），因此不提供更新。"},
    {"No connection to the Tovalin server. Check the internet connection.", "无法连接到 Tovalin 服务器。请检查 Internet 连接。"},
    {"Updates are not available right now. Try again later.", "目前无法获取更新。请稍后重试。"},
    {"An update is ready.", "有可用的更新。"},
    {"Tovalin is up to date.", "Tovalin 已是最新版本。"},
    {"The server did not answer. Try again when you are online.", "服务器没有响应。请在联网时重试。"},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Tovalin Manager {version} 现已推出。"},
    {"Could not verify the update.", "无法验证更新。"},
    {"The version you have keeps working.", "你当前的版本仍可继续使用。"},
    {"Error code: {code}", "错误代码：{code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "无法打开你的邮件程序。请发送邮件到以下地址："},
    {"Copy", "复制"},
    {"Address copied.", "地址已复制。"},

    // Lists of names
    {"{list} and {last}", "{list} 和 {last}"},
};

// std::size gives the number of pairs in the array, so the build stops here when a pair is added
// or dropped without the same change to the English list. kTextCount is the number the English
// list sets.
static_assert(std::size(kPairs) == kTextCount, "TextsZhHans.cpp: not as many texts as TextsEn.h (see the note)");
// The check passes only when FirstKeyOutOfOrder returns kTextCount. Its message reads any other
// value as the first wrong position, counted from 0. For example, swapping the "Install" and
// "Update" pairs would report 4, because "Install" is the fifth key after "Language", "Minimize",
// "Close" and the language-menu line.
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsZhHans.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// constinit makes the build fail unless TranslationsOf(kPairs) can be evaluated at compile time.
// The table is therefore filled before any dynamic initialization runs, and code in other files
// may read it during its own static setup without depending on initialization order. kPairs sits
// in the unnamed namespace, so it has internal linkage, and each language file can reuse that name
// without a clash.
constinit const Translations kTextsZhHans = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
