#!/usr/bin/env python3
"""Writes a zip whose bytes depend on nothing but the files given: their order as given,
one time for every entry, no owner, rights or times of the machine that made it.

Usage: make_zip.py ZIP SECONDS FILE...
SECONDS (Unix time, UTC) is the time every entry carries. Each FILE is stored under its
own name.

A name is stored in code page 866 without the UTF-8 flag: Windows' own unpacking and the
common archivers read such a name in the system's OEM code page, which is 866 on a
Russian system, on every Windows version; the UTF-8 flag is ignored by older ones. The
name in UTF-8 goes along in the Info-ZIP Unicode path field for the unpackers that read it.
"""

import os
import struct
import sys
import time
import zlib

UNICODE_PATH_FIELD = 0x7075
VERSION = 20  # deflate, made on MS-DOS (host 0): no Unix rights in the entry


def dos_time(seconds):
    t = time.gmtime(max(seconds, 315532800))  # a zip's times start in 1980
    return (t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec // 2), ((t.tm_year - 1980) << 9) | (t.tm_mon << 5) | t.tm_mday


def name_fields(name):
    stored = name.encode("cp866")
    if name.isascii():
        return stored, b""
    utf8 = name.encode("utf-8")
    field = struct.pack("<BI", 1, zlib.crc32(stored)) + utf8
    return stored, struct.pack("<HH", UNICODE_PATH_FIELD, len(field)) + field


def deflate(data):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    return packer.compress(data) + packer.flush()


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    out, seconds, files = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    clock, date = dos_time(seconds)
    body, directory = bytearray(), bytearray()
    for path in files:
        with open(path, "rb") as f:
            data = f.read()
        name, extra = name_fields(os.path.basename(path))
        packed = deflate(data)
        crc = zlib.crc32(data)
        common = struct.pack("<HHHHHIIIHH", VERSION, 0, 8, clock, date, crc, len(packed), len(data), len(name),
                             len(extra))
        directory += struct.pack("<IH", 0x02014B50, VERSION) + common
        directory += struct.pack("<HHHII", 0, 0, 0, 0, len(body)) + name + extra
        body += struct.pack("<I", 0x04034B50) + common + name + extra + packed
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(files), len(files), len(directory), len(body), 0)
    with open(out, "wb") as f:
        f.write(body + directory + end)


if __name__ == "__main__":
    main()
