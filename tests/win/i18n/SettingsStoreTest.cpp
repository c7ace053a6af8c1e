// The settings store and the stored language against the real registry functions,
// with HKEY_CURRENT_USER redirected to a scratch key.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "i18n/CurrentLanguage.h"
#include "i18n/LanguageChoiceWin.h"
#include "i18n/PreferredLanguagesWin.h"
#include "support/SettingsStoreWin.h"
#include "tests/win/common/RedirectedCurrentUser.h"

namespace corvane {
namespace {

using Raw = std::string;  // the bytes of a registry value

// Reinterprets the wide characters as their raw bytes with no terminator added; wchar_t is two
// bytes on Windows, so L"fr" gives four bytes.
Raw Utf16Bytes(const std::wstring& text) {
  return Raw(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

// The bytes of the strings, each followed by a NUL.
Raw Terminated(const std::vector<std::wstring>& strings) {
  std::wstring text;
  // Every string gets its own NUL, so a list ending in L"" ends in two NULs, the double terminator
  // of a REG_MULTI_SZ, and Terminated({L"fr"}) gives six bytes.
  for (const std::wstring& s : strings) text += s + L'\0';
  return Utf16Bytes(text);
}

// Each test gets its own redirected HKEY_CURRENT_USER through redirect_, and the fatal check in
// SetUp stops the test before its body when the redirection failed, so no write reaches the user's
// real key.
class SettingsStore : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(redirect_.Active()); }
  // Puts back the current language that ChooseStartLanguage changes in the start-language test, so
  // the tests after it begin from "en".
  void TearDown() override { SetCurrentLanguage("en"); }

  // Stores a value exactly as given, bypassing the store's own rules.
  static void PutRaw(const wchar_t* name, DWORD type, const Raw& bytes) {
    HKEY key = nullptr;
    // Creates kSettingsKey when absent, so a raw write works on a fresh scratch key; a failed
    // ASSERT here returns only from this helper, not from the test.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

  // The stored type and bytes; false when the value is absent.
  static bool GetRaw(const wchar_t* name, DWORD& type, Raw& bytes) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
    DWORD size = 0;
    // The first query passes no buffer and only learns the type and the size in bytes; the second
    // reads into a buffer of that size. An existing empty value leaves found true with empty
    // bytes.
    bool found = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
    bytes.assign(size, '\0');
    if (found && size > 0) {
      found = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size) ==
              ERROR_SUCCESS;
    }
    RegCloseKey(key);
    return found;
  }

  static void Remove(const wchar_t* name) {
    HKEY key = nullptr;
    // With no key there is no value to delete, and the result of RegDeleteValueW is ignored, so
    // removing an absent value is not an error.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueW(key, name);
    RegCloseKey(key);
  }

