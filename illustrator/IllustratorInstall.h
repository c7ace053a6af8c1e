// One found Adobe Illustrator installation and the values derived from it. Records
// and pure functions: any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

struct IllustratorInstall {
  std::string productName;  // ProductName of the program file's version resource, UTF-8
  std::string version;      // file version, three decimal numbers such as 29.2.1
  bool beta = false;        // productName contains "(Beta)"
  std::wstring folder;      // the installation folder as found (not normalised)
  std::wstring exePath;     // IllustratorProgramPath(folder)
};

// Where an installation folder keeps its program file.
inline constexpr wchar_t kIllustratorProgramInFolder[] = L"Support Files\\Contents\\Windows\\Illustrator.exe";

// folder + "\Support Files\Contents\Windows\Illustrator.exe".
[[nodiscard]] std::wstring IllustratorProgramPath(std::wstring_view folder);

// The identity of an installation everywhere: its normalised program path, UTF-8.
[[nodiscard]] std::string InstallKey(const IllustratorInstall& install);

// The name shown to the user, such as "Illustrator 2025" or "Illustrator 2026 Beta".
[[nodiscard]] std::string DisplayName(const IllustratorInstall& install);

// The last component of the folder, UTF-8, which names the installation's backup
// folder. Never holds a separator or ":" and is empty only for an empty folder.
[[nodiscard]] std::string FolderName(const IllustratorInstall& install);

// The leading whole number of a version text ("29.2.1" gives 29); 0 when nothing
// reads as a number.
[[nodiscard]] int MajorVersion(std::string_view version);
[[nodiscard]] int MajorVersion(const IllustratorInstall& install);

}  // namespace corvane
