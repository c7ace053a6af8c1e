#!/usr/bin/env bash
# What TovalinManager.exe is made of: links the program once more, exactly as the
# Windows build does but with a linker map, into a scratch folder, and prints the
# stripped size, the largest contributors by library and the largest of our own object
# files (the bytes each kept in the program's sections after section garbage collection).
#
#   tools/bench/size-map.sh [--windows-build DIR] [--top N]   (build/windows, 15)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
windows="$build/windows"
top=15
while [ $# -gt 0 ]; do
  case "$1" in
    --windows-build) windows="${2:?--windows-build needs a folder}"; shift 2 ;;
    --top) top="${2:?--top needs a number}"; shift 2 ;;
    *) echo "usage: $0 [--windows-build DIR] [--top N]" >&2; exit 2 ;;
  esac
done
windows="$(cd "$windows" && pwd)"
cmake --build "$windows" -j "$jobs" --target TovalinManager >/dev/null
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The build's own link command, sent to the scratch folder with a map beside it.
link=$(ninja -C "$windows" -t commands app/TovalinManager.exe | tail -n 1)
link="${link//-o app\/TovalinManager.exe/-o $scratch/TovalinManager.exe -Wl,-Map=$scratch/map.txt}"
link="${link//-Wl,--out-implib,app\/libTovalinManager.dll.a/}"
(cd "$windows" && eval "$link")
x86_64-w64-mingw32-strip -o "$scratch/stripped.exe" "$scratch/TovalinManager.exe"
echo "TovalinManager.exe: $(stat -c %s "$windows/app/TovalinManager.exe") bytes as built (stripped)," \
  "$(stat -c %s "$scratch/stripped.exe") bytes relinked and stripped"
x86_64-w64-mingw32-size -A "$scratch/stripped.exe" | awk 'NR > 2 && $2 > 0 {printf "  section %-10s %9d bytes\n", $1, $2}'

python3 - "$scratch/map.txt" "$top" <<'EOF'
import collections, os, re, sys

path, top = sys.argv[1], int(sys.argv[2])
text = open(path, errors="replace").read()
# Only what the linker kept: the memory map, not the list of discarded sections.
text = text[text.find("Linker script and memory map"):]
# An input section: " .text.name  0xADDRESS  0xSIZE  file" (the name may stand alone on
# its line, with address, size and file on the next).
entry = re.compile(r"^ (\.[^\s]+)\s*\n?\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*)$", re.M)
by_library = collections.Counter()
by_object = collections.Counter()
for section, size, source in entry.findall(text):
    if section.startswith((".debug", ".stab", ".reloc")):
        continue
    size = int(size, 16)
    member = re.match(r"(.*)\((.*)\)$", source.strip())
    if member:
        library, obj = os.path.basename(member.group(1)), member.group(2)
    else:
        library, obj = "(program objects)", os.path.basename(source.strip())
    by_library[library] += size
    if library.startswith("libcorvane") or library == "(program objects)":
        by_object[f"{obj} ({library})"] += size
total = sum(by_library.values())
print(f"kept input sections: {total} bytes")
print("by library:")
for name, size in by_library.most_common(top):
    print(f"  {size:9d}  {100.0 * size / total:5.1f} %  {name}")
print(f"our largest object files:")
for name, size in by_object.most_common(top):
    print(f"  {size:9d}  {100.0 * size / total:5.1f} %  {name}")
EOF
