#!/usr/bin/env bash
# The Linux program for one institution: the release preset with its addresses.
# Usage: scripts/linux-build.sh [--lms ORIGIN --idp ORIGIN]
#   --lms, --idp  the institution's LMS and sign-in service, as for CMake's LMS_ORIGIN
#                 and IDP_ORIGIN; without them the program is for the example LMS
# The program is build/release/src/tidewren; start it from a folder that holds
# the pictures (assets/).
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/lib.sh
usage="scripts/linux-build.sh [--lms ORIGIN --idp ORIGIN]"
read_origin_arguments "$@"
expect_arguments "$usage" 0 "${other_arguments[@]}"

scripts/install-deps.sh demo
check_origins scripts/linux-build.sh "$lms" "$idp"
mapfile -t origins < <(origin_settings "$lms" "$idp")
cmake --preset release "${origins[@]}" >/dev/null
cmake --build --preset release --target tidewren

built_for=$(built_lms build/release)
if [ -n "$lms" ]; then
    echo "linux-build: build/release/src/tidewren, for the LMS at $built_for"
else
    echo "linux-build: build/release/src/tidewren, for the example LMS at $built_for (--lms and --idp build it for your institution's)"
fi
