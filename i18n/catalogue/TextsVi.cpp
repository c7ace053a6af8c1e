// Vietnamese texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

// The Vietnamese texts are listed next to their English keys. The position of every pair is fixed
// by TextsEn.h, since the checks below walk the keys in order. To add a text, put its pair at the
// same index as in the English list, or the build stops. The array is constexpr so that the
// static_asserts and the constinit initializer can read it while compiling. The unnamed namespace
// gives kPairs internal linkage, so it does not collide with the arrays of the same name in the
// other language files. Entries such as "Illustrator" map a key to itself and still fill their
// slot. Every braced placeholder from a key reappears unchanged in its text, as {version} in "Đã
// cài đặt: Tovalin {version}".
constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "Ngôn ngữ"},
    {"Minimize", "Thu nhỏ"},
    {"Close", "Đóng"},

    // Language menu
    {"Same as Windows ({language})", "Giống như Windows ({language})"},

    // Cards and their statuses
    {"Install", "Cài đặt"},
    {"Update", "Cập nhật"},
    {"Open", "Mở"},
    {"Open Tovalin", "Mở Tovalin"},
    {"Not installed", "Chưa cài đặt"},
    {"Installed: Tovalin {version}", "Đã cài đặt: Tovalin {version}"},
    {"Tovalin is not installed", "Tovalin chưa được cài đặt"},
    {"Tovalin is not available for this version yet", "Tovalin chưa có cho phiên bản này"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · có bản {new}"},
    {"Tovalin {version} · up to date", "Tovalin {version} · đã là bản mới nhất"},
    {"Tovalin is not made for this Illustrator", "Tovalin không dành cho Illustrator này"},
    {"Tovalin does not support this version yet", "Tovalin chưa hỗ trợ phiên bản này"},
    {"Installing...", "Đang cài đặt..."},
    {"Updating...", "Đang cập nhật..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Khởi động Illustrator nếu chưa mở và mở bảng Tovalin."},
    {"More for {illustrator}", "Tùy chọn khác cho {illustrator}"},
    {"Reinstall", "Cài đặt lại"},
    {"Remove", "Gỡ bỏ"},

    // Card menu
    {"Show in Explorer", "Hiển thị trong File Explorer"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "Cập nhật tất cả"},
    {"Install in all", "Cài đặt vào tất cả"},
    {"Do not start Illustrator until this finishes.", "Không khởi động Illustrator cho đến khi quá trình này hoàn tất."},
    {"You opened Tovalin Manager from {illustrator}.", "Bạn đã mở Tovalin Manager từ {illustrator}."},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "Trong Illustrator, Tovalin nằm ở Window › Tovalin › Tovalin."},
    {"Try again", "Thử lại"},
    {"Remove Tovalin from this computer", "Gỡ bỏ Tovalin khỏi máy tính này"},
    {"Checking...", "Đang kiểm tra..."},
    {"Check for updates", "Kiểm tra bản cập nhật"},
    {"Contact support", "Liên hệ hỗ trợ"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "Không tìm thấy Adobe Illustrator trên máy tính này."},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "Chúng tôi không tìm thấy Illustrator. Nếu bạn vừa cài đặt hoặc cập nhật Illustrator, hãy khởi động nó một lần, đóng lại, rồi nhấn Tìm lại."},
    {"Find again", "Tìm lại"},
    {"Choose folder…", "Chọn thư mục…"},
    {"That folder has no Adobe Illustrator in it.", "Thư mục đó không chứa Adobe Illustrator."},

    // Set-up and installed pages
    {"Install Tovalin", "Cài đặt Tovalin"},
    {"Install Tovalin {version}", "Cài đặt Tovalin {version}"},
    {"Tovalin is installed", "Đã cài đặt Tovalin"},
    {"Done", "Xong"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Đang mở bảng Tovalin..."},
    {"Starting {illustrator} with Tovalin...", "Đang khởi động {illustrator} cùng Tovalin..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Tovalin không thể yêu cầu Illustrator mở bảng này. Hãy mở bảng từ Window › Tovalin trong Illustrator."},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator không khởi động được. Hãy thử mở từ menu Bắt đầu."},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "Có một bản sao Tovalin khác trong {folder}. Illustrator sẽ tải cả hai."},
    {"Show in folder", "Hiển thị trong thư mục"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "Để gỡ bỏ bản sao này, hãy xóa {file} khỏi thư mục đó. Tovalin Manager không can thiệp vào bản sao này."},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Đóng {illustrator} để cài đặt Tovalin. Hãy lưu các tệp của bạn trước."},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Đóng {illustrator} để cập nhật Tovalin. Hãy lưu các tệp của bạn trước."},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Đóng {illustrator} để cài đặt lại Tovalin. Hãy lưu các tệp của bạn trước."},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Đóng {illustrator} để gỡ bỏ Tovalin. Hãy lưu các tệp của bạn trước."},
    {"Close and continue", "Đóng và tiếp tục"},
    {"Cancel", "Hủy"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "Đang chờ {illustrator} đóng. Nếu Illustrator hỏi về các tệp chưa lưu, hãy trả lời trong Illustrator."},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator vẫn đang mở – hãy hoàn tất trong Illustrator hoặc chọn Hủy."},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "Đang cài đặt Tovalin. Vui lòng chờ."},
    {"Tovalin is being updated. Please wait.", "Đang cập nhật Tovalin. Vui lòng chờ."},
    {"Tovalin is being removed. Please wait.", "Đang gỡ bỏ Tovalin. Vui lòng chờ."},

    // Install and update results
    {"Reinstalling needs the internet.", "Cần có kết nối Internet để cài đặt lại."},
    {"No release to reinstall yet.", "Chưa có bản phát hành nào để cài đặt lại."},
    {"Reinstalled in {illustrator}.", "Đã cài đặt lại trong {illustrator}."},
    {"Updated to {version}.", "Đã cập nhật lên {version}."},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Đã cài đặt Tovalin {version}. Mở Tovalin để bắt đầu."},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "Hãy thoát {illustrator} trước – Tovalin chỉ được cài đặt khi Illustrator đã đóng."},
    {"This release has no Tovalin for this Illustrator.", "Bản phát hành này không có Tovalin cho Illustrator này."},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "Tệp tải xuống bị hỏng (kích thước hoặc tổng kiểm tra không khớp). Chưa có gì được cài đặt."},
    {"The download could not be unpacked. Nothing was installed.", "Không thể giải nén tệp tải xuống. Chưa có gì được cài đặt."},
    {"Nothing was changed.", "Không có gì thay đổi."},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "Không có gì thay đổi: việc này cần quyền quản trị, và Tovalin không dùng quyền đó cho thư mục trên vùng chia sẻ mạng ({folder})."},
    {"Removing...", "Đang gỡ bỏ..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "Hãy thoát {illustrator} trước – Tovalin được gỡ bỏ khi Illustrator đã đóng."},
    {"Tovalin could not be taken out. Everything was left as it was.", "Không thể gỡ bỏ Tovalin. Mọi thứ vẫn giữ nguyên."},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "Không thể gỡ bỏ hoàn toàn Tovalin – những gì đã di chuyển nằm trong {folder}."},
    {"No release to install yet.", "Chưa có bản phát hành nào để cài đặt."},
    {"Tovalin could not be put in. Everything was put back as it was.", "Không thể cài đặt Tovalin. Mọi thứ đã được khôi phục như cũ."},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "Không thể cài đặt Tovalin và không thể khôi phục bản sao cũ – bản sao đó nằm trong {folder}."},

    // Download messages
    {"The release names an address Tovalin does not download from.", "Bản phát hành trỏ đến một địa chỉ không thuộc các nguồn tải xuống của Tovalin."},
    {"The download did not come (it may have expired). Try again.", "Tải xuống không thành công (liên kết có thể đã hết hạn). Hãy thử lại."},
    {"The download did not come. Check the internet connection and try again.", "Tải xuống không thành công. Hãy kiểm tra kết nối Internet và thử lại."},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "Không thể lưu bản cập nhật vì một tệp của bản cập nhật trước vẫn đang được sử dụng. Hãy khởi động lại máy tính rồi thử lại."},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "Gỡ bỏ Tovalin khỏi {illustrator}?"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Tovalin được chuyển vào thư mục sao lưu, không bị xóa. Bạn có thể khôi phục bất cứ lúc nào bằng nút Cài đặt."},
    {"{others} loads the same copy, so it goes from there too.", "{others} cũng tải cùng bản sao này, nên Tovalin cũng sẽ bị gỡ khỏi đó."},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "Đã gỡ bỏ bản sao do Tovalin Manager cài đặt. Bản sao trong {folder} vẫn còn."},
    {"Removed. The copy is kept in the backup; Install puts it back.", "Đã gỡ bỏ. Bản sao được giữ trong thư mục sao lưu; nút Cài đặt sẽ khôi phục lại."},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "Gỡ bỏ Tovalin khỏi máy tính này?"},
    {"Tovalin in {list}", "Tovalin trong {list}"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "Tất cả: Tovalin trong mọi Illustrator, Tovalin Manager và các cài đặt của nó"},
    {"Tovalin is removed from this computer.", "Đã gỡ bỏ Tovalin khỏi máy tính này."},
    {"Removed from {list}.", "Đã gỡ bỏ khỏi {list}."},
    {"Removed from {list}. Removing Tovalin Manager...", "Đã gỡ bỏ khỏi {list}. Đang gỡ bỏ Tovalin Manager..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "Không thể gỡ bỏ Tovalin Manager: {reason}. Mọi thứ khác đã được gỡ bỏ."},
    {"Removed: {list}.", "Đã gỡ bỏ: {list}."},
    {"Not removed: {list}.", "Chưa gỡ bỏ: {list}."},
    {"{name} ({reason})", "{name} ({reason})"},
    {"its line in Apps is still there", "mục của nó trong Ứng dụng vẫn còn"},
    {"Show folder", "Hiển thị thư mục"},

    // Update check
    {"Updates will be available here soon", "Bản cập nhật sẽ sớm có ở đây"},
    {"The update could not be checked ({why}) and is not offered.", "Không thể kiểm tra bản cập nhật ({why}) nên không có bản cập nhật nào được cung cấp."},
    {"No connection to the Tovalin server. Check the internet connection.", "Không có kết nối tới máy chủ Tovalin. Hãy kiểm tra kết nối Internet."},
    {"Updates are not available right now. Try again later.", "Dịch vụ cập nhật hiện không khả dụng. Hãy thử lại sau."},
    {"An update is ready.", "Đã có bản cập nhật."},
    {"Tovalin is up to date.", "Tovalin đã là bản mới nhất."},
    {"The server did not answer. Try again when you are online.", "Máy chủ không phản hồi. Hãy thử lại khi bạn có kết nối mạng."},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Đã có Tovalin Manager {version}."},
    {"Could not verify the update.", "Không thể xác minh bản cập nhật."},
    {"The version you have keeps working.", "Phiên bản bạn đang dùng vẫn hoạt động bình thường."},
    {"Error code: {code}", "Mã lỗi: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "Chúng tôi không thể mở chương trình email của bạn. Hãy viết thư cho chúng tôi theo địa chỉ này:"},
    {"Copy", "Sao chép"},
    {"Address copied.", "Đã sao chép địa chỉ."},

    // Lists of names
    {"{list} and {last}", "{list} và {last}"},
};

// There are 116 pairs above, so this assertion holds only when kTextCount equals 116. Dropping one
// pair, or adding one that TextsEn.h lacks, changes the size and stops the build at this file. If
// a pair is swapped for another key while the total stays at 116, this check still passes; the
// order check after it is what catches that case.
static_assert(std::size(kPairs) == kTextCount, "TextsVi.cpp: not as many texts as TextsEn.h (see the note)");
// The check passes only when FirstKeyOutOfOrder yields kTextCount, one past the final index.
// According to the message, any lower value is the 0-based position of the first key that is
// missing, added or out of order. For example, swapping the "Open" and "Open Tovalin" pairs keeps
// 116 entries. This assertion would then point to position 6: that index comes after the three
// header texts, the language-menu text, and "Install" and "Update".
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsVi.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// constinit requires TranslationsOf(kPairs) to be evaluated at compile time, and the build fails
// if it cannot be. kTextsVi is therefore ready before any dynamic initializer in any file runs. It
// is the one name this file exports, since kPairs stays inside the unnamed namespace. That array
// has static storage duration, so it outlives every use of kTextsVi, whether or not TranslationsOf
// keeps pointers into it.
constinit const Translations kTextsVi = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
