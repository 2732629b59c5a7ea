#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a language's message catalogue against the texts that the code marks for translation:
#
#   check_catalogue.sh SOURCE_DIR PO_FILE WORK_DIR
#
# xgettext collects the marked texts of core/, layout/ and the browser's module (web/), by the
# keywords of core/text/language.h, into a .pot; the check fails where a marked text has no
# entry in the .po file, where an entry has no translation or is marked fuzzy, and where an
# entry's text is no longer marked in the code (stale).
set -euo pipefail

source_dir=$1
po_file=$2
work_dir=$3

for tool in xgettext msgcmp msgmerge msgattrib; do
    if ! command -v "$tool" >/dev/null; then
        echo "check_catalogue: $tool is missing (Debian package gettext: bash scripts/setup.sh test)" >&2
        exit 1
    fi
done

mkdir -p "$work_dir"
pot="$work_dir/core.pot"
merged="$work_dir/merged.po"

cd "$source_dir"
mapfile -t sources < <(find core layout web \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
xgettext --language=C++ --from-code=UTF-8 --keyword --keyword=Tr --keyword=TrView \
    --keyword=TrFormat:1 --keyword=Translatable --output="$pot" "${sources[@]}" 2>/dev/null

status=0
# Every marked text in the .po file (msgcmp names each one that is missing).
if ! msgcmp --use-untranslated "$po_file" "$pot"; then
    echo "check_catalogue: texts marked in the code but missing from $po_file (above)" >&2
    status=1
fi

msgmerge --quiet --no-fuzzy-matching --output-file="$merged" "$po_file" "$pot"
report() {
    local what=$1
    shift
    local found
    found=$(msgattrib --no-wrap "$@" "$merged" | grep '^#\?~\? \?msgid "' | grep -v '^msgid ""$' || true)
    if [[ -n "$found" ]]; then
        echo "check_catalogue: $what in $po_file:" >&2
        echo "$found" >&2
        status=1
    fi
}
report "entries without a translation" --untranslated --no-obsolete
report "entries marked fuzzy" --only-fuzzy --no-obsolete
report "stale entries (the code no longer marks them)" --only-obsolete
count=$(grep -c '^msgid "' "$pot" || true)
echo "check_catalogue: $((count - 1)) marked texts checked against $po_file"
exit "$status"
