#!/usr/bin/env python3
"""Makes the benchmark's test folders once and reuses them.

Usage: make_folders.py DATA_DIR COUNT [COUNT ...]
Each folder files-COUNT holds COUNT listed files (names of mixed case and length, some
Cyrillic; sizes from empty to several megabytes, and a few sparse files over 4 GiB), plus a
few hidden files and subfolders, which are not listed. A COUNT written as long-COUNT makes
the folder long-COUNT, whose names are all 240 characters long. The files take no disk
space: their sizes are set, their bytes never written.
"""

import os
import random
import sys

LATIN = ["report", "Invoice", "PHOTO", "scan", "Draft", "budget", "Notes", "readme", "Backup", "data",
         "IMG", "Contract", "letter", "Summary", "table", "Archive", "plan", "Minutes", "memo", "Log"]
CYRILLIC = ["отчёт", "Счёт", "ФОТО", "письмо", "Договор", "заметки", "Архив", "таблица", "План", "смета"]
EXTENSIONS = [".txt", ".pdf", ".docx", ".jpg", ".xlsx", ".zip", "", ".DAT", ".log", ".csv"]
HUGE = [(1 << 32) + 5, 5 << 30, 6 << 30 | 12345, 3 << 31, 9 << 30]


def name_of(rng, index):
    words = [rng.choice(CYRILLIC if rng.random() < 0.1 else LATIN) for _ in range(rng.randint(1, 4))]
    words = [w.upper() if rng.random() < 0.2 else w.lower() if rng.random() < 0.3 else w for w in words]
    separator = rng.choice([" ", "_", "-", ""])
    return f"{separator.join(words)}{separator}{index:07d}{rng.choice(EXTENSIONS)}"


def long_name_of(rng, index):
    """240 characters of words, Latin only so that the name fits the file system's 255 bytes."""
    words = []
    while sum(len(w) + 1 for w in words) < 240:
        words.append(rng.choice(LATIN))
    return (" ".join(words))[:228] + f" {index:07d}.txt"


def size_of(rng, index, count):
    if index < len(HUGE) and count >= 1000:
        return HUGE[index]
    roll = rng.random()
    if roll < 0.05:
        return 0
    if roll < 0.6:
        return rng.randint(1, 99999)
    return rng.randint(100000, 50_000_000)


def make(data, kind):
    long_names = kind.startswith("long-")
    count = int(kind.split("-")[-1])
    folder = os.path.join(data, f"long-{count}" if long_names else f"files-{count}")
    done = os.path.join(folder, ".complete")
    if os.path.exists(done):
        return folder
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(count)
    for index in range(count):
        name = long_name_of(rng, index) if long_names else name_of(rng, index)
        fd = os.open(os.path.join(folder, name), os.O_CREAT | os.O_WRONLY, 0o644)
        os.ftruncate(fd, size_of(rng, index, count))
        os.close(fd)
    for index in range(max(3, count // 1000)):  # names starting with a dot are hidden files
        open(os.path.join(folder, f".hidden-{index}"), "w").close()
    for index in range(10):
        os.makedirs(os.path.join(folder, f"Subfolder {index}"), exist_ok=True)
    open(done, "w").close()
    return folder


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    for kind in sys.argv[2:]:
        print(make(sys.argv[1], kind))


if __name__ == "__main__":
    main()
