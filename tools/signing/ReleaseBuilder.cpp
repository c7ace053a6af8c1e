/*
 * Builds a signed release into an output folder. BuildRelease checks the options, reads every
 * generation subfolder of the source, and refuses to go below an already published release. For
 * each generation it writes a zip archive and records its name, size, digest and download URL.
 * When asked, it copies the Manager program after checking the version and addresses it states,
 * then writes the manifest JSON and the signed document. Each helper reports failure through the
 * shared error string and a false return; BuildRelease stops at the first failure and leaves files
 * already written in place.
 */
#include "tools/signing/ReleaseBuilder.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <vector>

#include "illustrator/PluginSearch.h"
#include "service/Sha256.h"
#include "service/Version.h"
#include "tools/signing/ProgramVersion.h"
#include "tools/signing/ToolFiles.h"
#include "tools/signing/ZipWriter.h"

namespace corvane::signing {
namespace {

// Used both in each archive's file name and in its file entry's platform field.
constexpr std::string_view kPlatform = "win";
// Download addresses expire this many seconds after the issue time: urlExpires = issuedAt + 3600.
constexpr std::int64_t kUrlLifetimeSeconds = 3600;
// JSON readers take whole numbers only strictly inside +-9e15.
constexpr std::int64_t kLatestIssuedAt = 9'000'000'000'000'000 - 1 - kUrlLifetimeSeconds;

using PluginFolders = std::map<std::string, std::vector<ZipEntry>, std::less<>>;

// Exact name match against the known generation list.
bool IsGeneration(std::string_view name) {
  return std::find(kIllustratorGenerations.begin(), kIllustratorGenerations.end(), name) !=
         kIllustratorGenerations.end();
}

// The regular files directly in `folder`, sorted by name, as archive entries.
bool ReadPluginFiles(const std::filesystem::path& folder, std::vector<ZipEntry>& entries, std::string& error) {
  std::error_code failure;
  std::vector<std::filesystem::path> files;
  // Subfolders are skipped, so files inside them never reach the archive; a symbolic link to a
  // regular file counts as a file.
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
    if (entry.is_regular_file(failure)) files.push_back(entry.path());
  }
  if (failure) {
    error = "cannot list " + folder.string();
    return false;
  }
  // Sorting by file name makes the entry order independent of the order in which the directory
  // lists them.
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
  for (const auto& file : files) {
    std::string content;
    if (!ReadWholeFile(file, content)) {
      error = "cannot read " + file.string();
      return false;
    }
    // Only the file name is kept, so every entry sits at the archive's root.
    entries.push_back({file.filename().string(), Bytes(content.begin(), content.end())});
  }
  // The Manager installs only an archive with exactly one plug-in file at its root;
  // any other release would fail on every computer.
  const auto plugins = std::count_if(entries.begin(), entries.end(),
                                     [](const ZipEntry& entry) { return IsPluginFileName(entry.name); });
  // Counts the files IsPluginFileName accepts; other files may come along, but none or two plug-in
  // files stop the build.
  if (plugins != 1) {
    error = (plugins == 0 ? "no plug-in file in " : "more than one plug-in file in ") + folder.string() +
            " (the Manager needs exactly one)";
    return false;
  }
  return true;
}

// A release already published in the output folder must never be followed by an
// older one: every Manager that saw it would refuse the new document for ever after.
bool IsNotOlderThanPublished(const ReleaseBuildOptions& options, std::string& error) {
  std::string published;
  // A missing or unreadable manifest counts as no earlier release, so a fresh folder passes.
  if (!ReadWholeFile(options.outputFolder / kReleaseManifestFileName, published)) return true;
  ReleaseDescription before;
  // A manifest that exists but can't be parsed stops the build, since its version and issue time
  // can't be compared.
  if (!ReadReleaseDescription(published, before)) {
    error = "the release in " + options.outputFolder.string() + " can't be read; publish into an empty folder";
    return false;
  }
  const int byVersion = CompareVersions(options.version, before.version);
  // An equal version passes, so the same version can be rebuilt as long as its issue time is not
  // earlier.
  if (byVersion < 0) {
    error = "version " + options.version + " is lower than the published " + before.version;
    return false;
  }
  // Checked on its own: a higher version with an earlier issue time is still refused.
  if (options.issuedAt < before.issuedAt) {
    error = "the issue time " + std::to_string(options.issuedAt) + " is earlier than the published " +
            std::to_string(before.issuedAt);
    return false;
  }
  return true;
}

// Every generation subfolder of the source; any other subfolder is a mistake worth stopping for.
bool ReadPluginFolders(const std::filesystem::path& source, PluginFolders& folders, std::string& error) {
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(source, failure)) {
    // Plain files directly in the source are ignored; only folders are matched against the
    // generation names.
    if (!entry.is_directory(failure)) continue;
    const std::string name = entry.path().filename().string();
    if (!IsGeneration(name)) {
      error = "unexpected folder " + entry.path().string() + " (the generations are 2025, 2026 and 2027)";
      return false;
    }
    // folders[name] creates the generation's entry list, and ReadPluginFiles fills it in place.
    if (!ReadPluginFiles(entry.path(), folders[name], error)) return false;
  }
  if (failure) {
    error = "cannot list " + source.string();
    return false;
  }
  // At least one generation folder is needed; a source with only files ends here.
  if (folders.empty()) {
    error = "no generation folder (2025, 2026, 2027) in " + source.string();
    return false;
  }
  return true;
}

