#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Rewrites JSON files in place without the blanks between their tokens (the site's layout,
# catalogues and manifest, as the browser downloads them); the values stay as they are.
#   compact_json.py <file>...
import json
import pathlib
import sys

for name in sys.argv[1:]:
    path = pathlib.Path(name)
    value = json.loads(path.read_text(encoding="utf-8"))
    path.write_text(json.dumps(value, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
