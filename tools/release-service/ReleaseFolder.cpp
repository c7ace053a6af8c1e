#include "tools/release-service/ReleaseFolder.h"

#include <algorithm>
#include <system_error>

#include "tools/signing/ReleaseBuilder.h"
#include "tools/signing/Signing.h"
#include "tools/signing/ToolFiles.h"

namespace corvane::release_service {
namespace {

// A release key file or a PEM private key, also when copied into the folder by mistake.
bool HoldsPrivateKey(std::string_view bytes) {
  constexpr std::string_view kPemStart = "-----BEGIN ";
  if (bytes.starts_with(signing::kSecretKeyFileTag)) return true;
  if (!bytes.starts_with(kPemStart)) return false;
  const std::string_view firstLine = bytes.substr(0, bytes.find('\n'));
  return firstLine.find("PRIVATE KEY") != std::string_view::npos;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.front() == '.' || name.find("..") != std::string_view::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '/' || c == '\\';
  });
}

ReleaseFolder::ReleaseFolder(std::filesystem::path folder, std::vector<std::filesystem::path> privateFiles)
    : folder_(std::move(folder)), privateFiles_(std::move(privateFiles)) {}

bool ReleaseFolder::ReadDocument(std::string& document) const {
  if (!signing::ReadWholeFile(folder_ / signing::kReleaseDocumentFileName, document)) return false;
  while (!document.empty() && (document.back() == '\n' || document.back() == '\r' || document.back() == ' ')) {
    document.pop_back();
  }
  return !document.empty();
}

bool ReleaseFolder::ReadManifest(signing::ReleaseDescription& release) const {
  std::string json;
  return signing::ReadWholeFile(folder_ / signing::kReleaseManifestFileName, json) &&
         signing::ReadReleaseDescription(json, release);
}

bool ReleaseFolder::ReadDownload(std::string_view name, std::string& bytes) const {
  if (!IsPlainFileName(name)) return false;
  const std::filesystem::path path = folder_ / std::string(name);
  std::error_code failure;
  if (!std::filesystem::is_regular_file(path, failure) || IsPrivate(path)) return false;
  return signing::ReadWholeFile(path, bytes) && !HoldsPrivateKey(bytes);
}

bool ReleaseFolder::IsPrivate(const std::filesystem::path& path) const {
  return std::any_of(privateFiles_.begin(), privateFiles_.end(), [&](const std::filesystem::path& secret) {
    std::error_code failure;
    const bool same = std::filesystem::equivalent(path, secret, failure);
    return same && !failure;
  });
}

}  // namespace corvane::release_service
