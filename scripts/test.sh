#!/usr/bin/env bash
# Sets the machine up when needed, builds, and runs every test: the logic natively under
# AddressSanitizer and UBSan, a short fuzz run of the command-line splitter, then the
# logic, the system layer and the real program under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/env.sh
quorvel_display
jobs=$(nproc)

cmake -S . -B "$QUORVEL_BUILD/host" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$QUORVEL_BUILD/host" -j"$jobs"
(cd "$QUORVEL_BUILD/host" && ctest --output-on-failure)

mkdir -p "$QUORVEL_BUILD/fuzz"
clang++ -std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined \
    tests/fuzz/command_line_fuzz.cpp app/command_line.cpp -o "$QUORVEL_BUILD/fuzz/command_line_fuzz"
"$QUORVEL_BUILD/fuzz/command_line_fuzz" -max_total_time="${QUORVEL_FUZZ_SECONDS:-15}" -max_len=512 \
    -print_final_stats=0 2>&1 | tail -n 2

cmake -S . -B "$QUORVEL_BUILD/win" --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >/dev/null
cmake --build "$QUORVEL_BUILD/win" -j"$jobs"
# A server kept up for the whole run saves a start per test program.
wineserver -p >/dev/null 2>&1 &
trap 'wineserver -k 2>/dev/null || true' EXIT
(cd "$QUORVEL_BUILD/win" && ctest --output-on-failure)