// Empty (not given), or a name with no scheme, port, path or blank.
bool IsPlainHost(std::string_view host) {
  // Bytes up to 0x20 cover blanks and control characters; an empty host passes because none_of
  // over an empty range is true.
  return std::none_of(host.begin(), host.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '@';
  });
}

// The checks run in a fixed order and only the first failure is reported; the issue time's upper
// bound keeps issuedAt + 3600 within what JSON readers accept.
bool CheckOptions(const ReleaseBuildOptions& options, std::string& error) {
  if (!IsValidVersion(options.version)) {
    error = "not a valid version: " + options.version;
  } else if (!IsUsableBaseUrl(options.baseUrl)) {
    error = "the base address must be https, without a trailing \"/\": " + options.baseUrl;
  } else if (options.kid.empty()) {
    error = "the key id must not be empty";
  } else if (options.issuedAt < 0 || options.issuedAt > kLatestIssuedAt) {
    error = "the issue time is out of range";
  } else if (options.manager && !options.manager->version.empty() && !IsValidVersion(options.manager->version)) {
    error = "not a valid Manager version: " + options.manager->version;
  } else if (!options.addresses.serviceUrl.empty() && !IsUsableBaseUrl(options.addresses.serviceUrl)) {
    error = "the service address must be https, without a trailing \"/\": " + options.addresses.serviceUrl;
  } else if (!IsPlainHost(options.addresses.downloadHost)) {
    error = "not a host name: " + options.addresses.downloadHost;
  }
  return error.empty();
}

bool WriteOutput(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  if (ReplaceFile(path, bytes)) return true;
  error = "cannot write " + path.string();
  return false;
}

// A view over the archive's bytes with no copy; it is valid only while the Bytes object lives.
std::string_view AsText(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool WriteArchive(const ReleaseBuildOptions& options, const std::string& generation,
                  const std::vector<ZipEntry>& entries, ReleaseFileEntry& file, std::string& error) {
  const std::optional<Bytes> archive = MakeZipArchive(entries);
  if (!archive) {
    error = "cannot make the archive for " + generation + " (too large or an unusable file name)";
    return false;
  }
  // The url stays empty at first because it is built from file.name, which this same
  // initialization sets.
  file = {generation,
          std::string(kPlatform),
          ReleaseArchiveName(options.version, generation),
          static_cast<std::int64_t>(archive->size()),
          HexLower(Sha256(*archive)),
          ""};
  file.url = DownloadUrl(options.baseUrl, file.name);
  return WriteOutput(options.outputFolder / file.name, AsText(*archive), error);
}

// The version the manifest offers the Manager under: the one given, or else the one
// the program states. A program that states another version would, once updated,
// find itself older than the offer and offer itself again.
bool ChooseManagerVersion(const ManagerBuild& build, std::string_view program, std::string& version,
                          std::string& error) {
  const std::optional<std::string> stated = ReadProductVersion(program);
  // Examples: none given and "2.1" stated gives "2.1"; "2.1" given and nothing stated gives "2.1";
  // "2.1" given and "2.0" stated fails below.
  version = build.version.empty() && stated ? *stated : build.version;
  if (version.empty()) {
    error = "the Manager program states no version: give it after the program";
  } else if (!IsValidVersion(version)) {
    error = "not a valid Manager version: " + version;
  } else if (stated && *stated != version) {
    error = "the Manager program states version " + *stated + ", not " + version;
  }
  return error.empty();
}

bool CopyManager(const ReleaseBuildOptions& options, ManagerEntry& manager, std::string& error) {
  std::string program;
  if (!ReadWholeFile(options.manager->program, program)) {
    error = "cannot read " + options.manager->program.string();
    return false;
  }
  std::string version;
  if (!ChooseManagerVersion(*options.manager, program, version, error)) return false;
  // Runs after the version check, so a program that states nothing fails on its version first.
  if (!CheckManagerAddresses(program, AddressesFor(options.baseUrl, options.addresses), error)) return false;
  const std::string name = ManagerProgramName(version);
  // The digest covers the program's bytes as read, which are also the bytes written below.
  manager = {version, DownloadUrl(options.baseUrl, name), HexLower(Sha256(AsBytes(program)))};
  return WriteOutput(options.outputFolder / name, program, error);
}

}  // namespace

