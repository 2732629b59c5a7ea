#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the code points that the site's fonts keep, one U+XXXX a line for pyftsubset's
# --unicodes-file: the ranges of font_characters.txt, every character outside ASCII that the
# given texts (files, or folders searched for sources) contain, and every character of a
# drawing's (.svg) texts, so that a text added to the page, the core or a drawing is never
# drawn in a fallback font.
#   font_characters.py <ranges> <output> <text or folder>...
import pathlib
import sys
import unicodedata
import xml.etree.ElementTree

SourceSuffixes = {".cpp", ".h", ".po", ".js", ".mjs", ".html", ".json", ".webmanifest", ".svg", ".in"}


def ReadRanges(path):
    points = set()
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        entry = line.split("#", 1)[0].strip()
        if not entry:
            continue
        first, _, last = entry.removeprefix("U+").partition("-")
        points.update(range(int(first, 16), int(last or first, 16) + 1))
    return points


def TextFiles(argument):
    path = pathlib.Path(argument)
    if path.is_dir():
        return sorted(file for file in path.rglob("*") if file.suffix in SourceSuffixes)
    return [path]


# The characters that a drawing shows: those of its text elements, ASCII included.
def DrawingCharacters(file):
    texts = xml.etree.ElementTree.parse(file).getroot().itertext()
    return {ord(character) for text in texts for character in text if character.isprintable()}


def UsedCharacters(arguments):
    points = set()
    for argument in arguments:
        for file in TextFiles(argument):
            if file.suffix == ".svg":
                points.update(DrawingCharacters(file))
                continue
            points.update(ord(character) for character in file.read_text(encoding="utf-8")
                          if ord(character) > 0x7E and character.isprintable())
    return points


def main():
    ranges, output, *texts = sys.argv[1:]
    # Unassigned code points inside the ranges are left out: no font has them.
    points = {point for point in ReadRanges(ranges) | UsedCharacters(texts)
              if unicodedata.category(chr(point)) != "Cn"}
    lines = "".join(f"U+{point:04X}\n" for point in sorted(points))
    target = pathlib.Path(output)
    if not target.exists() or target.read_text(encoding="ascii") != lines:
        target.write_text(lines, encoding="ascii")


main()
