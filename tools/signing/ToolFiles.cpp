#include "tools/signing/ToolFiles.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace corvane::signing {

bool ReadWholeFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  // Appended piece by piece: GCC 12 at -O3 takes `"." + std::string&&` (an insert at the
  // front) for an overlapping copy and stops the Release build on -Wrestrict.
  std::string name = ".";
  name += path.filename().string();
  name += ".new-";
  name += std::to_string(getpid());
  const std::filesystem::path temporary = path.parent_path() / name;
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (!error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}

}  // namespace corvane::signing
