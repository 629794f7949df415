#!/usr/bin/env bash
# End to end on a real X screen: a click on the 1000 Hz rate in the demo program reaches its
# virtual mouse as exactly one polling frame and the profile file ten seconds later.
# usage: demo_edit.sh <folder of the executables> <folder for the screenshots>
set -uo pipefail
bin=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

start_demo_window "$bin"

# Design pixels at UI scale 1.0 (a 1920 × 1080 screen): the polling-rate header, then, once its
# section is open below the DPI one, its 1000 Hz button.
click_at() {
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1 sleep 0.3
}
: >"$TARVIK_DEMO_FRAME_LOG"
click_at 977 485
click_at 1013 374

polling_frames() { awk '{ if (toupper($4) == "07") print }' "$TARVIK_DEMO_FRAME_LOG"; }
wait_for polling_frames 5 || fail "no polling frame reached the mouse"
sleep 0.3 # time for a second frame that should not come
[ "$(polling_frames | wc -l)" -eq 1 ] || { cat "$TARVIK_DEMO_FRAME_LOG" >&2; fail "expected one polling frame"; }
[ "$(wc -l <"$TARVIK_DEMO_FRAME_LOG")" -eq 1 ] || { cat "$TARVIK_DEMO_FRAME_LOG" >&2; fail "frames besides the polling one"; }
[ "$(polling_frames | awk '{ print toupper($9) }')" = "01" ] || fail "the polling frame does not ask for 1000 Hz"
"$bin/tarvik-screenshot" "$out/demo-edit.png" || fail "no screenshot"

profile=$TARVIK_DEMO_DATA/config/default0.psf
saved_rate() { iconv -f UTF-16 -t UTF-8 "$profile" 2>/dev/null | grep '^PollingRateName=1000HZ$'; }
# The save comes ten seconds after the pass; a loaded machine may add to that.
wait_for saved_rate 18 || fail "the profile file does not hold 1000 Hz"
echo "one polling frame and the profile file; screenshot in $out/demo-edit.png"
