// The program as a black box: it starts, shows its window, hands a second start's
// request to the first and ends cleanly when closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/win/common/ManagerProcess.h"

namespace {

using corvane::testing::ManagerProcess;

HWND WaitForWindow(DWORD processId, DWORD milliseconds) {
  return corvane::testing::WaitForManagerWindow(processId, milliseconds);
}

int CountManagerWindows() {
  int count = 0;
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, L"TovalinManagerWindow", nullptr)) != nullptr) ++count;
  return count;
}

TEST(ManagerProcess, StartsShowsItsWindowAndExitsWithZeroWhenClosed) {
  ManagerProcess manager(L"");
  ASSERT_TRUE(manager.Started());
  HWND window = WaitForWindow(manager.Id(), 30000);
  ASSERT_NE(window, nullptr) << "no visible Manager window";
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(manager.WaitForExit(30000), 0);
}

TEST(ManagerProcess, SecondStartHandsItsOpeningToTheFirstAndExitsWithZero) {
  ManagerProcess first(L"");
  ASSERT_TRUE(first.Started());
  HWND window = WaitForWindow(first.Id(), 30000);
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_MINIMIZE);
  ManagerProcess second(L"--update --illustrator \"Illustrator 2025\"");
  ASSERT_TRUE(second.Started());
  EXPECT_EQ(second.WaitForExit(30000), 0);
  EXPECT_EQ(CountManagerWindows(), 1);
  EXPECT_EQ(first.WaitForExit(0), -1);  // still running
  EXPECT_FALSE(IsIconic(window)) << "the update opening shows the running window again";
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(first.WaitForExit(30000), 0);
}

TEST(ManagerProcess, BackgroundRunExitsWithZeroWithoutAWindow) {
  ManagerProcess cleanUp(L"--background");
  ASSERT_TRUE(cleanUp.Started());
  EXPECT_EQ(cleanUp.WaitForExit(30000), 0);
  EXPECT_EQ(CountManagerWindows(), 0);
}

TEST(ManagerProcess, HiddenCheckUpdateStartShowsNoWindow) {
  ManagerProcess hidden(L"--check-update");
  ASSERT_TRUE(hidden.Started());
  // The start has nothing to check yet and closes itself. Until it has ended, its window
  // is looked for every few milliseconds: it must exist (the start really ran) and must
  // never have been visible.
  bool windowSeen = false;
  bool windowShown = false;
  long exitCode = -1;
  for (int polls = 0; polls < 3000 && (exitCode = hidden.WaitForExit(10)) == -1; ++polls) {
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, L"TovalinManagerWindow", nullptr)) != nullptr) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner != hidden.Id()) continue;
      windowSeen = true;
      windowShown = windowShown || IsWindowVisible(window) != FALSE;
    }
  }
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(windowSeen) << "the hidden start never made its window";
  EXPECT_FALSE(windowShown) << "the hidden start showed its window";
}

}  // namespace

namespace {

constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

void SetAppsUseLightTheme(DWORD value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", REG_DWORD, &value, sizeof(value));
}

// The window's pixels as they are on the screen, top-down 32-bit BGRA.
struct Capture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)] & 0xFFFFFF; }
};

Capture CaptureWindow(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  Capture capture;
  capture.width = rect.right - rect.left;
  capture.height = rect.bottom - rect.top;
  capture.pixels.resize(static_cast<std::size_t>(capture.width * capture.height));
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), capture.width, -capture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, capture.width, capture.height, screen, rect.left, rect.top, SRCCOPY);
  GdiFlush();
  std::memcpy(capture.pixels.data(), bits, capture.pixels.size() * 4);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return capture;
}

// Keeps the capture as a BMP file among the test run's artefacts.
void SaveBitmap(const Capture& capture, const std::wstring& name) {
  CreateDirectoryW(CORVANE_ARTIFACT_DIR, nullptr);
  const std::wstring path = std::wstring(CORVANE_ARTIFACT_DIR) + L"\\" + name;
  std::FILE* file = _wfopen(path.c_str(), L"wb");
  if (file == nullptr) return;
  const DWORD imageBytes = static_cast<DWORD>(capture.pixels.size() * 4);
  constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  BITMAPFILEHEADER header{0x4D42, kHeaders + imageBytes, 0, 0, kHeaders};
  BITMAPINFOHEADER info{sizeof(BITMAPINFOHEADER), capture.width, -capture.height, 1, 32, BI_RGB, imageBytes, 0, 0, 0, 0};
  std::fwrite(&header, sizeof(header), 1, file);
  std::fwrite(&info, sizeof(info), 1, file);
  std::fwrite(capture.pixels.data(), 4, capture.pixels.size(), file);
  std::fclose(file);
}

