# Environment shared by every script that builds or runs the program under Wine.
# Source it; it changes nothing on disk.
QUORVEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export QUORVEL_ROOT
export WINEPREFIX=${QUORVEL_WINEPREFIX:-$HOME/.cache/quorvel/wineprefix}
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe="
# ru_RU.UTF-8 gives Wine the ANSI code page 1251, the one the program is made for.
export LC_ALL=ru_RU.UTF-8
export QUORVEL_BUILD=${QUORVEL_BUILD:-$QUORVEL_ROOT/build}

# Windows need an X display even when none is shown. Unless the caller has one, every
# script shares one Xvfb of the project's own, started on first use.
quorvel_display() {
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then return 0; fi
    export DISPLAY=:${QUORVEL_DISPLAY_NUMBER:-77}
    xdpyinfo >/dev/null 2>&1 && return 0
    rm -f "/tmp/.X${DISPLAY#:}-lock"
    setsid Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 < /dev/null &
    local i
    for i in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "could not start Xvfb on $DISPLAY" >&2
    return 1
}