std::string ReleaseArchiveName(std::string_view version, std::string_view generation) {
  // Prefix, version, generation and platform joined by '-', ending in ".zip"; version "1.2.0" and
  // generation "2025" end in "-1.2.0-2025-win.zip".
  return "Tovalin-" + std::string(version) + "-" + std::string(generation) + "-" + std::string(kPlatform) + ".zip";
}

std::string ManagerProgramName(std::string_view version) { return "TovalinManager-" + std::string(version) + ".exe"; }

std::string DownloadUrl(std::string_view baseUrl, std::string_view name) {
  return std::string(baseUrl) + "/v1/download/" + std::string(name);
}

bool IsUsableBaseUrl(std::string_view baseUrl) {
  constexpr std::string_view kScheme = "https://";
  if (!baseUrl.starts_with(kScheme) || baseUrl.size() == kScheme.size() || baseUrl.ends_with('/')) return false;
  // Blanks, control characters, backslash, '?' and '#' are refused, since the download URL is
  // built by appending a path.
  return std::none_of(baseUrl.begin(), baseUrl.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '\\' || c == '?' || c == '#';
  });
}

bool BuildRelease(const ReleaseBuildOptions& options, std::string& error) {
  // Cleared first because every helper judges success by the error string staying empty.
  error.clear();
  if (!CheckOptions(options, error)) return false;
  PluginFolders folders;
  if (!ReadPluginFolders(options.sourceFolder, folders, error)) return false;
  // Comes after the source is read and before the output folder is created, so a refused build
  // writes nothing.
  if (!IsNotOlderThanPublished(options, error)) return false;
  std::error_code failure;
  // An output folder that already exists is not a failure.
  std::filesystem::create_directories(options.outputFolder, failure);
  if (failure) {
    error = "cannot create " + options.outputFolder.string();
    return false;
  }

  ReleaseDescription release;
  release.kid = options.kid;
  release.version = options.version;
  release.releasedAt = options.issuedAt;
  release.issuedAt = options.issuedAt;
  release.urlExpires = options.issuedAt + kUrlLifetimeSeconds;
  // Follows the fixed generation order rather than the map's order; generations without a folder
  // are skipped.
  for (const std::string_view generation : kIllustratorGenerations) {
    const auto folder = folders.find(generation);
    if (folder == folders.end()) continue;
    ReleaseFileEntry file;
    if (!WriteArchive(options, folder->first, folder->second, file, error)) return false;
    release.files.push_back(std::move(file));
  }
  if (options.manager) {
    ManagerEntry manager;
    if (!CopyManager(options, manager, error)) return false;
    release.manager = std::move(manager);
  }

  const std::string payload = ReleaseManifestJson(release);
  // A signing failure comes after the archives and the Manager program have already been written.
  const std::optional<std::string> document = SignDocument(options.keys, payload);
  if (!document) {
    error = "signing failed";
    return false;
  }
  // The unsigned manifest is written first; if that fails, && skips the signed document.
  return WriteOutput(options.outputFolder / kReleaseManifestFileName, payload, error) &&
         WriteOutput(options.outputFolder / kReleaseDocumentFileName, *document, error);
}

}  // namespace corvane::signing
