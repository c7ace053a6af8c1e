// Korean texts of the catalogue, each beside its English key, in the order of TextsEn.h.
#include "i18n/CatalogueTables.h"

namespace corvane::catalogue {
namespace {

// Each pair is {English key, Korean text}, and the unnamed namespace keeps this kPairs apart from
// the arrays of the same name in the other language files. Where a name is put into {illustrator},
// {file} or a similar placeholder, the text writes both particle forms, as 을(를) or 이(가), because
// the inserted name is not known in advance. Button names in brackets, such as [다시 찾기], [취소] and
// [설치], repeat the texts given here for "Find again", "Cancel" and "Install", so a change to one
// needs the other. Brace names stay exactly as in the key.
constexpr TextPair kPairs[] = {
    // Window header and caption buttons
    {"Language", "언어"},
    {"Minimize", "최소화"},
    {"Close", "닫기"},

    // Language menu
    {"Same as Windows ({language})", "Windows와 동일({language})"},

    // Cards and their statuses
    {"Install", "설치"},
    {"Update", "업데이트"},
    {"Open", "열기"},
    {"Open Tovalin", "Tovalin 열기"},
    {"Not installed", "설치되지 않음"},
    {"Installed: Tovalin {version}", "설치됨: Tovalin {version}"},
    {"Tovalin is not installed", "Tovalin이 설치되지 않음"},
    {"Tovalin is not available for this version yet", "이 버전용 Tovalin은 아직 제공되지 않음"},
    {"Tovalin {version} · {new} available", "Tovalin {version} · {new} 사용 가능"},
    {"Tovalin {version} · up to date", "Tovalin {version} · 최신 상태"},
    {"Tovalin is not made for this Illustrator", "이 Illustrator용 Tovalin이 없음"},
    {"Tovalin does not support this version yet", "Tovalin이 아직 이 버전을 지원하지 않음"},
    {"Installing...", "설치하는 중..."},
    {"Updating...", "업데이트하는 중..."},
    {"Starts Illustrator if it is closed and opens the Tovalin panel.", "Illustrator가 닫혀 있으면 시작하고 Tovalin 패널을 엽니다."},
    {"More for {illustrator}", "{illustrator} 추가 작업"},
    {"Reinstall", "다시 설치"},
    {"Remove", "제거"},

    // Card menu
    {"Show in Explorer", "파일 탐색기에서 표시"},

    // Main page
    {"Illustrator", "Illustrator"},
    {"Update all", "모두 업데이트"},
    {"Install in all", "모두 설치"},
    {"Do not start Illustrator until this finishes.", "완료될 때까지 Illustrator를 시작하지 마세요."},
    {"You opened Tovalin Manager from {illustrator}.", "{illustrator}에서 Tovalin Manager를 열었습니다."},
    {"In Illustrator, Tovalin is under Window › Tovalin › Tovalin.", "Illustrator에서 Tovalin은 ‘창 › Tovalin › Tovalin’ 메뉴에 있습니다."},
    {"Try again", "다시 시도"},
    {"Remove Tovalin from this computer", "이 컴퓨터에서 Tovalin 제거"},
    {"Checking...", "확인하는 중..."},
    {"Check for updates", "업데이트 확인"},
    {"Contact support", "지원 문의"},
    {"Manager {version}", "Manager {version}"},

    // Empty list and finding Illustrator
    {"No Adobe Illustrator was found on this computer.", "이 컴퓨터에서 Adobe Illustrator를 찾을 수 없습니다."},
    {"We did not find Illustrator. If you just installed or updated it, start it once, close it, then press Find again.", "Illustrator를 찾지 못했습니다. 방금 설치하거나 업데이트한 경우 한 번 시작했다가 닫은 다음 [다시 찾기]를 누르세요."},
    {"Find again", "다시 찾기"},
    {"Choose folder…", "폴더 선택…"},
    {"That folder has no Adobe Illustrator in it.", "해당 폴더에 Adobe Illustrator가 없습니다."},

    // Set-up and installed pages
    {"Install Tovalin", "Tovalin 설치"},
    {"Install Tovalin {version}", "Tovalin {version} 설치"},
    {"Tovalin is installed", "Tovalin이 설치되었습니다"},
    {"Done", "완료"},

    // Opening the Tovalin panel in Illustrator
    {"Opening the Tovalin panel...", "Tovalin 패널을 여는 중..."},
    {"Starting {illustrator} with Tovalin...", "{illustrator}을(를) 시작하고 Tovalin을 여는 중..."},
    {"Tovalin could not ask Illustrator to open it. Open it from Window › Tovalin in Illustrator.", "Illustrator에 Tovalin을 열도록 요청할 수 없습니다. Illustrator의 ‘창 › Tovalin’에서 여세요."},
    {"Illustrator did not start. Try opening it from the Start menu.", "Illustrator가 시작되지 않았습니다. 시작 메뉴에서 열어 보세요."},

    // Other copies of the plug-in
    {"Another copy of Tovalin is in {folder}. Illustrator would load both.", "{folder}에 Tovalin의 다른 사본이 있습니다. 이대로 두면 Illustrator가 두 사본을 모두 로드합니다."},
    {"Show in folder", "폴더에서 표시"},
    {"To remove it, delete {file} from that folder. Tovalin Manager does not touch it.", "제거하려면 해당 폴더에서 {file}을(를) 삭제하세요. Tovalin Manager는 이 파일을 변경하지 않습니다."},

    // Close prompt
    {"Close {illustrator} to install Tovalin. Save your files first.", "Tovalin을 설치하려면 {illustrator}을(를) 닫으세요. 먼저 파일을 저장하세요."},
    {"Close {illustrator} to update Tovalin. Save your files first.", "Tovalin을 업데이트하려면 {illustrator}을(를) 닫으세요. 먼저 파일을 저장하세요."},
    {"Close {illustrator} to reinstall Tovalin. Save your files first.", "Tovalin을 다시 설치하려면 {illustrator}을(를) 닫으세요. 먼저 파일을 저장하세요."},
    {"Close {illustrator} to remove Tovalin. Save your files first.", "Tovalin을 제거하려면 {illustrator}을(를) 닫으세요. 먼저 파일을 저장하세요."},
    {"Close and continue", "닫고 계속"},
    {"Cancel", "취소"},
    {"Waiting for {illustrator} to close. If Illustrator asks about unsaved files, answer there.", "{illustrator}이(가) 닫히기를 기다리는 중입니다. Illustrator에서 저장하지 않은 파일에 대해 묻는 경우 Illustrator에서 응답하세요."},
    {"Illustrator is still open - finish in Illustrator, or Cancel.", "Illustrator가 아직 열려 있습니다. Illustrator에서 작업을 마치거나 [취소]를 누르세요."},

    // Closing the window while an operation runs
    {"Tovalin is being installed. Please wait.", "Tovalin을 설치하는 중입니다. 잠시 기다려 주세요."},
    {"Tovalin is being updated. Please wait.", "Tovalin을 업데이트하는 중입니다. 잠시 기다려 주세요."},
    {"Tovalin is being removed. Please wait.", "Tovalin을 제거하는 중입니다. 잠시 기다려 주세요."},

    // Install and update results
    {"Reinstalling needs the internet.", "다시 설치하려면 인터넷 연결이 필요합니다."},
    {"No release to reinstall yet.", "아직 다시 설치할 릴리스가 없습니다."},
    {"Reinstalled in {illustrator}.", "{illustrator}에 다시 설치했습니다."},
    {"Updated to {version}.", "{version} 버전으로 업데이트했습니다."},
    {"Tovalin {version} is installed. Open Tovalin to start.", "Tovalin {version} 설치가 완료되었습니다. Tovalin을 열어 시작하세요."},
    {"Quit {illustrator} first - Tovalin is put in while Illustrator is closed.", "먼저 {illustrator}을(를) 종료하세요. Tovalin은 Illustrator가 닫혀 있을 때만 설치할 수 있습니다."},
    {"This release has no Tovalin for this Illustrator.", "이 릴리스에는 이 Illustrator용 Tovalin이 없습니다."},
    {"The download is damaged (its size or checksum does not match). Nothing was installed.", "다운로드한 파일이 손상되었습니다(크기 또는 체크섬이 일치하지 않음). 아무것도 설치되지 않았습니다."},
    {"The download could not be unpacked. Nothing was installed.", "다운로드한 파일의 압축을 풀 수 없습니다. 아무것도 설치되지 않았습니다."},
    {"Nothing was changed.", "변경된 내용이 없습니다."},
    {"Nothing was changed: this needs administrator rights, which Tovalin does not use in a folder on a network share ({folder}).", "변경된 내용이 없습니다. 관리자 권한이 필요하지만 Tovalin은 네트워크 공유의 폴더({folder})에서는 관리자 권한을 사용하지 않습니다."},
    {"Removing...", "제거하는 중..."},
    {"Quit {illustrator} first - Tovalin is taken out while Illustrator is closed.", "먼저 {illustrator}을(를) 종료하세요. Tovalin은 Illustrator가 닫혀 있을 때 제거됩니다."},
    {"Tovalin could not be taken out. Everything was left as it was.", "Tovalin을 제거할 수 없습니다. 모든 것이 그대로입니다."},
    {"Tovalin could not be taken out completely - what was moved is in {folder}.", "Tovalin을 완전히 제거할 수 없습니다. 옮겨진 항목은 {folder}에 있습니다."},
    {"No release to install yet.", "아직 설치할 릴리스가 없습니다."},
    {"Tovalin could not be put in. Everything was put back as it was.", "Tovalin을 설치할 수 없습니다. 모든 항목을 원래 상태로 되돌렸습니다."},
    {"Tovalin could not be put in, and the old copy could not be put back - it is in {folder}.", "Tovalin을 설치할 수 없었으며 이전 사본도 복원하지 못했습니다. 이전 사본은 {folder}에 있습니다."},

    // Download messages
    {"The release names an address Tovalin does not download from.", "릴리스에 Tovalin의 다운로드 출처로 허용되지 않는 주소가 지정되어 있습니다."},
    {"The download did not come (it may have expired). Try again.", "다운로드하지 못했습니다(링크가 만료되었을 수 있음). 다시 시도하세요."},
    {"The download did not come. Check the internet connection and try again.", "다운로드하지 못했습니다. 인터넷 연결을 확인하고 다시 시도하세요."},
    {"The update could not be saved because a file from an earlier update is still in use. Restart the computer and try again.", "이전 업데이트의 파일이 아직 사용 중이어서 업데이트를 저장할 수 없습니다. 컴퓨터를 다시 시작한 후 다시 시도하세요."},

    // Removing from one Illustrator
    {"Remove Tovalin from {illustrator}?", "{illustrator}에서 Tovalin을 제거하시겠습니까?"},
    {"It is moved to the backup folder, not deleted. Install puts it back any time.", "Tovalin은 삭제되지 않고 백업 폴더로 이동됩니다. 언제든지 [설치]로 복원할 수 있습니다."},
    {"{others} loads the same copy, so it goes from there too.", "{others}에서도 같은 사본을 로드하므로 그곳에서도 제거됩니다."},
    {"Tovalin Manager's copy is removed. The copy in {folder} remains.", "Tovalin Manager가 설치한 사본을 제거했습니다. {folder}에 있는 사본은 남아 있습니다."},
    {"Removed. The copy is kept in the backup; Install puts it back.", "제거했습니다. 사본은 백업에 보관되며 [설치]로 복원할 수 있습니다."},

    // Removing Tovalin from this computer
    {"Remove Tovalin from this computer?", "이 컴퓨터에서 Tovalin을 제거하시겠습니까?"},
    {"Tovalin in {list}", "{list}의 Tovalin"},
    {"Everything: Tovalin in every Illustrator, Tovalin Manager and its settings", "모두: 모든 Illustrator의 Tovalin, Tovalin Manager 및 해당 설정"},
    {"Tovalin is removed from this computer.", "이 컴퓨터에서 Tovalin을 제거했습니다."},
    {"Removed from {list}.", "{list}에서 제거했습니다."},
    {"Removed from {list}. Removing Tovalin Manager...", "{list}에서 제거했습니다. Tovalin Manager를 제거하는 중..."},
    {"Tovalin Manager could not be removed: {reason}. Everything else is removed.", "Tovalin Manager를 제거할 수 없습니다: {reason}. 나머지는 모두 제거되었습니다."},
    {"Removed: {list}.", "제거됨: {list}."},
    {"Not removed: {list}.", "제거되지 않음: {list}."},
    {"{name} ({reason})", "{name} ({reason})"},
    {"its line in Apps is still there", "앱 목록에 항목이 아직 남아 있음"},
    {"Show folder", "폴더 표시"},

    // Update check
    {"Updates will be available here soon", "업데이트는 곧 여기에서 제공될 예정입니다"},
    {"The update could not be checked ({why}) and is not offered.", "업데이트를 확인할 수 없어({why}) 업데이트가 제공되지 않습니다."},
    {"No connection to the Tovalin server. Check the internet connection.", "Tovalin 서버에 연결할 수 없습니다. 인터넷 연결을 확인하세요."},
    {"Updates are not available right now. Try again later.", "지금은 업데이트를 사용할 수 없습니다. 나중에 다시 시도하세요."},
    {"An update is ready.", "업데이트를 사용할 수 있습니다."},
    {"Tovalin is up to date.", "Tovalin이 최신 상태입니다."},
    {"The server did not answer. Try again when you are online.", "서버가 응답하지 않았습니다. 온라인 상태일 때 다시 시도하세요."},

    // Tovalin Manager's own update
    {"Tovalin Manager {version} is available.", "Tovalin Manager {version} 버전을 사용할 수 있습니다."},
    {"Could not verify the update.", "업데이트를 검증할 수 없습니다."},
    {"The version you have keeps working.", "현재 버전은 계속 사용할 수 있습니다."},
    {"Error code: {code}", "오류 코드: {code}"},

    // Support dialog
    {"We could not open your mail program. Write to us at this address:", "메일 프로그램을 열 수 없습니다. 다음 주소로 문의해 주세요:"},
    {"Copy", "복사"},
    {"Address copied.", "주소를 복사했습니다."},

    // Lists of names
    {"{list} and {last}", "{list} 및 {last}"},
};

static_assert(std::size(kPairs) == kTextCount, "TextsKo.cpp: not as many texts as TextsEn.h (see the note)");
// FirstKeyOutOfOrder returns the 0-based position of the first key that does not match the
// expected one, or kTextCount when all match. Example: deleting the "Update" pair moves "Open" to
// position 5, where "Update" belongs, so the result is 5 and the count assertion above also fails.
// The reported position points at the first wrong key, not at every later one that shifted with
// it.
static_assert(FirstKeyOutOfOrder(kPairs) == kTextCount,
              "TextsKo.cpp: a text is missing, added or out of order at the position (from 0) in the note");

}  // namespace

// The constinit requirement means TranslationsOf(kPairs) is evaluated at compile time, and the
// build fails if it cannot be. kTextsKo is therefore already set before any dynamic
// initialization, whatever order other files are initialized in. The Hangul texts are narrow
// string literals, so their stored bytes depend on the execution character set the compiler is
// told to use.
constinit const Translations kTextsKo = TranslationsOf(kPairs);

}  // namespace corvane::catalogue
