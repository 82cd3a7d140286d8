#!/usr/bin/env bash
# Benchmarks Quorvel on large folders beside dir, a minimal enumeration program and the
# Linux tools; its start beside a bare windowed program; a million names of 240
# characters; the window on folders of 100,000 and 1,000,000 files; then the pure core
# natively.
# Usage: bench/run.sh [SIZES [ROUNDS]]   (defaults 10000,100000,1000000 and 5)
#        bench/run.sh --smoke              (a small folder, one round: that it all still runs)
# QUORVEL_BENCH_DATA chooses where the test folders live (made once, reused); a run of the
# full sizes shows its table in the README.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/env.sh
quorvel_display
readme=()
core_filter=.
if [ "${1:-}" = --smoke ]; then
    set -- 2000 1
    core_filter=ListText
elif [ -z "${1:-}" ]; then
    readme=(--readme README.md)
fi
sizes=${1:-10000,100000,1000000}
rounds=${2:-5}
data=${QUORVEL_BENCH_DATA:-/var/tmp/quorvel-bench}
# The window on the two largest folders measured.
window=$(echo "$sizes" | tr ',' '\n' | sort -n | tail -n 2 | paste -sd, -)
folders=${sizes//,/ }
case ",$sizes," in *",1000000,"*) folders="$folders long-1000000" ;; esac

quorvel_build windows -DCMAKE_BUILD_TYPE=Release -- Quorvel limit bare_windowed bare_windowed_libraries gui_window bare_window save_list >/dev/null
quorvel_build bench -- core_bench >/dev/null

python3 bench/make_folders.py "$data" $folders >/dev/null
# One server for the whole run, its service processes started before any timing.
wineserver -p >/dev/null 2>&1 &
trap 'wineserver -k 2>/dev/null || true' EXIT
wine cmd /c exit >/dev/null 2>&1 </dev/null
python3 bench/run.py --build "$QUORVEL_BUILD" --data "$data" --sizes "$sizes" --rounds "$rounds" \
    --window "$window" --output "$QUORVEL_BUILD/bench-results.md" "${readme[@]}"
"$QUORVEL_BUILD/bench-host/bench/core_bench" --benchmark_filter="$core_filter"
