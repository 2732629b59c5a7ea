#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a translated layout description as what it changes in the Czech one: the page loads
# the Czech layout always and a language's changes beside it, a tenth of a second layout's
# bytes. Objects hold only their changed members; the controls are named by their "name";
# any other changed value stands whole. The page applies them (WithOverrides in
# site/layout.js); this script checks that doing so gives the translated layout exactly.
#   layout_overrides.py <czech.json> <translated.json> <output.json>
import json
import pathlib
import sys


def Changes(base, translated):
    if isinstance(base, dict) and isinstance(translated, dict) and base.keys() == translated.keys():
        changes = {}
        for key, value in translated.items():
            if key == "controls":
                controls = ControlChanges(base[key], value)
                if controls:
                    changes[key] = controls
            elif value != base[key]:
                changes[key] = Changes(base[key], value)
        return changes
    return translated


def ControlChanges(base, translated):
    names = [control["name"] for control in base]
    if names != [control["name"] for control in translated]:
        sys.exit("layout_overrides.py: the translated layout has other controls than the Czech one")
    return {new["name"]: Changes(old, new) for old, new in zip(base, translated) if old != new}


# The same rules as the page's WithOverrides.
def Applied(base, changes):
    if not isinstance(changes, dict) or not isinstance(base, dict):
        return changes
    result = dict(base)
    for key, value in changes.items():
        if key == "controls":
            result[key] = [Applied(control, value.get(control["name"], {})) for control in base[key]]
        else:
            result[key] = Applied(base[key], value)
    return result


def main():
    czech, translated, output = sys.argv[1:]
    base = json.loads(pathlib.Path(czech).read_text(encoding="utf-8"))
    target = json.loads(pathlib.Path(translated).read_text(encoding="utf-8"))
    changes = Changes(base, target)
    if Applied(base, changes) != target:
        sys.exit(f"layout_overrides.py: the changes do not give {translated}")
    pathlib.Path(output).write_text(json.dumps(changes, ensure_ascii=False, separators=(",", ":")),
                                    encoding="utf-8")


main()
