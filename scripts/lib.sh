# What the project's scripts share: installing Debian packages, refusing an
# argument a script does not take, and where the Windows build keeps what it
# builds once. Sourced by them, not run.

# Runs a command as root: as it is when this is root, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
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
    as_root apt-get update >/dev/null
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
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

# Where the Windows build keeps Qt, its other dependencies and its Wine prefix.
windows_cache=${TIDEWREN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tidewren-windows}
