#include "installer/PlanPaths.h"

namespace corvane {
namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string_view TrimTrailingSeparators(std::string_view path) {
  while (path.size() > 1 && IsSeparator(path.back())) path.remove_suffix(1);
  return path;
}

std::size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

bool IsDriveRoot(std::string_view path) {
  if (path.size() < 3) return false;
  const char drive = path[0];
  const bool letter = (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
  return letter && path[1] == ':' && IsSeparator(path[2]);
}

// "\\server\share" at the start. Windows reads "/" as "\", so "//server/share" is the
// same share. Device paths ("\\?\", "\\.\", "\??\") and a path relative to the
// current drive ("\folder") are none.
bool IsShareRoot(std::string_view path) {
  if (path.size() < 2 || !IsSeparator(path[0]) || !IsSeparator(path[1])) return false;
  const std::size_t serverEnd = path.find_first_of("/\\", 2);
  if (serverEnd == std::string_view::npos) return false;
  const std::string_view server = path.substr(2, serverEnd - 2);
  if (server.empty() || server == "?" || server == ".") return false;
  const std::size_t shareEnd = path.find_first_of("/\\", serverEnd + 1);
  return (shareEnd == std::string_view::npos ? path.size() : shareEnd) > serverEnd + 1;
}

// How many separators, not counting a last one, a folder directly in the path's root
// has: 1 for "C:\a", 4 for "\\server\share\a"; 0 when the path has no root.
int RootFolderSeparators(std::string_view path) {
  if (IsDriveRoot(path)) return 1;
  return IsShareRoot(path) ? 4 : 0;
}

// A ":" after the drive names a stream of a file ("Tovalin.aip:x") or a device; "*" and
// "?" are wildcards some calls expand. None belongs in a path the Manager makes.
bool HasReservedCharacter(std::string_view path) {
  return path.find_first_of(":*?", IsDriveRoot(path) ? 2 : 0) != std::string_view::npos;
}

bool HasControlByte(std::string_view path) {
  for (const char c : path) {
    if (static_cast<unsigned char>(c) < 32) return true;
  }
  return false;
}

// Separators that are followed by at least one more character.
int InnerSeparatorCount(std::string_view path) {
  int count = 0;
  for (std::size_t index = 0; index + 1 < path.size(); ++index) {
    if (IsSeparator(path[index])) ++count;
  }
  return count;
}

bool HasParentComponent(std::string_view path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

// Windows opens a component named like a device (CON, PRN, AUX, NUL, COM1 to COM9,
// LPT1 to LPT9, CONIN$, CONOUT$, also with an extension or trailing blanks) as that
// device in any folder, not as a file there. No name the Manager makes is one.
bool IsDeviceName(std::string_view component) {
  std::string base(component.substr(0, component.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CONIN$" || base == "CONOUT$") {
    return true;
  }
  const bool numbered = base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT"));
  return numbered && base[3] >= '0' && base[3] <= '9';
}

bool HasDeviceComponent(std::string_view path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (IsDeviceName(path.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string PlanPathKey(std::string_view path) {
  std::string key(path);
  for (char& c : key) {
    if (c == '\\') c = '/';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

std::string JoinPlanPath(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  std::string joined(a);
  if (!IsSeparator(a.back())) joined += '/';
  joined += b;
  return joined;
}

std::string LeafName(std::string_view path) {
  const std::string_view trimmed = TrimTrailingSeparators(path);
  const std::size_t last = LastSeparator(trimmed);
  if (last == std::string_view::npos) return std::string(trimmed);
  return std::string(trimmed.substr(last + 1));
}

std::string ParentPlanPath(std::string_view path) {
  const std::string_view trimmed = TrimTrailingSeparators(path);
  const std::size_t last = LastSeparator(trimmed);
  if (last == std::string_view::npos) return {};
  return std::string(trimmed.substr(0, last));
}

bool IsSafePlanPath(std::string_view path) {
  return IsSafePlanFolder(path) && InnerSeparatorCount(path) >= RootFolderSeparators(path) + 1;
}

bool IsSafePlanFolder(std::string_view path) {
  const int rootSeparators = RootFolderSeparators(path);
  return rootSeparators > 0 && !HasControlByte(path) && !HasReservedCharacter(path) &&
         InnerSeparatorCount(TrimTrailingSeparators(path)) >= rootSeparators && !HasParentComponent(path) &&
         !HasDeviceComponent(path);
}

bool IsDrivePath(std::string_view path) { return IsDriveRoot(path); }

bool IsSharePath(std::string_view path) { return IsShareRoot(path); }

bool HasSafePaths(const PlanStep& step) {
  switch (step.op) {
    case PlanOp::Mkdir:
      return IsSafePlanFolder(step.to);
    case PlanOp::Write:
      return IsSafePlanPath(step.to) && IsSafePlanFolder(step.from);
    case PlanOp::Move:
    case PlanOp::Copy:
      return IsSafePlanPath(step.from) && IsSafePlanPath(step.to);
    case PlanOp::Remove:
      break;
  }
  return IsSafePlanPath(step.to);
}

bool HasDrivePaths(const PlanStep& step) {
  return (step.from.empty() || IsDriveRoot(step.from)) && IsDriveRoot(step.to);
}

bool IsBackupEntry(std::string_view path) {
  static constexpr std::string_view kRoot = "/tovalin/backup/";
  const std::string key = PlanPathKey(path);
  if (key.size() <= 16) return false;
  const std::size_t found = key.find(kRoot);
  if (found == std::string::npos) return false;
  const std::string_view entry = std::string_view(key).substr(found + kRoot.size());
  return !entry.empty() && entry.find('/') == std::string_view::npos && entry != "." && entry != "..";
}

bool IsInsideBackupEntry(std::string_view path) {
  const std::string parent = ParentPlanPath(path);
  return IsBackupEntry(parent) || IsBackupEntry(ParentPlanPath(parent));
}

}  // namespace corvane
