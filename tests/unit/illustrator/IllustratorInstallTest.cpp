#include <gtest/gtest.h>

#include <string>

#include "illustrator/IllustratorInstall.h"

namespace corvane {
namespace {

IllustratorInstall Install(const std::string& productName, const std::string& version, std::wstring folder = L"") {
  IllustratorInstall install;
  install.productName = productName;
  install.version = version;
  install.beta = productName.find("(Beta)") != std::string::npos;
  install.folder = folder;
  install.exePath = IllustratorProgramPath(folder);
  return install;
}

TEST(DisplayName, Table) {
  const struct {
    const char* productName;
    const char* version;
    const char* display;
  } cases[] = {
      {"Adobe Illustrator 2025", "29.2.1", "Illustrator 2025"},
      {"Adobe Illustrator (Beta)", "30.1.0", "Illustrator 2026 Beta"},
      {"Adobe Illustrator (Beta)", "29.0.0", "Illustrator 2025 Beta"},
      {"Adobe Illustrator (Beta)", "31.4.0", "Illustrator 2027 Beta"},
      // The year is already in the name.
      {"Adobe Illustrator 2026 (Beta)", "30.0.0", "Illustrator 2026 Beta"},
      // No year is known for other majors.
      {"Adobe Illustrator (Beta)", "32.0.0", "Illustrator Beta"},
      {"Adobe Illustrator (Beta)", "28.0.0", "Illustrator Beta"},
      {"Adobe Illustrator (Beta)", "", "Illustrator Beta"},
      // Blanks before the mark go, text after it is dropped.
      {"Adobe Illustrator   (Beta) x64", "30.1.0", "Illustrator 2026 Beta"},
      // "Adobe " is removed only as a whole word at the start, "(Beta)" only in this case.
      {"Illustrator 2024", "28.7.1", "Illustrator 2024"},
      {"AdobeIllustrator 2024", "28.7.1", "AdobeIllustrator 2024"},
      {"Adobe Illustrator (beta)", "30.1.0", "Illustrator (beta)"},
      {"", "29.0.0", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayName(Install(c.productName, c.version)), c.display) << c.productName << " " << c.version;
  }
}

TEST(MajorVersion, Table) {
  const struct {
    const char* version;
    int major;
  } cases[] = {
      {"29.2.1", 29}, {"30", 30},  {"28.", 28},   {"27.9.0-beta.1", 27}, {"31,0,0", 31},
      {"0.9.1", 0},   {"", 0},     {"abc", 0},    {".5", 0},             {"123456789012.1", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MajorVersion(c.version), c.major) << c.version;
  }
}

TEST(FolderName, Table) {
  const struct {
    const wchar_t* folder;
    const char* name;
  } cases[] = {
      {L"C:\\Program Files\\Adobe\\Adobe Illustrator 2025", "Adobe Illustrator 2025"},
      {L"C:\\Apps\\AI\\", "AI"},
      // Spelled with "/" in the settings: still only the last component.
      {L"C:/Apps/AI", "AI"},
      {L"\\\\server\\share\\AI 2025", "AI 2025"},
      // A drive root names its backup folder by its letter, never by "" (the backup root).
      {L"D:\\", "D"},
      {L"Illustrator", "Illustrator"},
      {L"E:\\Programme\\Illustrator \u00dc", "Illustrator \xc3\x9c"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FolderName(Install("Adobe Illustrator 2025", "29.2.1", c.folder)), c.name);
  }
}

TEST(InstallKey, IsTheNormalisedProgramPath) {
  EXPECT_EQ(InstallKey(Install("Adobe Illustrator 2025", "29.2.1", L"C:/Program Files/Adobe/Adobe Illustrator 2025/")),
            "c:\\program files\\adobe\\adobe illustrator 2025\\support files\\contents\\windows\\illustrator.exe");
  // Only A-Z change case; other letters keep theirs, in UTF-8.
  EXPECT_EQ(InstallKey(Install("Adobe Illustrator 2025", "29.2.1", L"D:\\\u00c4pps")),
            "d:\\\xc3\x84pps\\support files\\contents\\windows\\illustrator.exe");
  // A drive root gets no doubled separator, so the key matches the running program's path.
  EXPECT_EQ(IllustratorProgramPath(L"D:\\"), L"D:\\Support Files\\Contents\\Windows\\Illustrator.exe");
}

}  // namespace
}  // namespace corvane
