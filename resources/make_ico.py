#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes vetrolan.ico, the Windows icon MAINICON, from vetrolan.xpm: one 32 x 32 image in
16 colours (4 bits per pixel) with a transparency mask. Run it after changing the XPM."""
import pathlib
import re
import struct

HERE = pathlib.Path(__file__).resolve().parent


def read_xpm(path):
    strings = re.findall(r'"([^"]*)"', path.read_text())
    width, height, count, chars = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for entry in strings[1:1 + count]:
        key, colour = entry[:chars], entry[chars:].split()[1]  # "<key> c <colour>"
        palette[key] = None if colour.lower() == "none" else colour
    rows = strings[1 + count:1 + count + height]
    return width, height, palette, rows, chars


def main():
    width, height, palette, rows, chars = read_xpm(HERE / "vetrolan.xpm")
    colours = [c for c in palette.values() if c is not None]
    assert len(colours) == 16 and width == 32 and height == 32
    index = {key: colours.index(c) for key, c in palette.items() if c is not None}

    bgr = b"".join(bytes((int(c[5:7], 16), int(c[3:5], 16), int(c[1:3], 16), 0)) for c in colours)
    pixels = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bitmaps run bottom-up
        keys = [row[i:i + chars] for i in range(0, len(row), chars)]
        for left, right in zip(keys[0::2], keys[1::2]):
            pixels.append((index.get(left, 0) << 4) | index.get(right, 0))
        bits = 0
        for key in keys:
            bits = (bits << 1) | (1 if palette[key] is None else 0)
        mask += bits.to_bytes(4, "big")

    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0,
                         len(pixels) + len(mask), 0, 0, 16, 0)
    image = header + bgr + bytes(pixels) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 6 + 16)
    (HERE / "vetrolan.ico").write_bytes(directory + entry + image)


if __name__ == "__main__":
    main()
