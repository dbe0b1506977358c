#!/usr/bin/env bash
# Runs the tool against the bundled demo site.
set -euo pipefail
echo "The demo site comes with the end-to-end work; it is not bundled yet." >&2
exit 1
