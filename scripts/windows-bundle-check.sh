#!/usr/bin/env bash
# Proves a zip that scripts/windows-bundle.sh packed is self-contained: every DLL
# that one of its programs or DLLs imports is in it or part of Windows; and
# unzipped into a fresh folder whose path has a space and non-ASCII letters,
# started under Wine with nothing of ours on WINEPATH, it shows its window as it
# should and ends cleanly when closed. Runs on a virtual display of its own.
# Called by windows-build.sh. Usage: scripts/windows-bundle-check.sh <zip>
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
expect_arguments "scripts/windows-bundle-check.sh <zip>" 1 "$@"
zip_file=$(realpath "$1")

if [ -z "${TIDEWREN_CHECK_DISPLAY:-}" ]; then
    export TIDEWREN_CHECK_DISPLAY=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$0" "$@"
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
folder="$root/Tidewren Prüfung 小林"
mkdir -p "$folder"
unzip -q "$zip_file" -d "$folder"
# Its one folder is named as the zip is, without "-windows-x64.zip".
top=$(basename "$zip_file" -windows-x64.zip)
if [ "$(ls "$folder")" != "$top" ]; then
    echo "bundle check: the zip holds $(ls "$folder" | tr '\n' ' '), not the one folder $top" >&2
    exit 1
fi
cd "$folder/$top"

# Wine has DLLs that Windows lacks (it copies MinGW's zlib1.dll into its system
# folder), so starting the program proves nothing here: the import tables do.
# Windows' own DLLs that these import, on every Windows 10 and 11.
windows_dlls=(
    kernel32 user32 gdi32 advapi32 shell32 shlwapi shcore ole32 oleaut32 comdlg32 version
    msvcrt                                      # the C runtime that MinGW links against
    ws2_32 iphlpapi dnsapi winhttp              # networking, the system's proxy settings
    crypt32 secur32 bcrypt                      # Schannel: TLS and certificates
    mpr netapi32 userenv authz winmm wtsapi32
    imm32 uxtheme dwmapi d3d9 d3d11 dxgi dwrite   # the window and its drawing
    api-ms-win-core-synch-l1-2-0                # API sets, Windows 8 and later
    api-ms-win-core-winrt-l1-1-0 api-ms-win-core-winrt-string-l1-1-0
)
# A set, looked up without a pipe: under pipefail, "printf | grep -q" fails at
# random when grep has its match before printf is done writing.
declare -A is_windows_dll=()
for dll in "${windows_dlls[@]}"; do
    is_windows_dll[$dll.dll]=1
done
missing_dlls=()
while IFS= read -r -d '' binary; do
    while read -r dll; do
        if [ -n "${is_windows_dll[${dll,,}]:-}" ] ||
            [ -e "$(find . -maxdepth 1 -iname "$dll" -print -quit)" ]; then
            continue
        fi
        missing_dlls+=("${binary#./} imports $dll")
    done < <("$mingw_triplet-objdump" -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done < <(find . -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
if [ ${#missing_dlls[@]} -ne 0 ]; then
    printf 'bundle check: %s, which is neither in the zip nor part of Windows\n' \
        "${missing_dlls[@]}" >&2
    exit 1
fi

# As a student starts it: nothing of ours on WINEPATH, the real windows platform.
unset WINEPATH WINEQT_QPA_PLATFORM QT_QPA_PLATFORM
export WINEDEBUG=-all
started=$SECONDS
wine tidewren.exe &
program=$!

# The window once it has its full size: Wine may map it smaller first.
window=""
for _ in $(seq 1 120); do
    for candidate in $(xdotool search --onlyvisible --name '^Tidewren$' 2>/dev/null || true); do
        width=$(xdotool getwindowgeometry "$candidate" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
        if [ "${width:-0}" -ge 600 ]; then
            window=$candidate
        fi
    done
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

# With no window manager, Wine draws the frame and title bar itself, inside the
# grabbed window: the 600x440 client area sits at the bottom, centred.
read -r shot_width shot_height < <(identify -format '%w %h\n' "$root/shot.png")
dx=$(((shot_width - 600) / 2))
dy=$((shot_height - 440 - dx))
pixel() {
    convert "$root/shot.png" -format "%[hex:p{$(($1 + dx)),$(($2 + dy))}]" info: | cut -c1-6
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
if [ "$dx" -lt 0 ] || [ "$dy" -lt 0 ] || [ "$dx" -gt 16 ]; then
    echo "bundle check: the window is ${shot_width}x$shot_height, not 600x440 and a frame" >&2
    failures=$((failures + 1))
fi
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
