#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the demo need.
# Idempotent; works as root or through sudo.
set -euo pipefail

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
    # fonts: a stand-in for Century Gothic, and a plain sans
    fonts-urw-base35 fonts-dejavu-core
    # the WebDriver benchmark's reference client
    python3 python3-selenium
    # assignments.csv opened as students open it (tests/csv_calc_test.cpp)
    libreoffice-calc-nogui
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
