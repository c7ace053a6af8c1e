/*
 * Alters a release description or a signed document in place, so that the local service can answer
 * with one chosen flaw while everything else stays normal. The release changers each walk every
 * entry of release.files, so a release without files comes back unchanged. The archive builders
 * wrap the same plug-in bytes under different entry names through MakeZipArchive and pass on its
 * empty result when it fails.
 */
#include "tools/release-service/ReleaseVariants.h"

#include <vector>

#include "service/Sha256.h"
#include "tools/signing/ZipWriter.h"

namespace corvane::release_service {
namespace {

// Every plug-in entry of both archives gets these same bytes, so the archives differ only in their
// entry names and layout.
Bytes PluginBytes() {
  constexpr std::string_view kContent = "Tovalin plug-in stand-in of the local release service\n";
  return Bytes(kContent.begin(), kContent.end());
}

}  // namespace

void AppendToUrls(signing::ReleaseDescription& release, std::string_view suffix) {
  for (signing::ReleaseFileEntry& file : release.files) file.url += suffix;
}

void NameAnotherBuild(signing::ReleaseDescription& release) {
  for (signing::ReleaseFileEntry& file : release.files) {
    file.size += 1;
    // The new digest is the hash of the old digest's text, so it is still well-formed hexadecimal
    // but matches no file.
    file.sha256 = HexLower(Sha256(AsBytes(file.sha256)));
  }
}

void DamageDigests(signing::ReleaseDescription& release) {
  for (signing::ReleaseFileEntry& file : release.files) {
    // Swapping between '0' and '1' changes the digit whatever it was; an empty digest is skipped.
    if (!file.sha256.empty()) file.sha256.front() = file.sha256.front() == '0' ? '1' : '0';
  }
}

void DescribeArchive(signing::ReleaseDescription& release, const Bytes& archive) {
  const std::string digest = HexLower(Sha256(archive));
  for (signing::ReleaseFileEntry& file : release.files) {
    file.size = static_cast<std::int64_t>(archive.size());
    file.sha256 = digest;
  }
}

std::string WithAlteredSignature(std::string_view document) {
  std::string altered(document);
  const std::size_t stop = altered.find('.');
  // A document with no '.', or with nothing after the first one, comes back unchanged.
  if (stop == std::string::npos || stop + 1 >= altered.size()) return altered;
  char& first = altered[stop + 1];
  // Swapping between 'A' and 'B' always gives a character other than the one that was there.
  first = first == 'A' ? 'B' : 'A';
  return altered;
}

std::optional<Bytes> TwoPluginArchive() {
  const std::vector<signing::ZipEntry> entries = {{"Tovalin.aip", PluginBytes()}, {"Tovalin2.aip", PluginBytes()}};
  return signing::MakeZipArchive(entries);
}

std::optional<Bytes> SubfolderPluginArchive() {
  const std::vector<signing::ZipEntry> entries = {{"sub/Tovalin.aip", PluginBytes()}};
  return signing::MakeZipArchive(entries);
}

}  // namespace corvane::release_service
