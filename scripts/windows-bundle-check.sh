#!/usr/bin/env bash
# Proves dist/tidewren-windows-x64.zip is self-contained: unzipped into a fresh
# folder whose path has a space and non-ASCII letters, started under Wine with
# nothing of ours on WINEPATH, it shows its window as it should and ends cleanly
# when closed. Runs on a virtual display of its own. Called by windows-build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
zip_file=$(pwd)/dist/tidewren-windows-x64.zip

if [ -z "${TIDEWREN_CHECK_DISPLAY:-}" ]; then
    export TIDEWREN_CHECK_DISPLAY=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$0" "$@"
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
folder="$root/Tidewren Prüfung 小林"
mkdir -p "$folder"
unzip -q "$zip_file" -d "$folder"
cd "$folder/tidewren"

unset WINEPATH
export WINEDEBUG=-all
started=$SECONDS
wine tidewren.exe &
program=$!

window=""
for _ in $(seq 1 120); do
    window=$(xdotool search --onlyvisible --name '^Tidewren$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.5
done
if [ -z "$window" ]; then
    echo "bundle check: no Tidewren window within a minute" >&2
    kill "$program" 2>/dev/null || true
    exit 1
fi
sleep 3  # let it paint
import -window "$window" "$root/shot.png"
cp "$root/shot.png" "${TIDEWREN_SHOT:-/dev/null}" 2>/dev/null || true

pixel() {
    convert "$root/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}
failures=0
expect() {  # expect <what> <x> <y> <hex RRGGBB>
    local got
    got=$(pixel "$2" "$3")
    if [ "${got^^}" != "${4^^}" ]; then
        echo "bundle check: $1 at ($2,$3) is #$got, not #$4" >&2
        failures=$((failures + 1))
    fi
}
size=$(identify -format '%wx%h' "$root/shot.png")
[ "$size" = 600x440 ] || { echo "bundle check: the window is $size, not 600x440" >&2; failures=$((failures + 1)); }
expect "the card" 150 115 FFFFFF
expect "the card" 450 325 FFFFFF
expect "the card's corner" 135 99 FFE0E0
expect "the Submit button" 196 294 E44545
expect "the logo's ground" 284 126 FFFFFF
logo=$(pixel 300 135)
if [ $((16#${logo:0:2})) -le 200 ] || [ $((16#${logo:2:2})) -ge 100 ]; then
    echo "bundle check: the logo at (300,135) is #$logo, not red" >&2
    failures=$((failures + 1))
fi

# Closed as a user closes it: the window's close message, not a kill.
wine taskkill /im tidewren.exe >/dev/null 2>&1 || true
status=0
for _ in $(seq 1 60); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.5
done
if kill -0 "$program" 2>/dev/null; then
    echo "bundle check: the program did not end when its window was closed" >&2
    kill "$program" 2>/dev/null || true
    failures=$((failures + 1))
else
    wait "$program" || status=$?
    [ "$status" -eq 0 ] || { echo "bundle check: the program ended with status $status" >&2; failures=$((failures + 1)); }
fi
wineserver -k 2>/dev/null || true

if [ $failures -ne 0 ]; then
    exit 1
fi
echo "bundle check: passed in $((SECONDS - started)) s (unzipped into '$folder', window checked, closed cleanly)"
