#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows the desktop icon as panels show it: the hicolor PNGs of a build, 256 px down to 16 px
# (and 16 px enlarged six times, to see its pixels), on Breeze's dark and light window colours,
# Adwaita's dark header bar, black and white, one panel above the other.
#
#   tools/icon_panels.sh [OUT.png] [BUILD_DIR]     (defaults: icon-panels.png, build)
#
# Needs imagemagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-icon-panels.png}
icons=${2:-$root/build}/packaging/icons
name=cz.vetrolan.vetrolan.png
[[ -f "$icons/256x256/$name" ]] || { echo "no icons in $icons; build first" >&2; exit 1; }

panels=()
for colour in '#31363b' '#303030' '#000000' '#eff0f1' '#ffffff'; do
    panel=$(mktemp --suffix=.png)
    panels+=("$panel")
    convert -size 520x270 "xc:$colour" \
        "$icons/256x256/$name" -geometry +6+6 -composite \
        "$icons/128x128/$name" -geometry +270+6 -composite \
        "$icons/64x64/$name" -geometry +405+6 -composite \
        "$icons/48x48/$name" -geometry +270+140 -composite \
        "$icons/32x32/$name" -geometry +325+140 -composite \
        "$icons/16x16/$name" -geometry +365+140 -composite \
        \( "$icons/16x16/$name" -filter point -resize 600% \) -geometry +405+140 -composite \
        "$panel"
done
convert "${panels[@]}" -append "$out"
rm -f "${panels[@]}"
echo "$out"
