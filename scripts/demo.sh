#!/usr/bin/env bash
# Runs the tool against the bundled demo site: builds the demo variant, makes a
# throwaway CA that only the tool's browser trusts, starts the site, runs the
# tool from the repository root (assignments.csv lands there), and stops the
# site and removes the temporary files when the tool exits.
#
# Usage: scripts/demo.sh [--older] [--slow] [--language en|de|es] [--next-week]
# The site draws its pages as the LMS does for a student in 2026; --older
# draws them the older way (assignments by group, points possible). --slow
# sends each course's grades 8 seconds after its Assignments page is drawn, as
# a slow LMS does.
# --language de (or es) draws the LMS's own texts and dates as for a student
# whose language setting is German (Spanish); English by default.
# --next-week shows the LMS a week on: a due date moved, a grade given, an
# assignment added and one taken off; a run then, after one without it, says
# what changed, and its assignments.ics updates the calendar's events.
#
# Needs a desktop session. Without one, TIDEWREN_DEMO_XVFB=1 runs it all on a
# virtual display (useful only for checking that it starts).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/lib.sh

usage() {
    echo "usage: scripts/demo.sh [--older] [--slow] [--language en|de|es] [--next-week]" >&2
    exit 2
}
drawing=2026
language=en
grades_delay=()
next_week=()
arguments=("$@")
while [ $# -gt 0 ]; do
    case "$1" in
        --older) drawing=older ;;
        --slow) grades_delay=(--grades-delay 8000) ;;
        --next-week) next_week=(--next-week) ;;
        --language)
            [ $# -ge 2 ] || usage
            case "$2" in
                en | de | es) language=$2 ;;
                *) usage ;;
            esac
            shift
            ;;
        *) usage ;;
    esac
    shift
done
set -- "${arguments[@]}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    if [ "${TIDEWREN_DEMO_XVFB:-}" = 1 ]; then
        exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$0" "$@"
    fi
    echo "scripts/demo.sh shows a window and a browser, so it needs a desktop session." >&2
    echo "Run it from a terminal on your desktop (or set TIDEWREN_DEMO_XVFB=1 to use a virtual display)." >&2
    exit 1
fi

scripts/install-deps.sh demo
cmake --preset demo >/dev/null
# The addresses the demo build has built in, and so the site's ports.
read_demo_site
cmake --build --preset demo --target tidewren tidewren_site

work=$(mktemp -d "${TMPDIR:-/tmp}/tidewren-demo.XXXXXX")
# The Chrome profile the tool keeps for the demo LMS when "Stay signed in on this
# computer" is ticked, named from its host and port: worth nothing once the demo
# site, which remembers the device, has gone.
demo_profile=$(echo "$demo_lms_origin" | sed -e 's|^[a-z]*://||' -e 's|/.*||' -e 's|:|_|')
demo_profiles="${XDG_DATA_HOME:-$HOME/.local/share}/tidewren/profiles"
site_pid=
cleanup() {
    if [ -n "$site_pid" ]; then
        kill "$site_pid" 2>/dev/null || true
        wait "$site_pid" 2>/dev/null || true
    fi
    rm -rf "$work" "$demo_profiles/$demo_profile" "$demo_profiles/$demo_profile.lock" \
        "$demo_profiles/$demo_profile"-set-aside-*
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

scripts/make-test-ca.sh "$work/tls"
build/demo/tests/site/tidewren_site --cert "$work/tls/server.pem" --key "$work/tls/server.key" \
    --scenario tests/site/scenarios/demo.json --lms-port "$demo_lms_port" --idp-port "$demo_idp_port" \
    --drawing "$drawing" --language "$language" "${grades_delay[@]}" "${next_week[@]}" \
    >"$work/site.log" 2>&1 &
site_pid=$!
for _ in $(seq 100); do
    if grep -qx ready "$work/site.log"; then
        break
    fi
    if ! kill -0 "$site_pid" 2>/dev/null; then
        echo "The demo site did not start:" >&2
        cat "$work/site.log" >&2
        exit 1
    fi
    sleep 0.1
done
if ! grep -qx ready "$work/site.log"; then
    echo "The demo site did not start within 10 seconds:" >&2
    cat "$work/site.log" >&2
    exit 1
fi

if [ "$drawing" = 2026 ]; then
    echo "The demo LMS draws its pages as the LMS does for a student in 2026 (scripts/demo.sh --older: the older way)."
else
    echo "The demo LMS draws its pages the older way: assignments by group, points possible."
fi
if [ ${#grades_delay[@]} -gt 0 ]; then
    echo "Each course's grades arrive 8 seconds after its Assignments page is drawn, as on a slow LMS."
fi
case "$language" in
    de) echo "Its pages are in German, as for a student whose language setting is Deutsch." ;;
    es) echo "Its pages are in Spanish, as for a student whose language setting is Español." ;;
esac
cat <<TEXT
It runs at $demo_lms_origin and its sign-in page at $demo_idp_origin.
In the Tidewren window type   Fall 2026   and press Submit. Chrome opens on the sign-in page:
sign in as   student   with password   tidewren-demo   (the page shows them too).
The tool then walks the term's three courses (about 3 seconds each) and writes
assignments.csv in the repository root. With "Stay signed in on this computer"
ticked, the next Submit needs no sign-in: the demo's sign-in page remembers this
device. Close the Tidewren window to end the demo.
TEXT

# Chrome on Linux trusts the CAs of the NSS database under $HOME/.pki/nssdb, so the
# tool runs with a HOME that holds the throwaway CA. The desktop's own settings
# (light or dark theme) are still read from the user's folders.
export XDG_CONFIG_HOME="${XDG_CONFIG_HOME:-$HOME/.config}"
export XDG_DATA_HOME="${XDG_DATA_HOME:-$HOME/.local/share}"
export XDG_CACHE_HOME="$work/cache"
status=0
HOME="$work/tls/home" "$root/build/demo/src/tidewren" || status=$?
if [ -f "$root/assignments.csv" ]; then
    echo "assignments.csv: $root/assignments.csv"
fi
exit "$status"