 private:
  testing::RedirectedCurrentUser redirect_;
};

// ReadLanguage returns any REG_SZ text shorter than 64 characters as it is, while StoredLanguage
// also requires an exact code: "FR" and "de-DE" are read but not stored languages, and a value
// stored without its NUL still reads as "fr".
TEST_F(SettingsStore, LanguageReadsOnlyShortStringsAndStoredLanguageOnlyExactCodes) {
  const std::wstring sixtyThree(63, L'a');
  const std::wstring sixtyFour(64, L'a');
  const struct {
    const char* name;
    bool present;
    DWORD type;
    Raw bytes;
    std::string read;
    std::string stored;
  } cases[] = {
      {"absent", false, REG_SZ, {}, "", ""},
      {"fr", true, REG_SZ, Terminated({L"fr"}), "fr", "fr"},
      {"zh-hant", true, REG_SZ, Terminated({L"zh-hant"}), "zh-hant", "zh-hant"},
      {"upper case FR", true, REG_SZ, Terminated({L"FR"}), "FR", ""},
      {"a region tag", true, REG_SZ, Terminated({L"de-DE"}), "de-DE", ""},
      {"stored without its NUL", true, REG_SZ, Utf16Bytes(L"fr"), "fr", "fr"},
      {"63 characters fit", true, REG_SZ, Terminated({sixtyThree}), std::string(63, 'a'), ""},
      {"64 characters are too long", true, REG_SZ, Terminated({sixtyFour}), "", ""},
      {"wrong type", true, REG_EXPAND_SZ, Terminated({L"fr"}), "", ""},
      {"a number", true, REG_DWORD, Raw("\x01\x00\x00\x00", 4), "", ""},
  };
  // The value is removed before every case, so what an earlier case stored cannot leak into the
  // next one.
  for (const auto& c : cases) {
    Remove(kLanguageValue);
    if (c.present) PutRaw(kLanguageValue, c.type, c.bytes);
    EXPECT_EQ(ReadLanguage(), c.read) << c.name;
    EXPECT_EQ(StoredLanguage(), c.stored) << c.name;
  }
}

// The stored value is REG_SZ with its terminating NUL, six bytes for "ko", and writing an empty
// code deletes the value instead of storing an empty string.
TEST_F(SettingsStore, WriteLanguageStoresTheCodeWithItsNulAndEmptyDeletes) {
  WriteLanguage("ko");
  DWORD type = 0;
  Raw bytes;
  ASSERT_TRUE(GetRaw(kLanguageValue, type, bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(bytes, Terminated({L"ko"}));
  EXPECT_EQ(StoredLanguage(), "ko");

  WriteLanguage("");
  EXPECT_FALSE(GetRaw(kLanguageValue, type, bytes));
  EXPECT_EQ(StoredLanguage(), "");
}

TEST_F(SettingsStore, StartLanguageIsTheStoredCodeElseTheWindowsLanguage) {
  const std::string windows = WindowsLanguage();
  const struct {
    const char* stored;  // nullptr: no value
    std::string current;
  } cases[] = {
      {"fr", "fr"},
      {"FR", windows},
      {"de-DE", windows},
      {nullptr, windows},
  };
  // The current language is set to "ja" before each choice, so a case where ChooseStartLanguage
  // left it unchanged would fail; "FR" and "de-DE" are refused, so WindowsLanguage is taken.
  for (const auto& c : cases) {
    Remove(kLanguageValue);
    if (c.stored != nullptr) WriteLanguage(c.stored);
    SetCurrentLanguage("ja");
    ChooseStartLanguage();
    EXPECT_EQ(CurrentLanguage(), c.current) << (c.stored ? c.stored : "(none)");
  }
  // An unusable value is left as it was.
  DWORD type = 0;
  Raw bytes;
  WriteLanguage("FR");
  ChooseStartLanguage();
  ASSERT_TRUE(GetRaw(kLanguageValue, type, bytes));
  // After falling back, the bytes are still exactly the "FR" written above, so the choice neither
  // rewrites nor deletes the stored value.
  EXPECT_EQ(bytes, Terminated({L"FR"}));
}

// ReadMultiString keeps the strings up to the first empty one; an odd byte count, only terminators
// or a type other than REG_MULTI_SZ give an empty list, and text with no terminator at all still
// yields its single string.
TEST_F(SettingsStore, ReadMultiStringTable) {
  const struct {
    const char* name;
    bool present;
    DWORD type;
    Raw bytes;
    std::vector<std::wstring> list;
  } cases[] = {
      {"absent", false, REG_MULTI_SZ, {}, {}},
      {"two strings", true, REG_MULTI_SZ, Terminated({L"C:\\A", L"D:\\\x00C9t\xE9", L""}),
       {L"C:\\A", L"D:\\\x00C9t\xE9"}},
      {"3 bytes", true, REG_MULTI_SZ, Raw("a\0b", 3), {}},
      {"only terminators", true, REG_MULTI_SZ, Raw(4, '\0'), {}},
      {"one NUL", true, REG_MULTI_SZ, Raw(2, '\0'), {}},
      {"empty string in the middle cuts the list", true, REG_MULTI_SZ,
       Terminated({L"a", L"", L"b", L""}), {L"a"}},
      {"no terminators at all", true, REG_MULTI_SZ, Utf16Bytes(L"ab"), {L"ab"}},
      {"wrong type", true, REG_SZ, Terminated({L"ab"}), {}},
  };
  for (const auto& c : cases) {
    Remove(kIllustratorFoldersValue);
    if (c.present) PutRaw(kIllustratorFoldersValue, c.type, c.bytes);
    EXPECT_EQ(ReadMultiString(kIllustratorFoldersValue), c.list) << c.name;
  }
}

// Each list is written as REG_MULTI_SZ with every kept string NUL-ended plus a final NUL, an empty
// list being two zero bytes, and readBack checks the round trip through ReadMultiString.
TEST_F(SettingsStore, WriteMultiStringTable) {
  const struct {
    const char* name;
    std::vector<std::wstring> list;
    Raw stored;
    std::vector<std::wstring> readBack;
  } cases[] = {
      {"empty list is one NUL", {}, Raw(2, '\0'), {}},
      {"two strings", {L"Illustrator 2025", L"Illustrator 2026 Beta"},
       Terminated({L"Illustrator 2025", L"Illustrator 2026 Beta", L""}),
       {L"Illustrator 2025", L"Illustrator 2026 Beta"}},
      // An empty string cannot be stored without ending the list there: it is left
      // out, and the strings after it are kept.
      {"empty string in the middle", {L"a", L"", L"c"}, Terminated({L"a", L"c", L""}), {L"a", L"c"}},
      {"only empty strings", {L"", L""}, Raw(2, '\0'), {}},
      {"a string holding a NUL is cut there", {std::wstring(L"a\0b", 3), L"c"},
       Terminated({L"a", L"c", L""}), {L"a", L"c"}},
  };
  // No Remove is needed here, since every case writes the value and so replaces what the case
  // before left.
  for (const auto& c : cases) {
    WriteMultiString(kExpectedIllustratorsValue, c.list);
    DWORD type = 0;
    Raw bytes;
    ASSERT_TRUE(GetRaw(kExpectedIllustratorsValue, type, bytes)) << c.name;
    EXPECT_EQ(type, static_cast<DWORD>(REG_MULTI_SZ)) << c.name;
    EXPECT_EQ(bytes, c.stored) << c.name;
    EXPECT_EQ(ReadMultiString(kExpectedIllustratorsValue), c.readBack) << c.name;
  }
}

// Uses the machine's real paths: the installed Manager's path must name no existing file and must
// not be the running test program, so the first RecordLocation finds no installed copy.
TEST_F(SettingsStore, RecordLocationKeepsAnInstalledManagersPath) {
  const std::wstring running = RunningExecutablePath();
  const std::wstring installed = InstalledManagerPath();
  ASSERT_FALSE(running.empty());
  ASSERT_FALSE(installed.empty());
  ASSERT_FALSE(RunningIsInstalledCopy());
  const std::filesystem::path installedFile(installed);
  ASSERT_FALSE(std::filesystem::exists(installedFile)) << "the test prefix holds an installed Manager";

  // Nothing installed: the running copy is recorded, as REG_SZ with its NUL.
  WritePath(L"C:\\Elsewhere\\TovalinManager.exe");
  // With no installed copy on disk, the path written just before is replaced by the running
  // executable's path.
  RecordLocation();
  DWORD type = 0;
  Raw bytes;
  ASSERT_TRUE(GetRaw(kPathValue, type, bytes));
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(bytes, Terminated({running}));

  // An installed Manager exists and this copy runs from elsewhere: "Path" stays.
  std::filesystem::create_directories(installedFile.parent_path());
  // A one-byte file stands for the installed Manager; its folders are created first because the
  // test prefix may not hold them.
  std::ofstream(installedFile).put('M');
  WritePath(installed);
  RecordLocation();
  ASSERT_TRUE(GetRaw(kPathValue, type, bytes));
  EXPECT_EQ(bytes, Terminated({installed}));
  // Only the file is deleted and the folders created above remain, so the existence precondition
  // at the start holds on the next run.
  std::filesystem::remove(installedFile);
}

}  // namespace
}  // namespace corvane
