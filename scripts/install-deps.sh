#!/usr/bin/env bash
# Installs the Debian packages that one purpose needs, each package named once
# below. Idempotent; works as root or through sudo.
# Usage: scripts/install-deps.sh demo|tests|windows
#   demo     building the program and the demo site, and running them (scripts/demo.sh)
#   tests    that and what the tests and benchmarks need besides (scripts/test.sh)
#   windows  the demo's and the cross-build's, and the hands of the checks under Wine
#            (scripts/windows-build.sh, whose tests run the demo site on Linux)
set -euo pipefail
source "$(dirname "$0")/lib.sh"
usage="scripts/install-deps.sh demo|tests|windows"
expect_arguments "$usage" 1 "$@"

# Building the program and the demo site, which the build configures with the tests.
build=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libcpp-httplib-dev nlohmann-json3-dev libssl-dev
    # the window's translations: lrelease and lupdate, and CMake's Qt6LinguistTools for them
    qt6-l10n-tools qt6-tools-dev
    libgtest-dev libgmock-dev
    # the zip that ChromeDriver downloads come in
    libarchive-dev
    # a window closed as a window manager closes it, in the tests
    libx11-dev
)
# Running the program on the demo site.
run=(
    # the browser and its driver
    chromium chromium-driver
    # Qt's own words (the boxes' buttons) in the student's language
    qt6-translations-l10n
    # the demo site's throwaway CA, trusted through an NSS database
    openssl libnss3-tools
    # the demo site's clock in a student's time zone (tests/site/scenarios/*.json)
    tzdata
    # fonts: a stand-in for Century Gothic, and a plain sans
    fonts-urw-base35 fonts-dejavu-core
    # a virtual display, for the tests and TIDEWREN_DEMO_XVFB=1
    xvfb xauth
)
# Hands to drive the window and the browser, and eyes to read the window's pixels.
hands=(xdotool imagemagick)
# What only the tests and the benchmarks use.
tests=(
    # assignments.csv opened as students open it (tests/core/csv_calc_test.cpp), about 190 MB
    libreoffice-calc-nogui
    # the WebDriver benchmark's reference client
    python3 python3-selenium
    # assignments.ics read back by a real iCalendar parser (tests/e2e/e2e_test.cpp)
    python3-icalendar
)
# Cross-building for Windows (Qt and the libraries from Debian's source packages,
# GoogleTest from libgtest-dev's sources) and running it under Wine.
windows=(
    dpkg-dev g++-mingw-w64-x86-64-posix qt6-base-dev-tools libz-mingw-w64-dev libz-mingw-w64
    wine wine64 zip unzip
    # a German Windows under Wine, which takes its language from a locale the system has
    locales
)

# The system locales the checks under Wine start the program in.
wine_locales() {
    if ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
        as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
    fi
}

case "$1" in
    demo) install_packages "${build[@]}" "${run[@]}" ;;
    tests) install_packages "${build[@]}" "${run[@]}" "${hands[@]}" "${tests[@]}" ;;
    windows)
        install_packages "${build[@]}" "${run[@]}" "${hands[@]}" "${windows[@]}"
        wine_locales
        ;;
    *) expect_arguments "$usage" -1 ;;
esac
