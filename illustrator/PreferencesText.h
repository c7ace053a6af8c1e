// Reading Illustrator's preferences text for the additional plug-ins folder, the one
// folder besides "Plug-ins" from which the user lets Illustrator load plug-ins.
// Pure: any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// The folder's bytes (in whatever encoding the file uses), or empty when the
// preferences do not switch the additional folder on or spell it badly.
//
// The text is split into lines at every CR and every LF. The first line starting with
// "/loadAdditionalPlugins " must have "1" as its rest (blanks and tabs trimmed). The
// first line starting with "/plugins [" declares the byte length in decimal; the
// following lines, trimmed and joined, up to a line starting with "]", are the folder
// in hexadecimal digits (an even number of them, nothing else). A declared length
// below 1 accepts any length; otherwise it must equal the number of bytes.
[[nodiscard]] std::string ReadAdditionalFolder(std::string_view text);

}  // namespace corvane
