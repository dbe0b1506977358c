#!/usr/bin/env bash
# Packs a build's program with every DLL and plugin it loads, its pictures and a
# note for students into tidewren-<LMS host>-windows-x64.zip in the output folder,
# whose one folder tidewren-<LMS host> says which institution's it is. Prints the
# zip's path (its size goes to standard error). Called by scripts/windows-build.sh.
# Usage: scripts/windows-bundle.sh <build folder> <Qt prefix> <deps prefix> <runtime folder> <output folder>
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
expect_arguments "scripts/windows-bundle.sh <build folder> <Qt prefix> <deps prefix> <runtime folder> <output folder>" 5 "$@"
build=$1 qt=$2 deps=$3 runtime=$4 output=$5
lms=$(built_lms "$build")
mkdir -p "$output"
zip_file=$(cd "$output" && pwd)/$(windows_zip_name "$lms")

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder=$stage/$(windows_zip_folder "$lms")
mkdir -p "$folder/platforms" "$folder/styles" "$folder/tls" "$folder/assets"

cp "$build/src/tidewren.exe" "$folder/"
for module in Core Gui Widgets Network; do
    cp "$qt/bin/Qt6$module.dll" "$folder/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
cp "$qt/plugins/tls/qschannelbackend.dll" "$folder/tls/"
cp "$deps/bin/libarchive.dll" "$folder/"
cp "$runtime/libstdc++-6.dll" "$runtime/libgcc_s_seh-1.dll" "$folder/"
cp "/usr/$mingw_triplet/lib/libwinpthread-1.dll" "$folder/"
# Qt was configured with the system's zlib, and Windows has none: Debian's MinGW build
# of it (libz-mingw-w64), which Debian keeps up to date.
cp "/usr/$mingw_triplet/lib/zlib1.dll" "$folder/"
# Debug information is of no use on a student's computer and is a third of the zip.
find "$folder" -type f \( -name '*.exe' -o -name '*.dll' \) | while read -r binary; do
    "$mingw_triplet-strip" --strip-unneeded "$binary"
done
cp assets/hwbg3.png assets/cvlogo.png "$folder/assets/"
# Qt's own words (the boxes' buttons) in the languages the program speaks, which
# the build put beside it; the program's own are compiled into it.
cp -r "$build/src/translations" "$folder/"
sed 's/$/\r/' <<TEXT >"$folder/README.txt"
Tidewren: your term's assignments in one spreadsheet

This copy is for the LMS at $lms.

1. Install Google Chrome, if it is not installed yet.
2. Double-click tidewren.exe. Keep it in this folder: it needs the DLL files,
   the folders beside it and the pictures in "assets".
3. Type your term as your LMS's course list shows it (for example "Fall 2026")
   and press Submit. A Chrome window opens on the LMS: sign in there.
4. Tidewren visits every course of the term, then writes assignments.csv in
   this folder and tells you so. Open it with any spreadsheet program.

Chrome needs a matching ChromeDriver. Tidewren uses one on PATH if its version
fits your Chrome; otherwise it downloads the matching one once and keeps it in
%LOCALAPPDATA%\\Tidewren\\chromedriver. If your computer is offline, put a
chromedriver.exe of your Chrome's version in a folder on PATH.
TEXT

rm -f "$zip_file"
(cd "$stage" && zip -qr -9 "$zip_file" "$(basename "$folder")")
size=$(stat -c %s "$zip_file")
# A student downloads it, often on a school's network: a larger zip means
# something unneeded came in, or something was not stripped.
limit=$((16 * 1024 * 1024))
if [ "$size" -gt "$limit" ]; then
    echo "windows-bundle: the zip is $((size / 1024)) kB, over its $((limit / 1024)) kB limit" >&2
    exit 1
fi
echo "$(basename "$zip_file"): $((size / 1024)) kB" >&2
echo "$zip_file"
