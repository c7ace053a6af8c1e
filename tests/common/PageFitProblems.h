// What does not fit on a laid-out page, as found with a text measurer: a single-line
// text or a button label cut short, a wrapped text taller than its box, a widget past
// the box it starts in or past the window, widgets drawn over each other. Each problem
// is one line naming the widget and its place. For layout tests in every language.
#pragma once

#include <string>
#include <vector>

#include "ui/Page.h"

namespace corvane::testing {

[[nodiscard]] std::vector<std::string> PageFitProblems(const Page& page, TextMeasurer& measurer);

// The widget's text (or tooltip, or kind) and its rectangle, for messages.
[[nodiscard]] std::string DescribeWidget(const Widget& widget);

}  // namespace corvane::testing
