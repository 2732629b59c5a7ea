#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of what the package carries, each with the tool a distribution uses for it:
#   check.sh desktop FILE        desktop-file-validate
#   check.sh metainfo FILE       appstreamcli validate --pedantic, nothing reported at all
#   check.sh deb BUILD_DIR ID    builds the .deb with CPack and checks its contents (the
#                                files named after the component id ID) and lintian down
#                                to pedantic tags, no tag at all
#   check.sh licence SOURCE_DIR  every tracked source, build and script file names its
#                                licence with an SPDX identifier
# A missing tool skips the check (exit code 77) with a message naming its Debian package.
set -euo pipefail

skip_without() {
    local tool=$1 package=$2
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (Debian package $package)"
        exit 77
    fi
}

fail() {
    echo "FAIL: $*"
    exit 1
}

check_desktop() {
    skip_without desktop-file-validate desktop-file-utils
    local report
    report=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate: $report"
    [[ -z "$report" ]] || fail "desktop-file-validate reports: $report"
    echo "PASS: desktop-file-validate $1"
}

check_metainfo() {
    skip_without appstreamcli appstream
    local report
    report=$(appstreamcli validate --pedantic --no-net --explain "$1" 2>&1) ||
        fail "appstreamcli: $report"
    echo "$report"
    # Success with pedantic hints reads "Validation was successful: pedantic: 1".
    [[ "$report" == *"Validation was successful." ]] || fail "appstreamcli reports findings"
    echo "PASS: appstreamcli validate --pedantic $1"
}

# The width and height stored in a PNG's header.
png_size() {
    local bytes
    read -ra bytes < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

check_contents() {
    local root=$1 id=$2
    local expected=(
        usr/bin/vetrolan
        usr/share/man/man1/vetrolan.1.gz
        usr/share/man/cs/man1/vetrolan.1.gz
        usr/share/doc/vetrolan/copyright
        usr/share/doc/vetrolan/changelog.gz
        "usr/share/applications/$id.desktop"
        "usr/share/metainfo/$id.metainfo.xml"
        "usr/share/icons/hicolor/scalable/apps/$id.svg"
    )
    local size
    for size in 16 32 48 64 128 256; do
        expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
    done
    local path
    for path in "${expected[@]}"; do
        [[ -f "$root/$path" ]] || fail "the package lacks /$path"
    done
    for size in 16 32 48 64 128 256; do
        path="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        [[ $(png_size "$path") == "${size}x${size}" ]] ||
            fail "/${path#"$root"/} is $(png_size "$path"), not ${size}x${size}"
    done
    cmp -s "$root/usr/share/doc/vetrolan/copyright" "$source_dir/packaging/debian/copyright" ||
        fail "the packaged copyright file differs from packaging/debian/copyright"
    echo "PASS: the package holds the program, manual page, copyright, changelog, desktop entry, metainfo and icons"
}

check_deb() {
    local build=$1 id=$2
    skip_without cpack cmake
    skip_without dpkg-deb dpkg
    skip_without lintian lintian
    local out=$build/package-check
    rm -rf "$out"
    mkdir -p "$out"
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
        fail "cpack: $(cat "$out/cpack.log")"
    local debs=("$out"/vetrolan_*.deb)
    [[ -f "${debs[0]}" ]] || fail "cpack made no vetrolan_*.deb"
    echo "built ${debs[0]##*/}"
    dpkg-deb -x "${debs[0]}" "$out/root"
    check_contents "$out/root" "$id"

    local report status=0
    # Every tag shows, down to pedantic and experimental ones, and every tag fails.
    report=$(lintian --display-level '>=pedantic' --display-experimental --tag-display-limit 0 \
        --fail-on error,warning,info,pedantic,experimental "${debs[0]}" 2>&1) || status=$?
    echo "lintian --display-level '>=pedantic' --display-experimental:"
    echo "${report:-(no tags)}"
    ((status == 0)) || fail "lintian exited with $status"
    if grep -qE '^[EWIPXO]: ' <<<"$report"; then
        fail "lintian reports tags"
    fi
    echo "PASS: lintian reports nothing"
}

# Files that carry no comment: data, pictures, the licence itself and Debian's own formats.
licence_exempt='^(fuzz/corpus/|LICENSE$|README\.md$|\.gitignore$|packaging/debian/(changelog|copyright)$)|\.(ico|png)$'

check_licence() {
    skip_without git git
    git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
        { echo "SKIP: $1 is not a git checkout, so its tracked files are unknown"; exit 77; }
    local missing=() file
    while IFS= read -r file; do
        [[ "$file" =~ $licence_exempt ]] && continue
        grep -q 'SPDX-License-Identifier: ' "$1/$file" || missing+=("$file")
    done < <(git -C "$1" ls-files)
    ((${#missing[@]} == 0)) || fail "no SPDX identifier in: ${missing[*]}"
    echo "PASS: every tracked file names its licence"
}

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
case ${1:-} in
    desktop) check_desktop "$2" ;;
    metainfo) check_metainfo "$2" ;;
    deb) check_deb "$2" "$3" ;;
    licence) check_licence "$2" ;;
    *)
        echo "usage: $0 desktop FILE | metainfo FILE | deb BUILD_DIR | licence SOURCE_DIR" >&2
        exit 2
        ;;
esac
