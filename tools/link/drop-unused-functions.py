#!/usr/bin/env python3
"""Link launcher that lets section garbage collection drop the functions nothing calls.

The PE linker's default script keeps every unwind entry (KEEP(*(.pdata*))), and each
function's unwind entry refers to the function, so with -ffunction-sections and
--gc-sections no function of a linked object is ever dropped. This launcher runs the
link command it is given three times:

1. as given, with --verbose, to read the default linker script the link uses;
2. with that script minus the KEEP of the unwind entries and with --print-gc-sections
   and a map: the functions the linker then removes are the ones nothing but their own
   unwind entry refers to;
3. as given, with the script of the second link plus a /DISCARD/ of those functions'
   unwind entries (.pdata and .xdata), placed before the statement that takes the others.

The linker keeps unwind entries by itself when it sweeps (without following them to
their functions), so the third link keeps the functions the second found in use, each
with its unwind entry, and drops the others and what only they referred to; unwinding
and exceptions work as before. The program's unwind table is then checked: every entry
must cover code of its own, in order, or the program is removed and the link fails.

    drop-unused-functions.py COMPILER ARGS... -o OUTPUT ARGS...

Used as the C++ linker launcher of the Windows program (CMake's CXX_LINKER_LAUNCHER).
Exits non-zero, saying why, when a link fails or the script is not of the known shape.
"""
import os
import re
import struct
import subprocess
import sys
import tempfile

SCRIPT_RULE = re.compile(r"^={20,}$", re.M)
KEEP_UNWIND = "KEEP(*(.pdata*))"
UNWIND_STATEMENT = re.compile(r"^\s*\.pdata\s+BLOCK\(", re.M)
REMOVED = re.compile(r"removing unused section '(\.text[^'\[]*)(\[[^']*\])?' in file '([^']*)'")
KEPT_TEXT = re.compile(r"^ (\.text[^\s\[]*)", re.M)


def fail(message):
    sys.stderr.write(f"drop-unused-functions: {message}\n")
    sys.exit(1)


def with_output(command, output):
    """The command with its -o operand replaced."""
    at = command.index("-o")
    return command[:at + 1] + [output] + command[at + 2:]


def run(command, what):
    # The linker's messages in English whatever the locale: they are read below.
    environment = dict(os.environ, LC_ALL="C", LANGUAGE="")
    done = subprocess.run(command, capture_output=True, text=True, env=environment)
    if done.returncode != 0:
        sys.stderr.write(done.stdout + done.stderr)
        fail(f"the {what} failed")
    return done


def default_script(command, scratch):
    verbose = run(with_output(command, os.path.join(scratch, "verbose.exe")) + ["-Wl,--verbose"],
                  "link that reads the default linker script").stdout
    parts = SCRIPT_RULE.split(verbose)
    if len(parts) < 3:
        fail("the linker printed no default script")
    script = parts[1]
    if KEEP_UNWIND not in script or not UNWIND_STATEMENT.search(script):
        fail(f"the default linker script has no '{KEEP_UNWIND}' in a .pdata statement")
    return script


def unwind_patterns(removed, kept_names):
    """ld input-section patterns for the unwind entries of the removed functions."""
    patterns = set()
    for name, group, source in removed:
        suffix = name[len(".text"):]
        unwind = f"(.pdata{suffix} .xdata{suffix})"
        if group:
            # One copy of a COMDAT function is kept and the others dropped; its unwind
            # entries go with the copy, so only a function no copy of which is kept is
            # dropped, by name in every object.
            if name not in kept_names:
                patterns.add(f"*{unwind}")
            continue
        archive = re.match(r"^(.*)\((.*)\)$", source)
        file = f"{archive.group(1)}:{archive.group(2)}" if archive else source
        patterns.add(f"{file}{unwind}")
    return sorted(patterns)


def unwind_table_fault(path):
    """What is wrong with the program's unwind table, or None when every entry covers
    code of its own, in order.

    The Windows unwinder looks functions up in this table by binary search: an entry left
    for a dropped function would point nowhere and could hide the entries after it.
    """
    with open(path, "rb") as f:
        image = f.read()
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    if struct.unpack_from("<H", image, optional)[0] != 0x20B:
        return "it is not a 64-bit Windows program"
    table_rva, table_size = struct.unpack_from("<II", image, optional + 112 + 3 * 8)
    headers = []
    for index in range(sections):
        at = optional + optional_size + 40 * index
        size, rva, raw_size, raw = struct.unpack_from("<IIII", image, at + 8)
        flags = struct.unpack_from("<I", image, at + 36)[0]
        headers.append((rva, max(size, raw_size), raw, bool(flags & 0x20000000)))

    def section_of(rva):
        return next((h for h in headers if h[0] <= rva < h[0] + h[1]), None)

    table = section_of(table_rva)
    if table is None or table_size == 0 or table_size % 12:
        return "it has no well-formed unwind table"
    offset = table[2] + table_rva - table[0]
    previous_end = 0
    for index in range(table_size // 12):
        begin, end, unwind = struct.unpack_from("<III", image, offset + 12 * index)
        code = section_of(begin)
        if (code is None or not code[3] or end <= begin or end > code[0] + code[1]
                or begin < previous_end or section_of(unwind) is None):
            return (f"unwind entry {index} ({begin:#x}-{end:#x}, unwind data {unwind:#x}) "
                    "does not cover code of its own in order")
        previous_end = end
    return None


def main(command):
    if "-o" not in command:
        fail("the link command has no -o OUTPUT")
    output = command[command.index("-o") + 1]
    with tempfile.TemporaryDirectory(dir=os.path.dirname(os.path.abspath(output))) as scratch:
        script = default_script(command, scratch)

        probe_script = os.path.join(scratch, "probe.x")
        probe_text = script.replace(KEEP_UNWIND, "*(.pdata*)")
        with open(probe_script, "w") as f:
            f.write(probe_text)
        probe_map = os.path.join(scratch, "probe.map")
        probe = run(with_output(command, os.path.join(scratch, "probe.exe")) +
                    [f"-Wl,-T,{probe_script}", "-Wl,--print-gc-sections", f"-Wl,-Map={probe_map}"],
                    "link that finds the unused functions")
        removed = REMOVED.findall(probe.stderr)
        reported = sum(1 for line in probe.stderr.splitlines()
                       if "removing unused section '.text" in line)
        if reported != len(removed):
            fail(f"read {len(removed)} of the {reported} unused functions the linker reported")
        with open(probe_map, errors="replace") as f:
            memory_map = f.read().split("Linker script and memory map", 1)[-1]
        kept_names = set(KEPT_TEXT.findall(memory_map))

        patterns = unwind_patterns(removed, kept_names)
        final_script = os.path.join(scratch, "final.x")
        discard = "  /DISCARD/ :\n  {\n" + "".join(f"    {p}\n" for p in patterns) + "  }\n"
        at = UNWIND_STATEMENT.search(probe_text).start()
        with open(final_script, "w") as f:
            f.write(probe_text[:at] + discard + probe_text[at:])
        run(command + [f"-Wl,-T,{final_script}"], "link of the program")
    fault = unwind_table_fault(output)
    if fault is not None:
        os.remove(output)  # never left where it could be run
        fail(f"{output} was removed: {fault}")


if __name__ == "__main__":
    main(sys.argv[1:])
