#!/usr/bin/env bash
# Sets the machine up when needed, builds, and runs every test: the logic natively under
# AddressSanitizer and UBSan, then under ThreadSanitizer, a short fuzz run of the
# command-line splitter, then the logic, the system layer and the real program under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/env.sh
quorvel_display

quorvel_build host
(cd "$QUORVEL_BUILD/host" && ctest --output-on-failure)
quorvel_build tsan -- core_tests
"$QUORVEL_BUILD/tsan/tests/core_tests" --gtest_brief=1

quorvel_build fuzz -- command_line_fuzz >/dev/null
"$QUORVEL_BUILD/fuzz/tests/command_line_fuzz" -max_total_time="${QUORVEL_FUZZ_SECONDS:-15}" -max_len=512 \
    -print_final_stats=0 2>&1 | tail -n 2

quorvel_build windows
# A server kept up for the whole run saves a start per test program.
wineserver -p >/dev/null 2>&1 &
trap 'wineserver -k 2>/dev/null || true' EXIT
(cd "$QUORVEL_BUILD/win" && ctest --output-on-failure)
