/*
 * Sets up the files behind ReleaseScene. TempFolder makes a self-removing folder with mkdtemp, and
 * two helpers write and read whole files. The scene's constructor writes three source files and
 * fixed build options, after which Build runs the release builder once into out/.
 */
#include "ReleaseScene.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

namespace corvane::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvane-test-XXXXXX").string();
  // mkdtemp fills in the trailing XXXXXX in place; on failure path_ stays empty, so the destructor
  // removes nothing.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failing removal from throwing out of a destructor.
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

void WriteTestFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

std::string ReadWholeTestFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

namespace {

std::string PseudoRandomBytes(std::size_t count) {
  std::string bytes;
  // A fixed seed and xorshift steps give the same bytes on every run.
  std::uint32_t state = 2463534242u;
  for (std::size_t i = 0; i < count; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    bytes += static_cast<char>(state & 0xFF);
  }
  return bytes;
}

std::string RepeatedText(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

}  // namespace

ReleaseScene::ReleaseScene() {
  // A failed key generation leaves a default KeyPair instead of stopping the scene.
  options.keys = signing::GenerateKeyPair().value_or(signing::KeyPair{});
  options.sourceFolder = temp.Path() / "source";
  options.outputFolder = temp.Path() / "out";
  options.baseUrl = "https://localhost:8443";
  options.version = "1.2.0";
  // Fixed rather than read from the clock.
  options.issuedAt = 1700000000;
  WriteTestFile(Source() / "2025" / "Tovalin.aip", RepeatedText("Tovalin plug-in for Illustrator 2025\n", 60));
  WriteTestFile(Source() / "2025" / "About.txt", "about");
  WriteTestFile(Source() / "2027" / "Tovalin.aip", PseudoRandomBytes(4000));
}

bool ReleaseScene::Build(std::string* error) {
  std::string reason;
  const bool built = signing::BuildRelease(options, reason);
  // The reason is copied even on success; a null `error` just discards it.
  if (error != nullptr) *error = reason;
  return built;
}

}  // namespace corvane::testing
