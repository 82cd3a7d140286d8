#!/usr/bin/env bash
# Runs a Windows program under Wine for ctest. The output goes through a file: Wine's own
# service processes, started by the first program, would otherwise keep ctest's pipe
# open and ctest would wait for them forever.
out=$(mktemp)
status=0
wine "$@" >"$out" 2>&1 </dev/null || status=$?
cat "$out"
rm -f "$out"
exit $status
