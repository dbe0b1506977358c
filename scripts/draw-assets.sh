#!/usr/bin/env bash
# Draws the window's two pictures into assets/: a calm pink background the card
# sits on, and the round logo shown above the card's heading.
# Needs ImageMagick (convert). Usage: scripts/draw-assets.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
expect_arguments "scripts/draw-assets.sh" 0 "$@"
mkdir -p assets

# Without these, every run writes new timestamps and the PNGs never stop changing.
stable=(-strip -define png:exclude-chunks=date,time,tIME)

# 600x440: a soft blush gradient, two faint circles of light up top, and three
# layers of tide along the bottom edge, kept below the card (which ends at y 341).
convert -size 600x440 gradient:'#fff1ef'-'#ffd9dc' \
    -fill 'rgba(255,255,255,0.35)' -stroke none \
    -draw 'circle 545,45 545,115' \
    -fill 'rgba(255,255,255,0.25)' \
    -draw 'circle 60,40 60,92' \
    -fill '#fbc9cf' \
    -draw 'path "M 0,372 C 90,350 170,392 270,374 C 370,356 450,392 600,366 L 600,440 L 0,440 Z"' \
    -fill '#f5b1ba' \
    -draw 'path "M 0,398 C 110,378 200,414 310,398 C 420,382 500,412 600,392 L 600,440 L 0,440 Z"' \
    -fill '#ec98a3' \
    -draw 'path "M 0,422 C 120,408 230,438 340,424 C 440,412 520,432 600,418 L 600,440 L 0,440 Z"' \
    "${stable[@]}" PNG24:assets/hwbg3.png

# 100x100: a red disc with two white waves across it, on transparency; the
# window shows it at 35x35 on the card's white. The waves are polylines because
# this ImageMagick fills an open Bezier path even when told not to.
wave() {  # wave LEFT RIGHT MIDDLE_Y AMPLITUDE: one period of a sine, as points
    awk -v l="$1" -v r="$2" -v m="$3" -v a="$4" 'BEGIN {
        for (x = l; x <= r; x += 2) printf "%d,%.1f ", x, m - a * sin((x - l) / (r - l) * 6.28318)
    }'
}
convert -size 100x100 xc:none \
    -fill '#e44545' -stroke none -draw 'circle 50,50 50,4' \
    -fill none -stroke white -strokewidth 7 \
    -draw "stroke-linecap round stroke-linejoin round polyline $(wave 24 76 44 8)" \
    -strokewidth 5 \
    -draw "stroke-linecap round stroke-linejoin round polyline $(wave 32 68 64 5)" \
    "${stable[@]}" PNG32:assets/cvlogo.png
