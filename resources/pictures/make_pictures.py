#!/usr/bin/env python3
# Turns the text picture sources in this folder into the program's .bmp and .ico files.
# Usage: python3 make_pictures.py OUTPUT_DIR
# Source format: '#' starts a comment; "size W H", then "palette" with lines "C RRGGBB" or
# "C none" (transparent, icons only), then "pixels" with H rows of W palette characters, top row first.
# icon*.txt sources all go into quorvel.ico; every other NAME.txt becomes a 24-bit NAME.bmp.
# A bitmap drawn again for high pixel densities is NAME_24.txt or NAME_32.txt, that many
# pixels square; NAME.txt itself is the 16-pixel original.

import struct
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ICON_NAME = "quorvel.ico"
TRANSPARENT = None


class SourceError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


class Picture:
    def __init__(self, path, size_line, width, height, rows, none_line):
        self.path = path
        self.size_line = size_line
        self.width = width
        self.height = height
        self.rows = rows  # top to bottom; each row a list of (r, g, b) or TRANSPARENT
        self.none_line = none_line  # where a 'none' colour was declared, if anywhere

    def colours(self):
        seen = []
        for row in self.rows:
            for colour in row:
                if colour is not TRANSPARENT and colour not in seen:
                    seen.append(colour)
        return seen


def strip_comment(text):
    return text.split("#", 1)[0].strip()


def parse_colour(path, number, text):
    if text == "none":
        return TRANSPARENT
    if len(text) != 6 or any(c not in "0123456789abcdefABCDEF" for c in text):
        raise SourceError(path, number, f"bad colour '{text}', expected RRGGBB or none")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def parse_size(path, number, words):
    if len(words) != 3 or not words[1].isdigit() or not words[2].isdigit():
        raise SourceError(path, number, "expected 'size WIDTH HEIGHT'")
    width, height = int(words[1]), int(words[2])
    if not 1 <= width <= 256 or not 1 <= height <= 256:
        raise SourceError(path, number, "size must be between 1 and 256")
    return width, height


def parse_palette_entry(path, number, line, palette):
    words = line.split()
    if len(words) != 2 or len(words[0]) != 1:
        raise SourceError(path, number, "expected palette entry 'C RRGGBB' or 'C none'")
    char = words[0]
    if char in palette:
        raise SourceError(path, number, f"palette character '{char}' defined twice")
    palette[char] = parse_colour(path, number, words[1])


def parse_pixel_row(path, number, line, width, palette):
    if len(line) != width:
        raise SourceError(path, number, f"row is {len(line)} pixels wide, expected {width}")
    for char in line:
        if char not in palette:
            raise SourceError(path, number, f"character '{char}' is not in the palette")
    return [palette[char] for char in line]


def read_ascii(path):
    data = path.read_bytes()
    try:
        return data.decode("ascii")
    except UnicodeDecodeError as error:
        raise SourceError(path, data.count(b"\n", 0, error.start) + 1, "non-ASCII character")


def parse_picture(path):
    size = None
    size_line = None
    palette = {}
    none_line = None
    rows = []
    section = None
    number = 0
    for number, raw in enumerate(read_ascii(path).splitlines(), start=1):
        line = strip_comment(raw)
        if not line:
            continue
        words = line.split()
        if words[0] == "size" and section is None:
            size = parse_size(path, number, words)
            size_line = number
        elif line in ("palette", "pixels"):
            if size is None:
                raise SourceError(path, number, f"'{line}' before 'size'")
            section = line
        elif section == "palette":
            parse_palette_entry(path, number, line, palette)
            if TRANSPARENT in palette.values() and none_line is None:
                none_line = number
        elif section == "pixels":
            if len(rows) == size[1]:
                raise SourceError(path, number, f"more than {size[1]} pixel rows")
            rows.append(parse_pixel_row(path, number, line, size[0], palette))
        else:
            raise SourceError(path, number, f"unexpected line '{line}'")
    if size is None:
        raise SourceError(path, number, "no 'size' line")
    if len(rows) != size[1]:
        raise SourceError(path, number, f"{len(rows)} pixel rows, expected {size[1]}")
    return Picture(path, size_line, size[0], size[1], rows, none_line)


def padded(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def bmp_bytes(picture):
    pixels = b"".join(
        padded(b"".join(bytes((b, g, r)) for r, g, b in row))
        for row in reversed(picture.rows))
    offset = 14 + 40
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, picture.width, picture.height, 1, 24, 0,
                       len(pixels), 0, 0, 0, 0)
    return header + info + pixels


def pack_bits(bits):
    data = bytearray((len(bits) + 7) // 8)
    for i, bit in enumerate(bits):
        if bit:
            data[i // 8] |= 0x80 >> (i % 8)
    return bytes(data)


def icon_image_bytes(picture):
    # Index 0 stays black: transparent pixels point at it, as the AND mask expects.
    palette = [(0, 0, 0)] + [c for c in picture.colours() if c != (0, 0, 0)]
    if len(palette) > 256:
        raise SourceError(picture.path, 1, f"{len(palette)} colours, an icon holds at most 256")
    index = {colour: i for i, colour in enumerate(palette)}
    bottom_up = list(reversed(picture.rows))
    xor = b"".join(
        padded(bytes(0 if c is TRANSPARENT else index[c] for c in row)) for row in bottom_up)
    mask = b"".join(
        padded(pack_bits([c is TRANSPARENT for c in row])) for row in bottom_up)
    info = struct.pack("<IiiHHIIiiII", 40, picture.width, picture.height * 2, 1, 8, 0,
                       len(xor) + len(mask), 0, 0, 0, 0)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    colours += b"\0" * (4 * 256 - len(colours))
    return info + colours + xor + mask


def ico_bytes(pictures):
    images = [icon_image_bytes(p) for p in pictures]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for picture, image in zip(pictures, images):
        # A size of 256 is stored as 0.
        directory += struct.pack("<BBBBHHII", picture.width % 256, picture.height % 256,
                                 0, 0, 1, 8, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def check_bitmap_source(picture):
    if picture.none_line is not None:
        raise SourceError(picture.path, picture.none_line,
                          "'none' is for icons; a bitmap's bottom-left colour is its transparent key")
    _, _, suffix = picture.path.stem.rpartition("_")
    if suffix.isdigit() and (picture.width, picture.height) != (int(suffix), int(suffix)):
        raise SourceError(picture.path, picture.size_line, f"drawn {picture.width} x {picture.height}, "
                                           f"its name says {suffix} x {suffix}")


def main(argv):
    if len(argv) != 2:
        print("usage: make_pictures.py OUTPUT_DIR", file=sys.stderr)
        return 2
    out = Path(argv[1])
    icons = []
    outputs = {}  # every source is checked before anything is written
    try:
        for path in sorted(HERE.glob("*.txt")):
            picture = parse_picture(path)
            if path.stem.startswith("icon"):
                icons.append(picture)
            else:
                check_bitmap_source(picture)
                outputs[f"{path.stem}.bmp"] = bmp_bytes(picture)
        if not icons:
            print(f"make_pictures: {HERE}: no icon*.txt source found", file=sys.stderr)
            return 1
        icons.sort(key=lambda p: -p.width)  # largest first, the order icon readers expect
        outputs[ICON_NAME] = ico_bytes(icons)
    except SourceError as error:
        print(f"make_pictures: {error}", file=sys.stderr)
        return 1
    out.mkdir(parents=True, exist_ok=True)
    for name, data in outputs.items():
        (out / name).write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
