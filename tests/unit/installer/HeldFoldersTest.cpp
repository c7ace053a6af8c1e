// Races a program running as the user can run against the elevated copy while it makes
// folders in the user's backup area and copies trees: junctions planted before, and
// folders swapped for junctions in the middle of the work. Proved on the in-memory
// disk, which knows junctions and held handles (Wine can't make junctions).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "installer/HeldFolders.h"
#include "MemoryFileSystem.h"
#include "MemoryFolderAccess.h"

namespace corvane::testing {
namespace {

const std::string kRoot = "C:\\Users\\ana\\AppData\\Roaming\\Tovalin\\Backup";
const std::string kIncoming = kRoot + "\\AI.incoming";
const std::string kSystem = "C:\\Windows\\System32";

using Files = std::map<std::string, std::string>;

// The attacker's move: the folder at `path` swapped for a junction into System32, with
// what anything running as the user may do. False when the disk refused.
bool SwapForJunction(MemoryFileSystem& fs, const std::string& path) {
  if (!fs.RemoveTree(path)) return false;
  fs.AddLink(path, kSystem);
  return true;
}

TEST(CreateFoldersHeld, NeverMakesAFolderBehindAJunction) {
  const struct {
    const char* what;
    std::function<void(MemoryFileSystem&)> before;
    std::function<void(MemoryFolderAccess&, MemoryFileSystem&, bool& swapped)> during;
    bool made;  // the collection's folder was made, inside the real collection
  } cases[] = {
      {"nothing in the way", [](MemoryFileSystem&) {}, [](MemoryFolderAccess&, MemoryFileSystem&, bool&) {}, true},
      {"a junction planted before", [](MemoryFileSystem& fs) { fs.AddLink(kIncoming, kSystem); },
       [](MemoryFolderAccess&, MemoryFileSystem&, bool&) {}, false},
      {"a file in the way", [](MemoryFileSystem& fs) { fs.AddFile(kIncoming, "x"); },
       [](MemoryFolderAccess&, MemoryFileSystem&, bool&) {}, false},
      {"swapped between its making and its opening", [](MemoryFileSystem&) {},
       [](MemoryFolderAccess& access, MemoryFileSystem& fs, bool& swapped) {
         access.betweenCreateAndOpen = [&fs, &swapped](const std::string& made) {
           if (MemoryFileSystem::KeyOf(made) == MemoryFileSystem::KeyOf(kIncoming)) swapped = SwapForJunction(fs, made);
         };
       },
       false},
      {"swap tried once it is held", [](MemoryFileSystem&) {},
       [](MemoryFolderAccess& access, MemoryFileSystem& fs, bool& swapped) {
         access.beforeStep = [&fs, &swapped](const std::string& path) {
           if (MemoryFileSystem::KeyOf(path) == MemoryFileSystem::KeyOf(kIncoming + "\\1")) {
             swapped = SwapForJunction(fs, kIncoming);
           }
         };
       },
       true},
      {"swap of the backup root tried while held", [](MemoryFileSystem&) {},
       [](MemoryFolderAccess& access, MemoryFileSystem& fs, bool& swapped) {
         access.beforeStep = [&fs, &swapped](const std::string& path) {
           if (MemoryFileSystem::KeyOf(path) == MemoryFileSystem::KeyOf(kIncoming)) swapped = SwapForJunction(fs, kRoot);
         };
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFileSystem fs;
    fs.AddFolder(kRoot);
    fs.AddFolder(kSystem);
    c.before(fs);
    bool swapped = false;
    bool created = false;
    {
      MemoryFolderAccess access(fs);
      c.during(access, fs, swapped);
      created = CreateFoldersHeld(access, kIncoming + "\\1");
    }
    EXPECT_EQ(created, c.made);
    EXPECT_EQ(fs.Tree(kSystem), Files{}) << "nothing was made in System32";
    EXPECT_EQ(fs.IsFolder(kIncoming + "\\1"), c.made);
    if (c.made) {
      EXPECT_FALSE(swapped) << "a held folder can't be swapped";
    }
  }
}

// A move to another volume copies the displaced entry; a tree copy never follows a
// junction inside it, neither one planted before nor one swapped in meanwhile.
TEST(CopyTreeHeld, NeverCopiesWhatAJunctionPointsTo) {
  const std::string from = "D:\\Extra Plug-ins\\TovalinTools.aip";
  const std::string to = kIncoming + "\\1\\TovalinTools.aip";
  const std::string secret = "C:\\Users\\bob\\Private";
  const struct {
    const char* what;
    std::function<void(MemoryFileSystem&)> before;
    std::function<void(MemoryFolderAccess&, MemoryFileSystem&)> during;
    bool copied;
  } cases[] = {
      {"no junction", [](MemoryFileSystem&) {}, [](MemoryFolderAccess&, MemoryFileSystem&) {}, true},
      {"a junction inside the tree", [&](MemoryFileSystem& fs) { fs.AddLink(from + "\\inner", secret); },
       [](MemoryFolderAccess&, MemoryFileSystem&) {}, false},
      {"a subfolder swapped for a junction before it is reached", [](MemoryFileSystem&) {},
       [&](MemoryFolderAccess& access, MemoryFileSystem& fs) {
         access.beforeStep = [&fs, &from, &secret](const std::string& path) {
           if (MemoryFileSystem::KeyOf(path) != MemoryFileSystem::KeyOf(from + "\\sub")) return;
           if (fs.RemoveTree(path)) fs.AddLink(path, secret);
         };
       },
       false},
      {"the tree's own folder swapped once held", [](MemoryFileSystem&) {},
       [&](MemoryFolderAccess& access, MemoryFileSystem& fs) {
         access.beforeStep = [&fs, &from, &secret](const std::string& path) {
           if (MemoryFileSystem::KeyOf(path) != MemoryFileSystem::KeyOf(from + "\\sub")) return;
           if (fs.RemoveTree(from)) fs.AddLink(from, secret);
         };
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFileSystem fs;
    fs.AddFile(from + "\\Tovalin.aip", "plug-in");
    fs.AddFile(from + "\\sub\\data", "data");
    fs.AddFile(secret + "\\key", "bob's secret");
    fs.AddFolder(kIncoming + "\\1");
    c.before(fs);
    bool copied = false;
    {
      MemoryFolderAccess access(fs);
      c.during(access, fs);
      copied = CopyTreeHeld(access, from, to);
    }
    EXPECT_EQ(copied, c.copied);
    for (const auto& [key, content] : fs.Tree(to)) EXPECT_NE(content, "bob's secret") << key;
    EXPECT_EQ(fs.Content(to + "\\Tovalin.aip"), "plug-in");
    if (c.copied) {
      EXPECT_EQ(fs.Tree(to), fs.Tree(from));
    }
  }
}

}  // namespace
}  // namespace corvane::testing