// Waits until the window shows `ground` at a point of the page's background.
bool WaitForGround(HWND window, std::uint32_t ground, Capture& capture) {
  for (int tries = 0; tries < 100; ++tries) {
    capture = CaptureWindow(window);
    if (capture.width > 300 && capture.height > 70 && capture.At(300, 62) == ground) return true;
    Sleep(50);
  }
  return false;
}

// The report file of a command-line operation, read whole; empty when missing.
std::string ReadReport(const std::wstring& path) {
  std::string text;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0) text.append(buffer, read);
  CloseHandle(file);
  return text;
}

std::wstring ReportPath(const wchar_t* name) {
  CreateDirectoryW(CORVANE_ARTIFACT_DIR, nullptr);
  std::wstring path = std::wstring(CORVANE_ARTIFACT_DIR) + L"\\" + name;
  for (wchar_t& c : path) c = c == L'/' ? L'\\' : c;
  DeleteFileW(path.c_str());
  return path;
}

// Operations that never reach the model: a wrong command line, and any operation while
// another Manager runs. Both exit with their own code, write why into the report and
// show no window of their own.
TEST(ManagerProcess, OperationsRefusedBeforeTheModelSayWhyInTheirReport) {
  const std::wstring usageReport = ReportPath(L"usage-report.json");
  ManagerProcess wrong(L"--install --quiet --report \"" + usageReport + L"\"");
  ASSERT_TRUE(wrong.Started());
  EXPECT_EQ(wrong.WaitForExit(30000), 2);
  EXPECT_NE(ReadReport(usageReport).find("\"result\":\"usage\""), std::string::npos) << ReadReport(usageReport);

  ManagerProcess first(L"");
  ASSERT_TRUE(first.Started());
  HWND window = WaitForWindow(first.Id(), 30000);
  ASSERT_NE(window, nullptr);
  const std::wstring busyReport = ReportPath(L"busy-report.json");
  ManagerProcess quiet(L"--status --quiet --report \"" + busyReport + L"\"");
  ASSERT_TRUE(quiet.Started());
  EXPECT_EQ(quiet.WaitForExit(30000), 7);
  EXPECT_NE(ReadReport(busyReport).find("\"result\":\"another-manager\""), std::string::npos);
  EXPECT_EQ(CountManagerWindows(), 1);
  EXPECT_EQ(first.WaitForExit(0), -1) << "the running Manager goes on";
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(first.WaitForExit(30000), 0);
}

TEST(ManagerProcess, WindowShowsItsHeaderInTheLightAndTheDarkPalette) {
  const struct {
    DWORD appsUseLightTheme;
    std::uint32_t ground;  // 0xRRGGBB
    const wchar_t* artefact;
  } themes[] = {{1, 0xF3F4F8, L"manager-light.bmp"}, {0, 0x1C1E26, L"manager-dark.bmp"}};
  for (const auto& theme : themes) {
    SetAppsUseLightTheme(theme.appsUseLightTheme);
    ManagerProcess manager(L"");
    ASSERT_TRUE(manager.Started());
    HWND window = WaitForWindow(manager.Id(), 30000);
    ASSERT_NE(window, nullptr);
    Capture capture;
    EXPECT_TRUE(WaitForGround(window, theme.ground, capture)) << std::hex << theme.ground;
    SaveBitmap(capture, theme.artefact);
    // The header strip is painted too: its background is the ground, and the close
    // button's glyph puts pixels of another colour near its centre.
    EXPECT_EQ(capture.At(200, 20), theme.ground);
    bool glyphDrawn = false;
    for (int y = 12; y < 28 && !glyphDrawn; ++y) {
      for (int x = 348; x < 366; ++x) glyphDrawn = glyphDrawn || capture.At(x, y) != theme.ground;
    }
    EXPECT_TRUE(glyphDrawn);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(manager.WaitForExit(30000), 0);
  }
  SetAppsUseLightTheme(1);
}

}  // namespace
