#!/usr/bin/env bash
# End to end on a real X screen: keys typed with xdotool while the macro manager records reach the
# macro library file as key actions with the delays between them.
# usage: macro_recording.sh <folder of the executables> <folder for the results>
set -uo pipefail
bin=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

config=$work/config
mkdir -p "$config"
"$bin/macro_manager_harness" "$bin" "$config" >"$work/program.out" 2>"$work/program.err" &
program_pid=$!

wait_for main_window 10 || fail "the macro manager did not come up"
window=$(main_window)
eval "$(xdotool getwindowgeometry --shell "$window")"
# Clicks at a design point of the window (scale 1.0).
click() {
  xdotool mousemove $((X + $1)) $((Y + $2)) sleep 0.2 click 1
  sleep 0.3
}

click 60 64   # the macro's row in the tree
click 415 62  # record
xdotool key a
sleep 0.5
xdotool key b
sleep 0.3
click 415 62  # stop recording: the library is written
click 512 10  # close

wait_for program_gone 10 || fail "the macro manager did not close"
wait "$program_pid" || fail "the macro manager did not save the library"
program_pid=

library=$config/MacroLibraryFile.mlf
[ -f "$library" ] || fail "no macro library file"
text=$(iconv -f UTF-16LE -t UTF-8 "$library" | tr -d '\r\357\273\277') || fail "the library file is not UTF-16LE"
cp "$library" "$out/"
grep -qx 'MacroActionNum=7' <<<"$text" || fail "not 7 actions: $(grep MacroActionNum <<<"$text")"
grep -qx 'MacroCommandActionNum=4' <<<"$text" || fail "not 4 key actions"
actions=$(sed -n 's/^AllAction=//p' <<<"$text")
# A down, delay, A up, delay, B down, delay, B up: each action is 8 hexadecimal digits.
[[ $actions =~ ^4100000003([0-9A-F]{6})4180000003([0-9A-F]{6})4200000003([0-9A-F]{6})42800000 ]] ||
  fail "the actions are not a, b with delays: ${actions:0:64}"
gap=$((16#${BASH_REMATCH[2]}))
[ "$gap" -ge 400 ] && [ "$gap" -le 4095 ] || fail "the delay between the keys is $gap ms"
echo "the recording reached the library file: a, ${gap} ms, b"
