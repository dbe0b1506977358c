#!/usr/bin/env bash
# Builds everything and runs the whole test suite, under a virtual display when
# there is no display. Usage: scripts/test.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh tests

preset=${TIDEWREN_PRESET:-debug}
configure=(--preset "$preset")
if [ "${CI:-}" = true ]; then
    configure+=(-DTIDEWREN_WARNINGS_AS_ERRORS=ON)
fi
cmake "${configure[@]}"
cmake --build --preset "$preset"

run=(ctest --preset "$preset" --parallel 2 "$@")
if [ -z "${DISPLAY:-}" ]; then
    # The display's key beside the build rather than in a temporary folder of
    # /tmp, and the server's own words kept, for a test that cannot reach it.
    build=$(pwd)/build/$preset
    : >"$build/xvfb.log"
    run=(xvfb-run --auto-servernum --auth-file="$build/xauthority" --error-file="$build/xvfb.log"
         --server-args="-screen 0 1280x1024x24" "${run[@]}")
fi
"${run[@]}"
