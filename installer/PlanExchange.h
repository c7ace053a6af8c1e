// The files that pass between the Manager and its elevated copy, apart from the plan
// text itself: the plans list ("plans.txt": one plan path per line) and the answer file
// of each plan (plan path + ".exit": the exit code in decimal, then optionally a blank
// and a reason, no line end). Pure: any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "installer/InstallPlan.h"

namespace corvane {

inline constexpr std::wstring_view kPlanFileName = L"plan.txt";
inline constexpr std::wstring_view kPlanListFileName = L"plans.txt";
inline constexpr std::wstring_view kAnswerSuffix = L".exit";
// Answer files longer than this are not read.
inline constexpr std::size_t kMaxAnswerBytes = 64;

// The reasons an answer gives for the code NotRun.
inline constexpr std::string_view kReasonRead = "read";
inline constexpr std::string_view kReasonReadBack = "read back";
inline constexpr std::string_view kReasonNotOwn = "not Tovalin's own";
// A step of the plan lies outside the plug-in folders of the Illustrators found here
// and this account's own backup root.
inline constexpr std::string_view kReasonOutside = "outside its folders";
// The plan, or the list that named it, is not the text the Manager wrote.
inline constexpr std::string_view kReasonChanged = "changed since written";
// A step of the plan names a path on a network share, where the elevated copy can't
// hold the folders it works in.
inline constexpr std::string_view kReasonOnShare = "on a network share";

// What the Manager puts on the elevated copy's command line, after "--digests": the
// SHA-256 of the file the command line names (the plans list, or the one plan), then
// that of each listed plan in list order, as lower-case hex joined by ",". Nothing
// running as the user can change a command line once the elevation prompt shows it,
// so the elevated copy runs only texts with exactly these digests.
struct ExpectedDigests {
  std::string named;
  std::vector<std::string> listed;
};

// SHA-256 of the bytes as 64 lower-case hex digits.
[[nodiscard]] std::string Sha256Hex(std::string_view bytes);

[[nodiscard]] std::string FormatDigests(const ExpectedDigests& digests);

// False unless every part is 64 lower-case hex digits and there is at least one.
[[nodiscard]] bool ParseDigests(std::string_view text, ExpectedDigests& digests);

// True when the text of the plan on line `index` of the plans list (counted from 0)
// has the digest the command line gave for that line: a line beyond the digests
// matches no text.
[[nodiscard]] bool IsListedPlanText(std::string_view text, const ExpectedDigests& digests, std::size_t index);

// Every path followed by a line feed, in order.
[[nodiscard]] std::string JoinPlanList(const std::vector<std::string>& planPaths);

// The lines of a plans list: split at line feeds, trailing carriage returns and blanks
// removed, empty lines dropped.
[[nodiscard]] std::vector<std::string> PlanListLines(std::string_view text);

// The start every accepted plan path must have, in normalised form: the normalised
// temporary folder without trailing separators (so also a drive root, "D:\") +
// "\tovalin-install-"; empty for an empty folder.
[[nodiscard]] std::wstring AllowedPlanPrefix(std::wstring_view temporaryFolder);

// True when a line of the plans list names a plan the elevated copy may run: a safe
// plan path that lies directly in a work folder, "<allowed prefix>NAME\plan.txt".
// `path` gets the line as a path with "\" separators.
[[nodiscard]] bool IsAcceptedPlanLine(std::string_view line, std::wstring_view allowedPrefix, std::wstring& path);

// The answer file's text.
[[nodiscard]] std::string FormatAnswer(PlanExitCode code, std::string_view reason);

// The code at the start of an answer; FailedAsBefore (3) for an empty or too long text,
// one that does not start with a digit, or a number beyond a 32-bit integer.
[[nodiscard]] int ReadAnswerCode(std::string_view text);

}  // namespace corvane
