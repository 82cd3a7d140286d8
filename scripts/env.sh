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

# Configures one of the project's builds and builds the targets given (all when none):
#   windows: the program, its tests and benchmarks for Windows, with MinGW-w64, in build/win
#   host:    the logic and its tests natively under AddressSanitizer and UBSan, in build/host
#   tsan:    the same under ThreadSanitizer, in build/tsan
#   fuzz:    the fuzzer of the command-line splitter, with clang, in build/fuzz
#   bench:   the pure core's benchmark natively, optimised, in build/bench-host
# Extra CMake settings may follow the kind, before "--" and the targets.
quorvel_build() {
    local kind=$1 dir
    shift
    local settings=() targets=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do settings+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    targets=("$@")
    case $kind in
    windows) dir=$QUORVEL_BUILD/win
             settings+=(-DCMAKE_TOOLCHAIN_FILE="$QUORVEL_ROOT/cmake/mingw-i686.cmake") ;;
    host)    dir=$QUORVEL_BUILD/host; settings+=(-DCMAKE_BUILD_TYPE=Debug) ;;
    tsan)    dir=$QUORVEL_BUILD/tsan; settings+=(-DCMAKE_BUILD_TYPE=Debug -DQUORVEL_SANITIZERS=thread) ;;
    fuzz)    dir=$QUORVEL_BUILD/fuzz; settings+=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug) ;;
    bench)   dir=$QUORVEL_BUILD/bench-host; settings+=(-DCMAKE_BUILD_TYPE=Release -DQUORVEL_SANITIZE=OFF) ;;
    *) echo "quorvel_build: unknown kind $kind" >&2; return 2 ;;
    esac
    cmake -S "$QUORVEL_ROOT" -B "$dir" --no-warn-unused-cli "${settings[@]}" >/dev/null
    local build=(cmake --build "$dir" -j"$(nproc)")
    [ ${#targets[@]} -gt 0 ] && build+=(--target "${targets[@]}")
    "${build[@]}"
}
