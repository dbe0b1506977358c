#!/usr/bin/env bash
# The Windows program, cross-built with mingw-w64: its tests run under Wine and a
# zip for one institution that a student unzips and runs.
# Usage: scripts/windows-build.sh [--check] [--lms ORIGIN --idp ORIGIN]
#   --lms, --idp  the institution's LMS and sign-in service, as for CMake's LMS_ORIGIN
#                 and IDP_ORIGIN; without them the zip is for the example LMS
#   (no --check)  builds Qt for Windows first if the cache lacks it (about an hour, once)
#   --check       never builds Qt: with a cached Qt it does everything; without one it
#                 configures Qt for its headers and compile-checks every Windows source
# The zip is dist/tidewren-<LMS host>-windows-x64.zip.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

source scripts/lib.sh
usage="scripts/windows-build.sh [--check] [--lms ORIGIN --idp ORIGIN]"
read_origin_arguments "$@"
check=false
for argument in "${other_arguments[@]}"; do
    [ "$argument" = --check ] || expect_arguments "$usage" -1
    check=true
done
cache=$windows_cache
export TIDEWREN_WINDOWS_CACHE=$cache
cxx=$mingw_triplet-g++-posix
step_started=$SECONDS
step() {
    echo "== $1 (after $((SECONDS - step_started)) s)"
}

# ---- What it needs, from Debian's packages and source packages ----
step "packages"
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    # Source packages come from the same archive as the binary ones.
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        as_root tee /etc/apt/sources.list.d/tidewren-deb-src.sources >/dev/null
    apt_get update >/dev/null
fi
scripts/install-deps.sh windows
check_origins scripts/windows-build.sh "$lms" "$idp"
mapfile -t origins < <(origin_settings "$lms" "$idp")
# The tests' own zip is for the demo site, which they run on its fixed addresses.
read_demo_site

# ---- Header-only libraries, GoogleTest and libarchive, for Windows ----
step "dependencies"
deps_key=$( { dpkg-query -W -f='${Version}' nlohmann-json3-dev libgtest-dev libz-mingw-w64-dev;
              "$cxx" --version | head -n 1; echo "recipe 2";
              apt-cache showsrc cpp-httplib libarchive 2>/dev/null | grep '^Version'; } |
            sha256sum | cut -c1-12)
deps=$cache/deps-$deps_key
if [ ! -f "$deps/complete" ]; then
    rm -rf "$deps" && mkdir -p "$deps/include" "$deps/share/cmake"
    work=$(mktemp -d)
    (cd "$work" && apt-get source cpp-httplib >/dev/null 2>&1)
    cp "$work"/cpp-httplib-*/httplib.h "$deps/include/"
    cp -r /usr/include/nlohmann "$deps/include/"
    cp -r /usr/share/cmake/nlohmann_json "$deps/share/cmake/"
    cmake -S /usr/src/googletest -B "$work/gtest" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$deps" -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$work/gtest" >/dev/null
    cmake --install "$work/gtest" >/dev/null
    # libarchive reads the zip ChromeDriver comes in: only its zip reader with zlib
    # (linked in statically), none of its tools.
    (cd "$work" && apt-get source libarchive >/dev/null 2>&1)
    cmake -S "$(echo "$work"/libarchive-*/)" -B "$work/libarchive" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$deps" -DENABLE_TEST=OFF -DENABLE_WERROR=OFF \
        -DENABLE_TAR=OFF -DENABLE_CPIO=OFF -DENABLE_CAT=OFF \
        -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_NETTLE=OFF -DENABLE_CNG=OFF \
        -DENABLE_LIBB2=OFF -DENABLE_LZ4=OFF -DENABLE_LZO=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
        -DENABLE_BZip2=OFF -DENABLE_LIBXML2=OFF -DENABLE_EXPAT=OFF -DENABLE_PCREPOSIX=OFF \
        -DENABLE_LIBGCC=OFF -DPOSIX_REGEX_LIB=NONE -DENABLE_XATTR=OFF \
        -DENABLE_ACL=OFF -DENABLE_ICONV=OFF \
        -DZLIB_LIBRARY="/usr/$mingw_triplet/lib/libz.a" \
        -DZLIB_INCLUDE_DIR="/usr/$mingw_triplet/include" >/dev/null
    cmake --build "$work/libarchive" >/dev/null
    cmake --install "$work/libarchive" >/dev/null
    rm -rf "$work"
    touch "$deps/complete"
fi

# ---- Qt ----
qt_cache=$(scripts/windows-qt.sh where)
if [ -f "$qt_cache/complete" ]; then
    qt=$(scripts/windows-qt.sh build | tail -n 1)
elif $check; then
    step "Qt configure (no cached Qt: compile check only)"
    qt_tree=$(scripts/windows-qt.sh configure | tail -n 1)
else
    step "Qt build (about an hour, once)"
    qt=$(scripts/windows-qt.sh build | tail -n 1)
fi

# The tests with a meaning on Windows and the Windows programs that the tests
# under Wine drive: every source that tests/CMakeLists.txt names before its
# Linux-only part, which is what the Windows build builds.
mapfile -t windows_tests < <(sed -n '1,/^# The rest needs Chromium/p' tests/CMakeLists.txt |
                             sed 's/#.*//' | grep -oE '[A-Za-z0-9_/]+\.cpp' | sed 's|^|tests/|' |
                             sort -u)
# The project's warnings, as CMake reads them; GCC 12's false overlap reports
# inside std::string are left out there too.
mapfile -t warnings < <(sed -e 's/[[:space:]]*#.*//' -e '/^$/d' cmake/warnings.txt)
warnings+=(-Wno-restrict -Werror)

