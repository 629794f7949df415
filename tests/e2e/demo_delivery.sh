#!/usr/bin/env bash
# End to end on a real X screen: quick clicks all reach the demo's virtual mouse, and a frame the
# mouse failed to take goes to it with the next edit.
# usage: demo_delivery.sh <folder of the executables> <folder for the screenshots>
set -uo pipefail
bin=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

start_demo_window "$bin"

# Design pixels at UI scale 1.0 (a 1920 × 1080 screen).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
frames_of() { awk -v code="$1" '{ if (toupper($4) == code) print }' "$TARVIK_DEMO_FRAME_LOG"; }
show_log() { cut -c1-80 "$TARVIK_DEMO_FRAME_LOG" >&2; }

# The enable boxes of DPI levels 2 to 6, 0.4 s apart (the pace is the user's, not a wait): each
# click is a frame of its own.
: >"$TARVIK_DEMO_FRAME_LOG"
for x in 922 958 994 1030 1066; do
  click "$x" 231
  sleep 0.4
done
five_dpi_frames() { [ "$(frames_of 05 | wc -l)" -ge 5 ] && echo yes; }
wait_for five_dpi_frames 5
[ "$(frames_of 05 | wc -l)" -eq 5 ] || { show_log; fail "five clicks did not give five DPI frames"; }
# Level 1 alone is left: the mask byte of the last frame.
[ "$(frames_of 05 | tail -n1 | awk '{ print toupper($10) }')" = "01" ] || { show_log; fail "the mouse does not hold what the window shows"; }

# The next frame fails as a broken write would; the polling rate of 1000 Hz waits for the mouse.
: >"$TARVIK_DEMO_FRAME_LOG"
demo_command "fail-sends 1"
click 977 485 # the polling-rate header
click 1013 374 # 1000 Hz
sleep 0.5 # time for the frame that should not reach the mouse
[ -z "$(frames_of 07)" ] || { show_log; fail "the failed polling frame is in the mouse's log"; }
"$bin/tarvik-screenshot" "$out/demo-delivery-waiting.png" || fail "no screenshot"

# Any next edit takes it along: lighting off when idle (power saving), then the missing frame.
click 56 663
frames_again() { [ -n "$(frames_of 07)" ] && [ -n "$(frames_of 0B)" ] && echo yes; }
wait_for frames_again 5
[ "$(frames_of 07 | awk '{ print toupper($9) }')" = "01" ] || { show_log; fail "the polling rate was not sent again"; }
[ "$(frames_of 0B | wc -l)" -eq 1 ] || { show_log; fail "the edit that followed did not go out"; }
echo "five clicks, five frames; a failed frame went again with the next edit"
