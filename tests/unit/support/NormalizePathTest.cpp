#include <gtest/gtest.h>

#include <string>

#include "support/ManagerLocation.h"
#include "support/NormalizePath.h"

namespace corvane {
namespace {

TEST(NormalizePath, Table) {
  const struct {
    const wchar_t* path;
    const wchar_t* normal;
  } cases[] = {
      {L"C:/Program Files/Adobe/", L"c:\\program files\\adobe"},
      {L"C:\\Users\\Ana\\AppData\\Local\\Programs\\Tovalin\\\\", L"c:\\users\\ana\\appdata\\local\\programs\\tovalin"},
      {L"C:\\", L"c:\\"},
      {L"C:/", L"c:\\"},
      {L"C:\\\\", L"c:\\"},
      {L"\\\\", L"\\\\"},
      {L"\\\\\\\\", L"\\\\\\"},
      {L"", L""},
      // Only ASCII letters change case: the form does not depend on a locale.
      {L"D:\\ÉMILE\\Ärger", L"d:\\Émile\\Ärger"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NormalizePath(c.path), c.normal);
  }
  EXPECT_TRUE(SamePath(L"C:\\Tools\\A.exe", L"c:/tools/a.EXE"));
  EXPECT_FALSE(SamePath(L"C:\\Tools\\A.exe", L"C:\\Tools\\A.exe."));
}

TEST(ManagerLocation, WhenTheRunningPathIsRecorded) {
  const std::wstring installed = L"C:\\Users\\ana\\AppData\\Local\\Programs\\Tovalin\\TovalinManager.exe";
  const struct {
    const char* name;
    std::wstring installed;
    bool installedExists;
    std::wstring running;
    bool isInstalledCopy;
    bool record;
  } cases[] = {
      {"running the installed copy", installed, true, installed, true, true},
      {"same place, other case and slashes", installed, true,
       L"c:/users/ANA/appdata/local/programs/tovalin/tovalinmanager.exe", true, true},
      {"started from elsewhere with an installed Manager", installed, true,
       L"C:\\Users\\ana\\Downloads\\TovalinManager.exe", false, false},
      {"started from elsewhere, nothing installed", installed, false,
       L"C:\\Users\\ana\\Downloads\\TovalinManager.exe", false, true},
      {"installed location unknown", L"", false, L"C:\\Users\\ana\\Downloads\\TovalinManager.exe", false, true},
      {"running path unreadable", installed, false, L"", false, false},
      {"both unknown", L"", false, L"", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsInstalledCopy(c.installed, c.running), c.isInstalledCopy) << c.name;
    EXPECT_EQ(ShouldRecordRunningPath(c.installed, c.installedExists, c.running), c.record) << c.name;
  }
}

}  // namespace
}  // namespace corvane
