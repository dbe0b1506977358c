#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the demo need.
# Idempotent; works as root or through sudo.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
expect_arguments "scripts/install-deps.sh" 0 "$@"

packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev libcpp-httplib-dev nlohmann-json3-dev libssl-dev
    libgtest-dev libgmock-dev
    # the zip that ChromeDriver downloads come in
    libarchive-dev
    # the browser and its driver
    chromium chromium-driver
    # a display for the window and the browser, and hands to drive them
    xvfb xauth xdotool imagemagick
    # a window closed as a window manager closes it, in the tests
    libx11-dev
    # the demo site's test CA, trusted through an NSS database
    openssl libnss3-tools
    # the demo site's clock in a student's time zone (tests/site/scenarios/*.json)
    tzdata
    # fonts: a stand-in for Century Gothic, and a plain sans
    fonts-urw-base35 fonts-dejavu-core
    # the WebDriver benchmark's reference client
    python3 python3-selenium
    # assignments.csv opened as students open it (tests/core/csv_calc_test.cpp)
    libreoffice-calc-nogui
)

install_packages "${packages[@]}"
