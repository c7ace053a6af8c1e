/*
 * Hands all held-back plans to one elevated run. The plans without an answer file are named in a
 * list written beside the first of them, and the list and each plan text are hashed so the
 * elevated copy can check what it reads. One start is made and waited for, then each listed plan's
 * answer file is read. A failed start is copied into every listed plan's answer, and no answer
 * file is read then.
 */
#include "installer/ElevatedRunWin.h"

#include <windows.h>

#include "installer/PlanExchange.h"
#include "installer/WholeFilesWin.h"
#include "support/TextConversionWin.h"

namespace corvane {
namespace {

std::wstring AnswerPath(const std::wstring& planPath) { return planPath + std::wstring(kAnswerSuffix); }

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring ListPathBeside(const std::wstring& planPath) {
  const std::size_t last = planPath.rfind(L'\\');
  if (last == std::wstring::npos) return {};
  return planPath.substr(0, last + 1) + std::wstring(kPlanListFileName);
}

void ReadAnswer(const std::wstring& planPath, ElevatedAnswer& answer) {
  std::string text;
  answer.answered = ReadWholeFile(AnswerPath(planPath), text);
  // Without a readable answer file the code is FailedAsBefore and answered stays false.
  answer.code = answer.answered ? ReadAnswerCode(text) : static_cast<int>(PlanExitCode::FailedAsBefore);
}

// Starts the elevated copy on the list and waits for it; the kind of a failed start.
DownloadKind RunList(const std::wstring& listPath, const ExpectedDigests& digests, const PlanContext& context) {
  if (!context.startElevated) return DownloadKind::NotPutIn;
  const std::wstring parameters =
      L"--run-plans \"" + listPath + L"\" --digests " + Utf8ToWide(FormatDigests(digests));
  ElevatedProcess started = context.startElevated(context.program, parameters);
  if (!started.process) {
    // A declined elevation prompt gives ERROR_CANCELLED, mapped to RightsRefused; any other failed
    // start is NotPutIn.
    return started.error == ERROR_CANCELLED ? DownloadKind::RightsRefused : DownloadKind::NotPutIn;
  }
  // The wait's result is not examined: after it returns, each plan without an answer file yet
  // reads as FailedAsBefore.
  WaitForSingleObject(started.process.Get(), context.elevatedWaitMilliseconds);
  return DownloadKind::Ok;
}

}  // namespace

std::vector<ElevatedAnswer> RunElevated(const std::vector<std::wstring>& planPaths,
                                        const std::vector<std::string>& planTexts, const PlanContext& context) {
  std::vector<ElevatedAnswer> answers(planPaths.size());
  std::vector<std::size_t> listed;
  std::vector<std::string> lines;
  ExpectedDigests digests;
  for (std::size_t index = 0; index < planPaths.size() && index < planTexts.size(); ++index) {
    // A skipped plan keeps the default answer: startFailure Ok, answered false, code
    // FailedAsBefore.
    if (Exists(AnswerPath(planPaths[index]))) continue;
    listed.push_back(index);
    lines.push_back(WideToUtf8(planPaths[index]));
    // digests.listed runs parallel to lines, so the n-th hash belongs to the n-th listed plan
    // path.
    digests.listed.push_back(Sha256Hex(planTexts[index]));
  }
  if (listed.empty()) return answers;
  const std::wstring listPath = ListPathBeside(planPaths[listed.front()]);
  const std::string listText = JoinPlanList(lines);
  digests.named = Sha256Hex(listText);
  DownloadKind failure = DownloadKind::NotPutIn;
  // When there is no folder for the list or it can't be written, nothing is started and every
  // listed plan gets NotPutIn.
  if (!listPath.empty() && WriteNewFile(listPath, listText)) failure = RunList(listPath, digests, context);
  for (const std::size_t index : listed) {
    answers[index].startFailure = failure;
    if (failure == DownloadKind::Ok) ReadAnswer(planPaths[index], answers[index]);
  }
  return answers;
}

}  // namespace corvane
