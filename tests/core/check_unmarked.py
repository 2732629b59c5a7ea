#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails where a Czech-looking text of core/, layout/ or web/ is not marked for translation.

    check_unmarked.py SOURCE_DIR

A text looks Czech when it has a letter with a Czech diacritic or the Czech quotation marks
„ “. xgettext lists every string literal outside comments with its place, once with the
marking keywords of core/text/language.h and once with all; a Czech-looking literal at a
place that the first list lacks is unmarked. The file formats' own words (the notation of the
local-loss items, the names of the materials and shapes, the file's column headings) are the
same in every language and are allowed by the list below.
"""
import re
import subprocess
import sys
from pathlib import Path

# The file formats' words, which stay Czech in every language.
FILE_FORMAT_TEXTS = {
    # the notation of the local-loss items (core/fittings)
    "předchozí", "sání", "koleno segmentové", "odbočka", "průchod", "odbočka sání",
    "průchod sání", "rozšíření", "zúžení", "výstup", "mřížka", "výměník", "tlumič",
    "požární klapka",
    # the names of the materials and the shapes, and the typed roughness (the material cell)
    "pozinkovaný plech", "pozinkovaný plech, spirálně vinutý", "nerezová ocel",
    "ohebná hadice", "kruhový", "obdélníkový", "vlastní k",
    # the titles of the file's headings of the schedule's inputs, before their units
    "Nadmořská výška", "Limit přebytku",
}

CZECH = re.compile("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ„“]")
KEYWORDS = ["--keyword", "--keyword=Tr", "--keyword=TrView", "--keyword=TrFormat:1",
            "--keyword=Translatable"]


def literals(sources, options, source_dir):
    """The extracted texts, each with the set of its places "file:line"."""
    output = subprocess.run(
        ["xgettext", "--language=C++", "--from-code=UTF-8", "--no-wrap", "--output=-"]
        + options + sources,
        cwd=source_dir, check=True, capture_output=True, text=True).stdout
    texts = {}
    places = set()
    for entry in output.split("\n\n"):
        places = set()
        msgid = None
        for line in entry.splitlines():
            if line.startswith("#: "):
                places.update(line[3:].split())
            elif line.startswith("msgid "):
                msgid = line[len('msgid "'):-1]
        if msgid:
            texts.setdefault(msgid, set()).update(places)
    return texts


def main():
    source_dir = Path(sys.argv[1])
    sources = sorted(str(path.relative_to(source_dir))
                     for folder in ("core", "layout", "web")
                     for path in (source_dir / folder).rglob("*")
                     if path.suffix in (".cpp", ".h"))
    marked = literals(sources, KEYWORDS, source_dir)
    every = literals(sources, ["--extract-all"], source_dir)
    faults = []
    for text, places in sorted(every.items()):
        if not CZECH.search(text) or text in FILE_FORMAT_TEXTS:
            continue
        for place in sorted(places - marked.get(text, set())):
            faults.append(f"{place}: \"{text}\"")
    for fault in faults:
        print("unmarked Czech text:", fault)
    print(f"check_unmarked: {len(sources)} files, {len(marked)} marked texts, "
          f"{len(faults)} unmarked Czech texts")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
