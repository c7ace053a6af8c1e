#include "i18n/CurrentLanguage.h"

#include <atomic>

#include "i18n/LanguageCatalogue.h"

namespace corvane {
namespace {

// The current language is published as a catalogue position. The catalogue is
// immutable, so one atomic word is all a reader needs: it always sees a whole,
// valid position and never a half-written text.
std::atomic<std::size_t> currentIndex{kEnglishLanguageIndex};

}  // namespace

std::string CurrentLanguage() { return LanguageCatalogue()[CurrentLanguageIndex()].code; }

void SetCurrentLanguage(std::string_view code) {
  const std::size_t index = LanguageIndex(code);
  currentIndex.store(index < LanguageCatalogue().size() ? index : kEnglishLanguageIndex, std::memory_order_release);
}

std::size_t CurrentLanguageIndex() { return currentIndex.load(std::memory_order_acquire); }

}  // namespace corvane
