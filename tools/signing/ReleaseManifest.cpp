/*
 * Turns a ReleaseDescription into the one-line JSON payload that gets signed, and parses such a
 * payload back. Writing goes through JsonObjectWriter, so member order is the order of the calls
 * below; each file entry is rendered to text first and spliced in as a raw array. Reading fills a
 * fresh description that replaces the caller's only on success.
 */
#include "tools/signing/ReleaseManifest.h"

#include "service/Json.h"
#include "tools/signing/JsonObjectWriter.h"

namespace corvane::signing {
namespace {

// Member order here fixes the bytes of each "files" element, and with them the text that gets
// signed, so reordering changes every signature.
std::string FileJson(const ReleaseFileEntry& file) {
  return JsonObjectWriter()
      .Text("illustrator", file.illustrator)
      .Text("platform", file.platform)
      .Text("name", file.name)
      .Integer("size", file.size)
      .Text("sha256", file.sha256)
      .Text("url", file.url)
      .Finish();
}

std::string ManagerJson(const ManagerEntry& manager) {
  return JsonObjectWriter()
      .Text("version", manager.version)
      .Text("url", manager.url)
      .Text("sha256", manager.sha256)
      .Finish();
}

// Missing or mistyped members come back as empty text or 0 from JsonString and JsonInteger; no
// member is required.
ReleaseFileEntry ReadFileEntry(const JsonValue& value) {
  ReleaseFileEntry file;
  file.illustrator = JsonString(value, "illustrator");
  file.platform = JsonString(value, "platform");
  file.name = JsonString(value, "name");
  file.size = JsonInteger(value, "size", 0);
  file.sha256 = JsonString(value, "sha256");
  file.url = JsonString(value, "url");
  return file;
}

}  // namespace

std::string ReleaseManifestJson(const ReleaseDescription& release) {
  std::vector<std::string> files;
  files.reserve(release.files.size());
  for (const ReleaseFileEntry& file : release.files) files.push_back(FileJson(file));
  JsonObjectWriter payload;
  payload.Integer("v", 1)
      .Text("typ", release.type)
      .Text("kid", release.kid)
      .Text("version", release.version)
      .Integer("released_at", release.releasedAt)
      .Text("notes_url", release.notesUrl)
      .Text("channel", release.channel)
      .Text("platform", release.platform)
      .Integer("iat", release.issuedAt)
      .Integer("url_exp", release.urlExpires)
      .Raw("files", JsonArrayText(files));
  if (release.manager) payload.Raw("manager", ManagerJson(*release.manager));
  return payload.Finish();
}

bool ReadReleaseDescription(std::string_view json, ReleaseDescription& release) {
  JsonValue payload;
  if (!ParseJson(json, payload) || !payload.IsObject()) return false;
  const JsonValue& files = JsonMember(payload, "files");
  if (files.Kind() != JsonKind::Array) return false;
  // Filled separately and moved into `release` only at the end, so a false return leaves the
  // caller's description as it was.
  ReleaseDescription read;
  for (const JsonValue& file : files.Elements()) {
    if (!file.IsObject()) return false;
    read.files.push_back(ReadFileEntry(file));
  }
  // These reads overwrite the struct's defaults: a payload without "channel" reads as empty, not
  // "stable", and one without "typ" as empty. The "v" member is not read back.
  read.type = JsonString(payload, "typ");
  read.kid = JsonString(payload, "kid");
  read.version = JsonString(payload, "version");
  read.releasedAt = JsonInteger(payload, "released_at", 0);
  read.notesUrl = JsonString(payload, "notes_url");
  read.channel = JsonString(payload, "channel");
  read.platform = JsonString(payload, "platform");
  read.issuedAt = JsonInteger(payload, "iat", 0);
  read.urlExpires = JsonInteger(payload, "url_exp", 0);
  const JsonValue& manager = JsonMember(payload, "manager");
  // A "manager" of any other kind, or none at all, leaves `manager` empty.
  if (manager.IsObject()) {
    read.manager = ManagerEntry{JsonString(manager, "version"), JsonString(manager, "url"),
                                JsonString(manager, "sha256")};
  }
  release = std::move(read);
  return true;
}

}  // namespace corvane::signing
