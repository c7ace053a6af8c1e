// The open request as the plug-in inside a running Illustrator sees it: the file in
// the data folder and its own named event set.
#include <gtest/gtest.h>
#include <windows.h>

#include "controller/OpenRequestWin.h"
#include "installer/WholeFilesWin.h"
#include "support/TextConversionWin.h"
#include "tests/win/common/ScratchFolder.h"

namespace corvane {
namespace {

using testing::ScratchFolder;

const std::wstring kIllustrator = L"C:\\Program Files\\Adobe\\Adobe Illustrator 2025\\Support Files\\Contents\\Windows\\Illustrator.exe";

TEST(OpenRequestWinTest, TheFileIsWrittenAndThePluginsEventIsSet) {
  ScratchFolder data;
  // The plug-in's side: it creates the event for its own process.
  const std::uint32_t processId = GetCurrentProcessId();
  const std::wstring name = L"tovalin.manager.open-request." + std::to_wstring(processId);
  HANDLE event = CreateEventW(nullptr, FALSE, FALSE, name.c_str());
  ASSERT_NE(event, nullptr);
  ASSERT_TRUE(WriteOpenRequest(WideToUtf8(data.Path()), kIllustrator, processId));
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  CloseHandle(event);

  std::string text;
  ASSERT_TRUE(ReadWholeFile(data / L"open-request.txt", text));
  const std::string app = "app=" + WideToUtf8(kIllustrator) + "\n";
  ASSERT_EQ(text.substr(0, app.size()), app);
  const std::string time = text.substr(app.size());
  ASSERT_EQ(time.rfind("time=", 0), 0u);
  ASSERT_EQ(time.back(), '\n');
  EXPECT_EQ(text.find('\r'), std::string::npos);
  const long long seconds = std::stoll(time.substr(5));
  EXPECT_GT(seconds, 1700000000);
}

TEST(OpenRequestWinTest, NoEventIsNoFailureAndNoDataFolderIs) {
  ScratchFolder data;
  EXPECT_TRUE(WriteOpenRequest(WideToUtf8(data.Path()), kIllustrator, 4242));
  EXPECT_FALSE(WriteOpenRequest("", kIllustrator, 0));
  EXPECT_FALSE(WriteOpenRequest(WideToUtf8(data / L"missing"), kIllustrator, 0));
}

}  // namespace
}  // namespace corvane
