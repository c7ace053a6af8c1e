// Every page in every language, laid out with the fixed-width measurer (wide East Asian
// characters a whole em), checked for texts that are cut, run past their box or the
// window, or lie over other widgets. The Windows test does the same with DirectWrite's
// real measuring; this one runs with every native build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/LanguageCatalogue.h"
#include "tests/common/EveryPageViews.h"
#include "tests/common/FixedWidthMeasurer.h"
#include "tests/common/PageFitProblems.h"
#include "tests/unit/i18n/LanguageGuard.h"
#include "ui/PageLayout.h"

namespace corvane {
namespace {

TEST(PageTextFit, EveryPageFitsInEveryLanguage) {
  testing::FixedWidthMeasurer measurer;
  for (const std::string& language : SupportedLanguageCodes()) {
    testing::LanguageGuard guard(language);
    for (const testing::NamedView& named : testing::EveryPageView()) {
      for (const float screen : {0.0f, 480.0f}) {
        const Page page = LayoutPage({named.view, false, 0, screen}, measurer);
        for (const std::string& problem : testing::PageFitProblems(page, measurer)) {
          ADD_FAILURE() << language << ", " << named.name << (screen > 0 ? ", small screen" : "") << ": " << problem;
        }
      }
    }
  }
}

}  // namespace
}  // namespace corvane
