#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "illustrator/ProcessSnapshot.h"

namespace corvane {
namespace {

constexpr wchar_t k2024[] = L"C:\\Program Files\\Adobe\\Adobe Illustrator 2024\\Support Files\\Contents\\Windows\\Illustrator.exe";
constexpr wchar_t k2025[] = L"C:\\Program Files\\Adobe\\Adobe Illustrator 2025\\Support Files\\Contents\\Windows\\Illustrator.exe";

TEST(ProcessSnapshot, EachInstallationSeesOnlyItsOwnProcess) {
  std::map<std::uint32_t, int> opened;
  const std::map<std::uint32_t, std::wstring> images = {
      {10, k2024}, {11, k2025}, {12, L""} /* another user's: cannot be asked */, {13, k2025}, {20, L"C:\\x.exe"}};
  ProcessSnapshot snapshot({{4, L"explorer.exe"}, {10, L"Illustrator.exe"}, {12, L"Illustrator.exe"},
                            {11, L"ILLUSTRATOR.EXE"}, {13, L"Illustrator.exe"}, {20, L"Photo.exe"}},
                           [&](std::uint32_t id) {
                             ++opened[id];
                             return images.at(id);
                           });

  EXPECT_EQ(snapshot.ProcessIdOf(k2024), 10u);
  // Other case and "/" still match; the first match in list order wins.
  EXPECT_EQ(snapshot.ProcessIdOf(L"c:/program files/adobe/ADOBE ILLUSTRATOR 2025/support files/contents/windows/"
                                 L"illustrator.exe"),
            11u);
  EXPECT_EQ(snapshot.ProcessIdOf(L"C:\\Program Files\\Adobe\\Adobe Illustrator 2023\\Support Files\\Contents\\Windows\\"
                                 L"Illustrator.exe"),
            0u);
  EXPECT_EQ(snapshot.ProcessIdOf(k2025), 11u);
  EXPECT_EQ(snapshot.ProcessIdOf(L""), 0u);

  // Only processes of the same file name were opened, each at most once for all the
  // questions together.
  EXPECT_EQ(opened, (std::map<std::uint32_t, int>{{10, 1}, {11, 1}, {12, 1}, {13, 1}}));
}

TEST(ProcessSnapshot, WithoutProcessesNothingRuns) {
  ProcessSnapshot empty;
  EXPECT_EQ(empty.ProcessIdOf(k2025), 0u);
  ProcessSnapshot withoutReader({{11, L"Illustrator.exe"}}, nullptr);
  EXPECT_EQ(withoutReader.ProcessIdOf(k2025), 0u);
}

}  // namespace
}  // namespace corvane
