# What the project's scripts share: installing Debian packages, refusing an
# argument a script does not take, the institution's addresses a build script
# takes, and what the Windows build reads from the toolchain file and keeps
# once. Sourced by them, not run.

# The repository, wherever the sourcing script runs from.
repository=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Runs a command as root: as it is when this is root, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# apt-get as root, waiting up to 10 minutes while another install or update
# holds the package system's locks rather than failing at once. apt-get waits
# for dpkg's own lock when told to (DPkg::Lock::Timeout), but not for the lock
# of the package lists that an update takes, nor for the download folder's:
# those are tried again here.
apt_get() {
    local errors waited=0 status
    errors=$(mktemp)
    while true; do
        status=0
        as_root env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
            apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$errors" || status=$?
        if [ $status -eq 0 ] || ! grep -q '^E: Could not get lock' "$errors" || [ $waited -ge 600 ]; then
            cat "$errors" >&2
            rm -f "$errors"
            return $status
        fi
        if [ $waited -eq 0 ]; then
            echo "Waiting for another package install or update to end: $(sed -n 's/^E: Could not get lock \(.*\)\. It is held by/\1 is held by/p' "$errors" | head -n 1)" >&2
        fi
        sleep 5
        waited=$((waited + 5))
    done
}

# Installs those of the given Debian packages that are missing, as root or
# through sudo; quiet when nothing is missing.
install_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    apt_get update >/dev/null
    apt_get install -y --no-install-recommends "${missing[@]}" >/dev/null
}

# Ends the script with its usage line when it was given an argument it does
# not take. Usage: expect_arguments "<usage line>" <count allowed> "$@"
expect_arguments() {
    local usage=$1 allowed=$2
    shift 2
    if [ $# -ne "$allowed" ]; then
        echo "usage: $usage" >&2
        exit 2
    fi
}

# Reads a build script's --lms ORIGIN and --idp ORIGIN into $lms and $idp, and
# its other arguments into the array other_arguments. Ends the script with its
# usage line ($usage) when an address is missing. Usage: read_origin_arguments "$@"
read_origin_arguments() {
    lms="" idp="" other_arguments=()
    while [ $# -gt 0 ]; do
        case "$1" in
            --lms | --idp)
                [ $# -ge 2 ] || expect_arguments "$usage" -1
                if [ "$1" = --lms ]; then lms=$2; else idp=$2; fi
                shift
                ;;
            *) other_arguments+=("$1") ;;
        esac
        shift
    done
}

# The institution's addresses that a build script was given (--lms and --idp,
# both or neither), checked as CMake checks LMS_ORIGIN and IDP_ORIGIN, with its
# words. Usage: check_origins <script> "$lms" "$idp"; ends the script when they
# are not origins.
check_origins() {
    local script=$1 lms=$2 idp=$3 said
    if [ -z "$lms" ] && [ -z "$idp" ]; then
        return 0
    fi
    if [ -z "$lms" ] || [ -z "$idp" ]; then
        echo "$script: give both --lms and --idp, or neither (for the example LMS)" >&2
        exit 2
    fi
    if ! said=$(cmake -DLMS_ORIGIN="$lms" -DIDP_ORIGIN="$idp" -DORIGINS_GIVEN_TO="$script" \
                    -P "$repository/cmake/Origins.cmake" 2>&1); then
        # CMake's message without its own heading and indent.
        sed -e '/^CMake Error/d' -e 's/^  //' <<<"$said" >&2
        exit 2
    fi
}

# The cache settings that build for those addresses; without addresses, those
# that drop any earlier ones, so that the example LMS's defaults apply again.
# Usage: origin_settings "$lms" "$idp" (one argument a line)
origin_settings() {
    if [ -n "$1" ]; then
        printf '%s\n' "-DLMS_ORIGIN=$1" "-DIDP_ORIGIN=$2"
    else
        printf '%s\n' -ULMS_ORIGIN -UIDP_ORIGIN
    fi
}

# The LMS a configured build folder was built for, from its CMake cache.
built_lms() {
    sed -n 's/^LMS_ORIGIN:STRING=//p' "$1/CMakeCache.txt"
}

# The host of an origin: https://canvas.example.edu:8443 gives canvas.example.edu.
origin_host() {
    local host=${1#https://}
    echo "${host%:*}"
}

# The Windows zip of a build for the LMS at an origin, and its one folder: the
# LMS's host says which institution's they are.
windows_zip_folder() {
    echo "tidewren-$(origin_host "$1")"
}
windows_zip_name() {
    echo "$(windows_zip_folder "$1")-windows-x64.zip"
}

# The demo site's fixed addresses, as the demo preset gives them: sets
# demo_lms_origin, demo_idp_origin, demo_lms_port and demo_idp_port.
read_demo_site() {
    eval "$(cmake -P "$repository/cmake/DemoSite.cmake")"
}

# mingw-w64's target triplet, as the toolchain file names it.
mingw_triplet=$(sed -n 's/^set(mingw_triplet \(.*\))$/\1/p' "$repository/cmake/mingw-w64-x86_64.cmake")

# Where the Windows build keeps Qt, its other dependencies and its Wine prefix.
windows_cache=${TIDEWREN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tidewren-windows}
