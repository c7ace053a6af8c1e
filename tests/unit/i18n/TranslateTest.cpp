/*
 * Tests how texts are looked up in the catalogue, how placeholders are filled, and how lists and
 * sentences are joined, all under the process-wide current language. A test that changes the
 * language holds a LanguageGuard, so the language goes back to "en" when the guard's scope ends.
 * That is why each test can assume English when it starts. Texts that are not catalogue keys come
 * back in English, which lets the placeholder cases test filling on its own. The last test checks
 * that readers on other threads only ever see whole languages while another thread keeps switching
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "i18n/CatalogueTables.h"
#include "i18n/CurrentLanguage.h"
#include "i18n/LanguageCatalogue.h"
#include "i18n/Translate.h"
#include "tests/unit/i18n/LanguageGuard.h"

namespace corvane {
namespace {

using testing::LanguageGuard;

// Texts below that are not catalogue keys come back in English, so they show the
// filling on its own.
TEST(Translate, FillsPlaceholders) {
  const struct {
    const char* name;
    const char* text;
    TextParams params;
    const char* expected;
  } cases[] = {
      {"one pair", "Manager {version}", {{"version", "1.0.3"}}, "Manager 1.0.3"},
      {"no pair keeps the placeholder", "Installed: Tovalin {version}", {}, "Installed: Tovalin {version}"},
      {"missing pair", "{a} and {b}", {{"a", "x"}}, "x and {b}"},
      {"every occurrence", "{a} and {a}", {{"a", "x"}}, "x and x"},
      {"adjacent occurrences", "{a}{a}{a}", {{"a", "xy"}}, "xyxyxy"},
      {"value holding its own placeholder", "{version} / {version}", {{"version", "{version}"}},
       "{version} / {version}"},
      {"value ending in its pattern's start", "{a}a}", {{"a", "{"}}, "{a}"},
      {"duplicate name: first pair takes all", "{a}-{a}", {{"a", "1"}, {"a", "2"}}, "1-1"},
      {"later pair searches an inserted value", "{a}", {{"a", "<{b}>"}, {"b", "x"}}, "<x>"},
      {"earlier pair does not see a later value", "{a}", {{"b", "x"}, {"a", "<{b}>"}}, "<{b}>"},
      {"empty value removes the placeholder", "Tovalin{x} 1.0", {{"x", ""}}, "Tovalin 1.0"},
      {"surplus pairs are ignored", "plain", {{"a", "x"}, {"b", "y"}}, "plain"},
      {"case-sensitive names", "{Version} {version}", {{"version", "1"}}, "{Version} 1"},
      {"braces that form no placeholder", "{ version} {{version}} {version", {{"version", "1"}},
       "{ version} {1} {version"},
      {"text shorter than the pattern", "{ver", {{"version", "1"}}, "{ver"},
      {"empty text", "", {{"a", "x"}}, ""},
      {"multi-byte values", "{name} ({reason})", {{"name", "日本語"}, {"reason", "Türkçe"}}, "日本語 (Türkçe)"},
  };
  // Pairs are applied in order, and each replaces every occurrence in the text left by the earlier
  // pairs. The value a pair inserts is not searched again for that same pair. So "{a}a}" with
  // a="{" becomes "{" + "a}" = "{a}" and stops there.
  for (const auto& c : cases) {
    EXPECT_EQ(Translate(c.text, c.params), c.expected) << c.name;
  }
}

TEST(Translate, EnglishReturnsTheKeyAndPlaceholdersAreFilledAfterTheLookup) {
  // This only holds if every earlier test restored English through its guard.
  EXPECT_EQ(CurrentLanguage(), "en");
  EXPECT_EQ(Translate("Close"), "Close");
  // The guard comes after the English checks and switches to German for the rest of the test.
  const LanguageGuard german("de");
  // The key is looked up with its placeholder names; filling first would make a text
  // that is no key and stays English. German puts the version before the verb, and a
  // value that is itself a key stays as it came.
  EXPECT_EQ(Translate("Install Tovalin {version}", {{"version", "1.0.3"}}), "Tovalin 1.0.3 installieren");
  // "Close" is a key, but as a filled-in value it stays "Close": values are inserted after the
  // lookup and are never looked up themselves.
  EXPECT_EQ(Translate("Updated to {version}.", {{"version", "Close"}}), "Auf Close aktualisiert.");
  EXPECT_EQ(Translate("Error code: {code}", {{"code", "TL-X"}}), "Fehlercode: TL-X");
}

TEST(Translate, EveryKeyFindsItsOwnTranslationInEveryLanguage) {
  // The language tables run parallel to kTextsEn. Entry i of each language translates English key
  // i, for all kTextCount keys.
  for (const CatalogueLanguage& language : LanguageCatalogue()) {
    const LanguageGuard guard(language.code);
    for (std::size_t i = 0; i < catalogue::kTextCount; ++i) {
      const char* english = catalogue::kTextsEn[i];
      EXPECT_EQ(LookUpText(english), language.texts[i]) << language.code << ": " << english;
    }
  }
}

TEST(Translate, TextsNotInTheCatalogueStayEnglishInEveryLanguage) {
  // The explicit length 7 keeps the NUL and the 'x' ("Close", NUL, 'x'). The lookup must compare
  // the whole string and not stop at the NUL.
  const std::string withNul("Close\0x", 7);
  for (const std::string& code : SupportedLanguageCodes()) {
    const LanguageGuard guard(code);
    EXPECT_EQ(Translate("Not a key {x}", {{"x", "1"}}), "Not a key 1") << code;
    // Matching is exact: case, spacing and a trailing NUL byte all make another text.
    EXPECT_EQ(Translate("close"), "close") << code;
    EXPECT_EQ(Translate("Close "), "Close ") << code;
    EXPECT_EQ(Translate("Clos"), "Clos") << code;
    EXPECT_EQ(Translate(withNul), withNul) << code;
  }
}

TEST(CurrentLanguage, OnlyExactCodesAreTakenEverythingElseMeansEnglish) {
  const LanguageGuard guard("en");
  const struct {
    const char* code;
    const char* current;
  } cases[] = {
      {"fr", "fr"}, {"zh-hant", "zh-hant"}, {"FR", "en"}, {"de-DE", "en"},
      {"zh-Hant", "en"}, {"", "en"}, {"xx", "en"}, {"ko", "ko"},
  };
  for (const auto& c : cases) {
    // Switching to "de" first shows that a rejected code resets the language to "en". Without it,
    // a call that simply left "en" in place would also pass.
    SetCurrentLanguage("de");
    SetCurrentLanguage(c.code);
    EXPECT_EQ(CurrentLanguage(), c.current) << c.code;
  }
}

TEST(JoinList, EnglishAndGerman) {
  const struct {
    std::vector<std::string> names;
    const char* english;
    const char* german;
  } cases[] = {
      {{}, "", ""},
      {{"A"}, "A", "A"},
      {{"A", "B"}, "A and B", "A und B"},
      {{"A", "B", "C"}, "A, B and C", "A, B und C"},
      {{"Illustrator 2024", "Illustrator 2025", "Illustrator 2026 Beta", "Illustrator 2023"},
       "Illustrator 2024, Illustrator 2025, Illustrator 2026 Beta and Illustrator 2023",
       "Illustrator 2024, Illustrator 2025, Illustrator 2026 Beta und Illustrator 2023"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JoinList(c.names), c.english);
    // The guard is declared inside the loop body, so each round starts in English and the German
    // guard ends with that round.
    const LanguageGuard german("de");
    EXPECT_EQ(JoinList(c.names), c.german);
  }
}

// A blank goes between the sentences unless the first ends in a full-width stop, question mark or
// exclamation mark. An empty side returns the other side unchanged. In the French case the "!" is
// ASCII (after a no-break space), so a blank is added.
TEST(JoinSentences, ABlankExceptAfterAFullWidthStop) {
  const struct {
    const char* first;
    const char* second;
    const char* joined;
  } cases[] = {
      {"It goes too.", "It is kept.", "It goes too. It is kept."},
      {"\u540C\u6837\u79FB\u9664\u3002", "\u4FDD\u7559\u3002", "\u540C\u6837\u79FB\u9664\u3002\u4FDD\u7559\u3002"},
      {"\u524A\u9664\uFF01", "OK", "\u524A\u9664\uFF01OK"},
      {"\u524A\u9664\uFF1F", "OK", "\u524A\u9664\uFF1FOK"},
      {"Il part aussi\u00A0!", "Il reste.", "Il part aussi\u00A0! Il reste."},
      {"", "Only this.", "Only this."},
      {"Only this.", "", "Only this."},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinSentences(c.first, c.second), c.joined) << c.first;
}

// Workers compose texts while the UI thread switches the language. Every text a
// reader gets must be a whole translation in one of the languages.
TEST(CurrentLanguage, ReadersSeeWholeLanguagesWhileTheLanguageChanges) {
  const LanguageGuard guard("en");
  // Every valid answer is collected first, one language at a time on this thread, so the readers
  // only need to test membership.
  const std::vector<std::string> codes = SupportedLanguageCodes();
  std::set<std::string> closeTexts;
  std::set<std::string> joined;
  for (const std::string& code : codes) {
    SetCurrentLanguage(code);
    closeTexts.insert(Translate("Close"));
    joined.insert(JoinList({"A", "B"}));
  }
  SetCurrentLanguage("en");

  std::atomic<bool> stop{false};
  std::atomic<int> wrong{0};
  std::atomic<int> reads{0};
  std::vector<std::thread> readers;
  for (int r = 0; r < 2; ++r) {
    readers.emplace_back([&] {
      while (!stop.load()) {
        // A code outside the supported list, or a text missing from the sets, would mean a read
        // mixed two languages or saw a partly written state.
        const std::string code = CurrentLanguage();
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) ++wrong;
        if (closeTexts.count(Translate("Close")) == 0) ++wrong;
        if (joined.count(JoinList({"A", "B"})) == 0) ++wrong;
        ++reads;
      }
    });
  }
  // There are at least 20000 switches, and the loop keeps going until the readers have made 1000
  // reads between them, so the checks run even if the readers start late. Taking round modulo the
  // code count cycles through every language.
  for (int round = 0; round < 20000 || reads.load() < 1000; ++round) {
    SetCurrentLanguage(codes[static_cast<std::size_t>(round) % codes.size()]);
  }
  // The threads are stopped and joined before `wrong` is read, so every reader's counts are in.
  stop = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace corvane
