#include "installer/SinglePluginFileWin.h"

#include "illustrator/PluginSearch.h"
#include "installer/FileTreeWin.h"
#include "support/TextConversionWin.h"

namespace corvane {

std::wstring FindSinglePluginFile(const std::wstring& folder) {
  std::wstring found;
  int count = 0;
  for (const WideFolderEntry& entry : ListFolder(folder)) {
    if ((entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !IsPluginFileName(WideToUtf8(entry.name))) continue;
    ++count;
    found = folder + L"\\" + entry.name;
  }
  return count == 1 ? found : std::wstring();
}

}  // namespace corvane
