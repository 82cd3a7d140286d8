#!/usr/bin/env python3
"""Checks the user guide that the release carries, docs/ПРОЧТИ.txt, against what Notepad on
any Windows needs and against the program: Windows-1251 text, every line ended by CR LF,
the command line as the help window gives it, each of its arguments explained, each value of
the size flag and every exit code named, and no exit code the program does not have.

Usage: check_guide.py [SOURCE_FOLDER]   (prints each fault; fails if there is one)
"""

import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
faults = []


def program_file(path, pattern, what):
    found = re.findall(pattern, (root / path).read_text(encoding="utf-8"))
    if not found:
        sys.exit(f"{path}: no {what} found; this check reads them from there")
    return found


raw = (root / "docs/ПРОЧТИ.txt").read_bytes()
try:
    text = raw.decode("cp1251")
except UnicodeDecodeError as error:
    sys.exit(f"not Windows-1251: byte 0x{raw[error.start]:02x} at offset {error.start}")
if not raw.endswith(b"\r\n"):
    faults.append("the last line has no CR LF")
lines = text.split("\r\n")
for number, line in enumerate(lines, 1):
    bad = [f"0x{ord(c):02x}" for c in line if ord(c) < 0x20]
    if bad:
        faults.append(f"line {number}: a CR or LF alone, or another control character ({', '.join(bad)})")

# The command line exactly as the help window states it, and a line of its own for each argument.
syntax = program_file("ui/help_text.h", r'L"(Quorvel\.exe \[[^"]*\]), "', "command-line syntax")[0]
if syntax not in lines:
    faults.append(f"no line reads the command line: {syntax}")
for argument in re.findall(r"\[(\w+)\]", syntax):
    if not any(re.match(rf"{argument}\s", line) for line in lines):
        faults.append(f"no line explains the argument {argument}")

# Every value of the size flag that the program takes, in the flag's own line.
flag_values = program_file("app/command_line.cpp", r'flag == L"(\w+)"', "size flag values")
flag_text = next((line for line in lines if line.startswith("ShowFileSize")), "")
for value in flag_values:
    if not re.search(rf"(^|\W){value}(\W|$)", flag_text):
        faults.append(f'the size flag\'s line does not name the value "{value}"')

# The exit codes: under their heading, one line each, starting with the code.
codes = set(program_file("app/exit_code.h", r"kExit\w+ = (\d+),", "exit codes"))
heading = "Коды завершения:"
if heading not in lines:
    faults.append(f"no heading {heading}")
else:
    listed = set()
    for line in lines[lines.index(heading) + 1:]:
        if not line:
            break
        match = re.match(r"(\d+)\s", line)
        if match:
            listed.add(match.group(1))
    for code in sorted(codes - listed):
        faults.append(f"the exit code {code} is not named")
    for code in sorted(listed - codes):
        faults.append(f"the exit code {code} is named, but the program has none such")

for fault in faults:
    print(f"docs/ПРОЧТИ.txt: {fault}")
sys.exit(1 if faults else 0)
