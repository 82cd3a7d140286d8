#!/usr/bin/env python3
"""Writes the entries through which Quorvel.exe calls the system libraries of its windows,
so that each library is loaded at the first call into it instead of at the start.

Usage: delayed_imports.py --nm NM --output FILE.cpp --library NAME=IMPORT_LIBRARY ... PARTS...

PARTS are the program's objects and static libraries. Every call a part makes into one of
the named libraries goes through the pointer __imp__Function (the compiler calls system
functions so); this file defines those pointers itself. Each starts at a small stub that
asks platform/delayed_import.cpp for the function, stores its address in the pointer and
jumps to it with the caller's arguments untouched. The import libraries are then no longer
needed for those functions, and the program's import table does not name their libraries.
"""

import argparse
import re
import subprocess
import sys

SYMBOL = re.compile(r"^\s*(?:[0-9a-fA-F]+\s+)?([A-Za-z])\s+(\S+)$")


def symbols(nm, path):
    """(type, name) of every symbol nm lists in an object or an archive."""
    output = subprocess.run([nm, path], check=True, capture_output=True, text=True).stdout
    for line in output.splitlines():
        match = SYMBOL.match(line)
        if match:
            yield match.group(1), match.group(2)


def exported_name(pointer):
    """The name to ask the library for: __imp__GetDC@4 gives GetDC."""
    return re.sub(r"@\d+$", "", pointer[len("__imp__"):])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--nm", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--library", action="append", default=[], help="NAME=IMPORT_LIBRARY")
    parser.add_argument("parts", nargs="+")
    args = parser.parse_args()

    library_of = {}  # __imp__ pointer -> library file name
    for option in args.library:
        name, import_library = option.split("=", 1)
        for kind, symbol in symbols(args.nm, import_library):
            if kind == "I" and symbol.startswith("__imp__"):
                library_of.setdefault(symbol, f"{name}.dll")

    needed, defined = set(), set()
    for part in args.parts:
        for kind, symbol in symbols(args.nm, part):
            if kind == "U":
                needed.add(symbol)
            else:
                defined.add(symbol)
    # A call without the pointer (a function not declared as imported) goes to a jump of ours.
    jumps = sorted(s for s in needed - defined if "__imp_" + s in library_of)
    pointers = sorted({s for s in needed if s in library_of} | {"__imp_" + s for s in jumps})

    libraries = sorted({library_of[p] for p in pointers})
    lines = [
        "// Made by cmake/delayed_imports.py: the system functions that Quorvel.exe loads on first use.",
        "// Each pointer starts at a stub that loads the function, stores it and jumps to it.",
        "",
        "asm(R\"(",
        "    .section .rdata,\"dr\"",
    ]
    for index, library in enumerate(libraries):
        lines.append(f"quorvel_library_{index}: .asciz \"{library}\"")
    for index, pointer in enumerate(pointers):
        lines += [
            "    .section .rdata,\"dr\"",
            f"quorvel_name_{index}: .asciz \"{exported_name(pointer)}\"",
            "    .data",
            "    .align 4",
            f"    .globl {pointer}",
            f"{pointer}: .long quorvel_load_{index}",
            "    .text",
            f"quorvel_load_{index}:",
            f"    pushl ${pointer}",
            f"    pushl $quorvel_name_{index}",
            f"    pushl $quorvel_library_{libraries.index(library_of[pointer])}",
            "    call _QuorvelLoadDelayedImport",
            "    addl $12, %esp",
            "    jmp *%eax",
        ]
    for jump in jumps:
        lines += ["    .text", f"    .globl {jump}", f"{jump}:", f"    jmp *__imp_{jump}"]
    lines.append(")\");")
    with open(args.output, "w") as out:
        out.write("\n".join(lines) + "\n")
    print(f"{len(pointers)} functions of {len(libraries)} libraries loaded on first use", file=sys.stderr)


if __name__ == "__main__":
    main()
