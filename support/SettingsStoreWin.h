// The Manager's settings: values of one per-user registry key, read where they are
// needed and written when they change. Nothing is held in memory and no failure is
// reported: a value that cannot be read counts as absent, a write that fails is
// dropped. Every read restricts the registry type, so a value of another type is
// absent too. No lock: each write replaces a whole value in one registry call.
// "Path" and "Language" are used on the UI thread; the functions themselves are safe
// on any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Under HKEY_CURRENT_USER. Created on the first write; a missing key reads like a key
// without values.
inline constexpr wchar_t kSettingsKey[] = L"Software\\Tovalin\\Manager";
inline constexpr wchar_t kPathValue[] = L"Path";                                   // REG_SZ
inline constexpr wchar_t kLanguageValue[] = L"Language";                           // REG_SZ
inline constexpr wchar_t kIllustratorFoldersValue[] = L"IllustratorFolders";       // REG_MULTI_SZ
inline constexpr wchar_t kExpectedIllustratorsValue[] = L"ExpectedIllustrators";   // REG_MULTI_SZ

// "Language" as UTF-8: read into 128 bytes (63 characters and the NUL), REG_SZ only.
// Any failure, including a longer value, gives "". The caller decides whether the
// text is a language code.
[[nodiscard]] std::string ReadLanguage();

// Writes a non-empty code as "Language" (REG_SZ); an empty code deletes the value.
// Skipped when the key cannot be opened or created.
void WriteLanguage(std::string_view code);

// A REG_MULTI_SZ value as its list of strings, in stored order. A missing value, one
// of another type or of 3 bytes or less, or a failed read gives an empty list. The
// list ends at the first empty string, as the registry format does.
[[nodiscard]] std::vector<std::wstring> ReadMultiString(const wchar_t* valueName);

// Stores the list as REG_MULTI_SZ: each string followed by a NUL, one more NUL at the
// end; an empty list is one NUL. Empty strings are left out (and a string is cut at a
// NUL it holds), because the format cannot hold them: an empty string in the middle
// would end the list there and lose every string after it.
void WriteMultiString(const wchar_t* valueName, const std::vector<std::wstring>& list);

// Writes "Path" (REG_SZ); skipped when the key cannot be opened or created.
void WritePath(std::wstring_view path);

// Where the Manager's set-up puts it: the local application-data folder +
// "\Programs\Tovalin\TovalinManager.exe"; empty when that folder is unknown.
[[nodiscard]] std::wstring InstalledManagerPath();

// The full path of the running executable; empty when it cannot be read whole.
[[nodiscard]] std::wstring RunningExecutablePath();

// True when the running executable is the installed Manager (paths compared in
// their normalised forms).
[[nodiscard]] bool RunningIsInstalledCopy();

// Run once at every normal start: "Path" becomes the running executable's path when
// it is the installed copy, when there is no installed location, or when nothing
// exists there; otherwise it stays, so that a copy started from elsewhere never takes
// the place of an installed Manager.
void RecordLocation();

}  // namespace corvane
