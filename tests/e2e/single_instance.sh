#!/usr/bin/env bash
# End to end on a real X screen: a second start hands over to the first and ends at once, without
# a window of its own; the first keeps running, can be photographed, and ends cleanly on SIGTERM.
# usage: single_instance.sh <folder of the executables> <folder for the screenshot>
set -uo pipefail
bin=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

main_windows() { xdotool search --name '^Gaming Mouse$' 2>/dev/null | wc -l; }

"$bin/tarvik" 2>"$work/program.err" &
program_pid=$!
wait_for main_window 10
[ "$(main_windows)" -eq 1 ] || fail "the first start shows no main window"

started=$(date +%s%N)
timeout 10 "$bin/tarvik" || fail "the second start did not end by itself with success"
elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))
[ "$elapsed_ms" -lt 5000 ] || fail "the second start took ${elapsed_ms} ms to end"
[ "$(main_windows)" -eq 1 ] || fail "the second start left a window of its own"
kill -0 "$program_pid" 2>/dev/null || fail "the first copy is gone"

"$bin/tarvik-screenshot" "$out/single-instance.png" || fail "no screenshot"
[ -s "$out/single-instance.png" ] || fail "empty screenshot"

stop_program
[ "$status" -eq 0 ] || fail "the first copy ended with status $status on SIGTERM"
echo "second start ended after ${elapsed_ms} ms; screenshot in $out/single-instance.png"
