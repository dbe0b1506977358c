#!/usr/bin/env bash
# Qt for 64-bit Windows, built once from Debian's source with mingw-w64 into a cache
# folder outside the clone. Usage: scripts/windows-qt.sh build|configure|where
#   build      build and install Qt unless the cache has it (about an hour on 2 cores);
#              an interrupted build goes on where it stopped
#   configure  configure Qt only, which gives the headers (about a minute)
#   where      print the cache folder of this Qt and exit
# Prints the path of the installed Qt (build) or of its configured tree (configure)
# on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/lib.sh
case "$*" in
    build | configure | where) mode=$1 ;;
    *) expect_arguments "scripts/windows-qt.sh build|configure|where" -1 "$@" ;;
esac
qt_version=6.4.2
cache=$windows_cache

# Only what the program and its tests use: Core, Gui, Widgets, Network (TLS through
# the system's Schannel), Test. Debian's source drops the Wintab headers, hence no
# tablet events; direct2d stays on, qwindows.dll does not link without it in 6.4.2.
qt_flags=(
    -xplatform win32-g++ -qt-host-path /usr
    -release -shared -nomake examples -nomake tests
    -no-opengl -no-dbus -no-pkg-config
    -no-openssl -schannel
    -no-feature-vulkan -no-feature-sql -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport -no-feature-jpeg -no-feature-gif -no-feature-tabletevent
)
toolchain=cmake/mingw-w64-x86_64.cmake
key=$( { echo "$qt_version"; printf '%s\n' "${qt_flags[@]}"; cat "$toolchain";
         "$mingw_triplet-g++-posix" --version | head -n 1; } | sha256sum | cut -c1-12)
here=$cache/qt-$qt_version-$key
prefix=$here/install

if [ "$mode" = where ]; then
    echo "$here"
    exit 0
fi
if [ -f "$here/complete" ]; then
    echo "$prefix"
    exit 0
fi

mkdir -p "$here"
# The installed Qt remembers the toolchain file's path: keep the file beside it.
cp "$toolchain" "$here/toolchain.cmake"

if [ ! -d "$here/source" ]; then
    work=$(mktemp -d "$here/fetch.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    (cd "$work" && apt-get source qt6-base >/dev/null 2>&1) ||
        { echo "cannot get Qt's source: apt-get source qt6-base failed (deb-src missing?)" >&2; exit 1; }
    mv "$work"/qt6-base-"$qt_version"*/ "$here/source"
    rm -rf "$work"
    trap - EXIT
fi

build=$here/build-$mode
if [ ! -f "$build/build.ninja" ]; then
    rm -rf "$build" && mkdir -p "$build"
    (cd "$build" && "$here/source/configure" -prefix "$prefix" "${qt_flags[@]}" -- \
        -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$here/configure-$mode.log" 2>&1 ||
        { tail -n 40 "$here/configure-$mode.log" >&2; rm -rf "$build";
          echo "Qt's configure failed; see $here/configure-$mode.log" >&2; exit 1; }
fi

if [ "$mode" = configure ]; then
    echo "$build"
    exit 0
fi

echo "Building Qt $qt_version for Windows into $here: about an hour on 2 cores, once." >&2
cmake --build "$build" --parallel "$(nproc)" >>"$here/build.log" 2>&1 ||
    { tail -n 40 "$here/build.log" >&2; echo "Qt's build failed; see $here/build.log" >&2; exit 1; }
cmake --install "$build" >"$here/install.log" 2>&1
cp "$build/config.summary" "$here/" 2>/dev/null || true
rm -rf "$build" "$here/build-configure"
touch "$here/complete"
echo "$prefix"
