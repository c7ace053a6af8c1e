// Reading plan texts, which the elevated copy takes from a file. A text that reads
// writes back to a text that reads as the same plan; a plan that reads and passes the
// ownership and confinement checks names only places inside the plug-in folders and the
// backup root it was given.
#include <string>
#include <vector>

#include "installer/OwnPlan.h"
#include "installer/PlanConfinement.h"
#include "installer/PlanText.h"
#include "tests/fuzz/FuzzSupport.h"

namespace corvane {
namespace {

using fuzz::Require;

const PlanConfinement& Here() {
  static const PlanConfinement where{
      {"C:\\Program Files\\Adobe\\Adobe Illustrator 2025\\Plug-ins", "D:\\Extra Plug-ins\\"},
      {"C:\\Program Files\\Adobe\\Adobe Illustrator 2025\\Plug-ins"},
      "C:\\Users\\ana\\AppData\\Roaming\\Tovalin\\Backup"};
  return where;
}

// "\" as "/", ASCII letters in lower case, no trailing "/": how Windows compares them.
std::string Comparable(std::string_view path) {
  std::string key;
  for (const char c : path) key += c == '\\' ? '/' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  while (!key.empty() && key.back() == '/') key.pop_back();
  return key;
}

// No component that Windows would read as another name: "..", or one ending in "." or " ".
bool HasOnlyPlainComponents(std::string_view key) {
  for (const std::string_view component : fuzz::SplitInput(key, '/')) {
    if (!component.empty() && (component.back() == '.' || component.back() == ' ')) return false;
  }
  return true;
}

bool IsAtOrBelow(std::string_view path, std::string_view root, bool rootItself) {
  const std::string key = Comparable(path);
  const std::string base = Comparable(root);
  if (!HasOnlyPlainComponents(key)) return false;
  if (key == base) return rootItself;
  return key.size() > base.size() + 1 && key.compare(0, base.size(), base) == 0 && key[base.size()] == '/';
}

bool InPluginFolders(std::string_view path, bool folderItself = false) {
  for (const std::string& folder : Here().pluginFolders) {
    if (IsAtOrBelow(path, folder, folderItself)) return true;
  }
  return false;
}

bool InBackupRoot(std::string_view path) { return IsAtOrBelow(path, Here().backupRoot, false); }

bool StaysInside(const PlanStep& step) {
  switch (step.op) {
    case PlanOp::Mkdir: return InPluginFolders(step.to, true) || InBackupRoot(step.to);
    case PlanOp::Copy: return InPluginFolders(step.to);  // the source is checked by its digest
    case PlanOp::Move:
      return (InPluginFolders(step.from) || InBackupRoot(step.from)) &&
             (InPluginFolders(step.to) || InBackupRoot(step.to));
    case PlanOp::Remove: return InPluginFolders(step.to) || InBackupRoot(step.to);
    case PlanOp::Write: return InBackupRoot(step.to);
  }
  return false;
}

bool SameSteps(const std::vector<PlanStep>& a, const std::vector<PlanStep>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].op != b[i].op || a[i].from != b[i].from || a[i].to != b[i].to) return false;
  }
  return true;
}

bool SamePlan(const InstallPlan& a, const InstallPlan& b) {
  return SameSteps(a.prepare, b.prepare) && SameSteps(a.steps, b.steps) && SameSteps(a.commit, b.commit) &&
         a.installed == b.installed && a.backup == b.backup && a.sourceSha256 == b.sourceSha256;
}

}  // namespace
}  // namespace corvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvane;
  InstallPlan plan;
  plan.installed = "left over";
  plan.steps.push_back(PlanStep{PlanOp::Remove, "", "C:\\left\\over"});
  if (!ParsePlanText(fuzz::AsText(data, size), plan)) {
    Require(plan.Empty() && plan.installed.empty() && plan.backup.empty() && plan.sourceSha256.empty(),
            "a refused text leaves the plan empty");
    return 0;
  }
  const std::string written = WritePlanText(plan);
  InstallPlan again;
  Require(ParsePlanText(written, again), "a plan written back is read again");
  Require(SamePlan(plan, again), "a plan written back reads as the same plan");
  Require(WritePlanText(again) == written, "writing is stable");

  if (!IsOwnPlan(plan) || !IsConfinedPlan(plan, Here())) return 0;
  for (const auto* phase : {&plan.prepare, &plan.steps, &plan.commit}) {
    for (const PlanStep& step : *phase) {
      Require(StaysInside(step), "a plan that passes the checks names only places inside its folders");
    }
  }
  return 0;
}