if [ -z "${qt:-}" ]; then
    # Every translation unit the Windows build compiles, against Qt's configured headers.
    step "compile check"
    generated=$(mktemp -d)
    trap 'rm -rf "$generated"' EXIT
    if [ -n "$lms" ]; then
        cmake -DLMS_ORIGIN="$lms" -DIDP_ORIGIN="$idp" -DOUTPUT="$generated/config.h" -P cmake/WriteConfig.cmake
    else
        cmake -DOUTPUT="$generated/config.h" -P cmake/WriteConfig.cmake
    fi
    # The scripts the walk runs in the LMS's pages, compiled in as the build does.
    mapfile -t lms_scripts < <(ls src/core/lms/*.js)
    lms_scripts_list=$(IFS=';'; echo "${lms_scripts[*]}")
    cmake -DFILES="$lms_scripts_list" -DOUTPUT="$generated/lms_scripts.h" \
        -DNAMESPACE=tidewren::lms::scripts -P cmake/EmbedFiles.cmake
    includes=(-isystem "$qt_tree/include" -isystem "$qt_tree/mkspecs/win32-g++")
    for module in QtCore QtGui QtWidgets QtNetwork QtTest; do
        includes+=(-isystem "$qt_tree/include/$module")
    done
    # Every library's include root at once, as no build does: no two headers
    # share a name across them, so each include finds the header it means.
    includes+=(-isystem "$deps/include" -I src/port -I src/core -I src/browser/webdriver
               -I src/browser/supervise -I src/browser/provision -I src/browser/chrome -I src/app
               -I tests -I "$generated")
    defines=(-DUNICODE -D_UNICODE -DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB -DQT_TESTLIB_LIB
             -DQT_NO_DEBUG -DTIDEWREN_SOURCE_DIR=\"x\" -DTIDEWREN_PROGRAM=\"x\" -DTIDEWREN_GUARD_TOOL=\"x\" -DTIDEWREN_TRANSLATIONS=1)
    # The product's sources but the other systems' own, and the tests that run on Windows.
    mapfile -t units < <(find src -name '*.cpp' ! -name '*_posix.cpp' | sort
                         printf '%s\n' "${windows_tests[@]}")
    if ! printf '%s\0' "${units[@]}" | xargs -0 -n 1 -P "$(nproc)" \
            "$cxx" -std=c++20 -fsyntax-only "${warnings[@]}" "${defines[@]}" "${includes[@]}"; then
        echo "windows-build: the compile check failed" >&2
        exit 1
    fi
    echo "windows-build: compile check passed for ${#units[@]} Windows sources (no cached Qt, so nothing was linked or run; scripts/windows-build.sh builds Qt once)"
    exit 0
fi

# ---- The full build, the tests under Wine, the zip ----
runtime=$(dirname "$("$cxx" -print-file-name=libstdc++-6.dll)")
# Configures a Release build of the Windows program with warnings as errors in
# <folder>, with the given settings, and builds it.
build_windows() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_FIND_ROOT_PATH="$deps" -DCMAKE_PREFIX_PATH="$deps" \
        -DCMAKE_BUILD_TYPE=Release -DTIDEWREN_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
    cmake --build "$folder"
}

# The Linux side of the tests under Wine: the demo site (it needs OpenSSL, which
# the Windows side lacks) and the program that drives Wine, Chromium and the site.
step "Linux side of the tests under Wine"
linux=build/debug
if [ ! -f "$linux/build.ninja" ]; then
    cmake --preset debug >/dev/null
fi
cmake --build "$linux" --target wine_runs_tests tidewren_site

# The tests' build is for the demo site's addresses, which never change, and its
# zip is the one that the whole run under Wine unzips and runs.
step "build for the demo site, with the tests"
tests_build=build/windows
build_windows "$tests_build" -DTIDEWREN_BUILD_TESTS=ON \
    -DLMS_ORIGIN="$demo_lms_origin" -DIDP_ORIGIN="$demo_idp_origin" \
    -DTIDEWREN_LINUX_BUILD="$repo/$linux" \
    -DTIDEWREN_WINDOWS_ZIP="$repo/$tests_build/$(windows_zip_name "$demo_lms_origin")"
scripts/windows-bundle.sh "$tests_build" "$qt" "$deps" "$runtime" "$tests_build" >/dev/null

step "tests under Wine"
export WINEPATH="$runtime;/usr/$mingw_triplet/lib;$qt/bin;$deps/bin"
export WINEDEBUG=-all WINEQT_QPA_PLATFORM=offscreen
export WINEPREFIX=${WINEPREFIX:-$cache/wine}
ctest --test-dir "$tests_build" --output-on-failure
wineserver -k 2>/dev/null || true

# The zip asked for: the program alone, in a build folder of its own whose
# addresses are set anew at every run.
if [ -n "$lms" ] && [ "$lms" = "$demo_lms_origin" ] && [ "$idp" = "$demo_idp_origin" ]; then
    product_build=$tests_build
else
    step "build for the LMS asked for"
    product_build=build/windows-zip
    build_windows "$product_build" -DTIDEWREN_BUILD_TESTS=OFF "${origins[@]}"
fi
step "bundle"
zip_file=$(scripts/windows-bundle.sh "$product_build" "$qt" "$deps" "$runtime" dist)
step "bundle check under Wine"
scripts/windows-bundle-check.sh "$zip_file"
step "done"
built_for=$(built_lms "$product_build")
if [ -n "$lms" ]; then
    echo "windows-build: full build with the cached Qt, tests run under Wine; ${zip_file#"$repo/"} packed and checked, for the LMS at $built_for"
else
    echo "windows-build: full build with the cached Qt, tests run under Wine; ${zip_file#"$repo/"} packed and checked, for the example LMS at $built_for (--lms and --idp build it for your institution's)"
fi
