/*
 * Derives the values shown and keyed for an IllustratorInstall: the program path, the normalised
 * key, the shown name, the folder name and the major version. DisplayName removes the maker prefix
 * and turns a "(Beta)" product name into a trailing " Beta". For majors 29 to 31 it adds the
 * release year when the name lacks it.
 */
#include "illustrator/IllustratorInstall.h"

#include "illustrator/PathText.h"
#include "support/NormalizePath.h"

namespace corvane {
namespace {

constexpr std::string_view kMakerPrefix = "Adobe ";
constexpr std::string_view kBetaMark = "(Beta)";
constexpr int kLargestMajor = 99999;  // more digits do not read as a version number

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The year of the release line for the majors whose Betas carry no year in their name.
int BetaYear(int major) { return major >= 29 && major <= 31 ? major + 1996 : 0; }

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::wstring IllustratorProgramPath(std::wstring_view folder) { return JoinPath(folder, kIllustratorProgramInFolder); }

std::string InstallKey(const IllustratorInstall& install) { return PathToUtf8(NormalizePath(install.exePath)); }

std::string DisplayName(const IllustratorInstall& install) {
  // For example, "Adobe Illustrator (Beta)" at version 30.1.0 loses its prefix to give
  // "Illustrator (Beta)". The text before the mark is trimmed to "Illustrator", BetaYear(30) adds
  // 2026, and the result is "Illustrator 2026 Beta".
  std::string_view name = install.productName;
  if (name.substr(0, kMakerPrefix.size()) == kMakerPrefix) name.remove_prefix(kMakerPrefix.size());
  const std::size_t mark = name.find(kBetaMark);
  if (mark == std::string_view::npos) return std::string(name);
  std::string display(WithoutTrailingBlanks(name.substr(0, mark)));
  const int year = BetaYear(MajorVersion(install));
  // The year is added only when the name does not already contain it, so "Illustrator 2026 (Beta)"
  // does not gain a second 2026.
  if (year != 0 && display.find(std::to_string(year)) == std::string::npos) {
    display += ' ';
    display += std::to_string(year);
  }
  display += " Beta";
  return display;
}

std::string FolderName(const IllustratorInstall& install) {
  std::wstring_view folder = install.folder;
  while (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.remove_suffix(1);
  // Trailing separators were removed first, so "C:\Adobe\Illustrator 2025\" gives "Illustrator
  // 2025", and "D:\" gives "D:" before the colon is erased.
  const std::size_t last = folder.find_last_of(L"\\/");
  std::wstring name(last == std::wstring_view::npos ? folder : folder.substr(last + 1));
  // A drive root ("D:\") has no last component: its drive letter names it.
  std::erase(name, L':');
  return PathToUtf8(name);
}

int MajorVersion(std::string_view version) {
  int major = 0;
  bool any = false;
  for (const char c : version) {
    if (!IsDigit(c)) break;
    major = major * 10 + (c - '0');
    any = true;
    // The limit also keeps the multiplication from overflowing: "123456" passes 99999 at its sixth
    // digit and gives 0.
    if (major > kLargestMajor) return 0;
  }
  return any ? major : 0;
}

int MajorVersion(const IllustratorInstall& install) { return MajorVersion(install.version); }

}  // namespace corvane
