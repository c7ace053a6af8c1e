#include "app/QuietReportFileWin.h"

#include "installer/WholeFilesWin.h"
#include "support/TextConversionWin.h"

namespace corvane {

bool WriteQuietReport(const std::string& path, const QuietReport& report) {
  if (path.empty()) return true;
  std::wstring wide = Utf8ToWide(path);
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
  }
  return WriteFileAtomically(wide, FormatQuietReport(report));
}

int ExitCodeAfterReport(const QuietReport& report, bool written) {
  if (!written && (report.exit == QuietExit::Done || report.exit == QuietExit::NothingToDo)) {
    return static_cast<int>(QuietExit::ReportNotWritten);
  }
  return static_cast<int>(report.exit);
}

}  // namespace corvane
