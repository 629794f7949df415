#!/usr/bin/env bash
# End to end on a real X screen: the demo as a simulator of the mouse. It keeps its data in the
# folder it is given and runs beside a running `tarvik` without touching it; it logs every frame its
# virtual mouse receives; `dpi-button` on its input brings up the on-screen display, a line that is
# no command is refused on stderr, the end of its input changes nothing, and unplugging the cable
# (the last interface) ends it cleanly.
# usage: demo_simulator.sh <folder of the executables> <folder for the screenshots>
set -uo pipefail
bin=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"
demo_data="$work/demo data"
frame_log="$work/frames.log"
tarvik_pid=
trap '[ -n "$tarvik_pid" ] && kill "$tarvik_pid" 2>/dev/null; cleanup' EXIT

# The demo and the real program are one application to the desktop (the same window class): the
# demo's windows are told apart by its process.
demo_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null; }
demo_main_window() {
  for w in $(demo_windows); do
    [ "$(xdotool getwindowname "$w")" = "Gaming Mouse" ] && echo "$w"
  done
}
# The on-screen display: the demo's window of 180 × 140 pixels (scale 1.0 on this screen).
osd_window() {
  for w in $(demo_windows); do
    xdotool getwindowgeometry "$w" | grep -q 'Geometry: 180x140' && echo "$w"
  done
}
wiggle_refused() { grep -F 'tarvik-demo: unknown command: "wiggle"' "$work/program.err"; }
# Starts the demo reading a fifo that file descriptor 3 writes to; $1 names the run.
start_demo() {
  rm -f "$work/input"
  mkfifo "$work/input"
  TARVIK_DEMO_DATA="$demo_data" TARVIK_DEMO_FRAME_LOG="$frame_log" \
    "$bin/tarvik-demo" <"$work/input" 2>"$work/program.err" &
  program_pid=$!
  exec 3>"$work/input"
  wait_for demo_main_window 20 || fail "the demo's main window did not come up ($1)"
}
# Waits until the demo ends by itself; its exit status is then in $status.
wait_for_demo_end() {
  wait_for program_gone 10 || fail "the demo did not end"
  wait "$program_pid"
  status=$?
  program_pid=
}

start_demo "first run"
echo dpi-button >&3
wait_for osd_window 5 || fail "dpi-button on the input brought up no on-screen display"
"$bin/tarvik-screenshot" "$out/demo-osd.png" || fail "no screenshot"
echo "wiggle" >&3
wait_for wiggle_refused 5 || fail "an unknown command was not refused on stderr"

exec 3>&- # the end of the input
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the end of the input ended the demo"
[ -n "$(demo_main_window)" ] || fail "the end of the input closed the main window"
stop_program
[ "$status" -eq 0 ] || fail "the demo ended with status $status on SIGTERM"

[ -f "$demo_data/config/config.ini" ] || fail "no configuration in the chosen data folder"
[ ! -e "$XDG_CONFIG_HOME/TarvikDemo" ] || fail "the demo used its default folder instead of the chosen one"
[ ! -e "$XDG_CONFIG_HOME/GamingMouseData20230921A" ] || fail "the demo touched the real data folder"
[ -s "$frame_log" ] || fail "no frame in the frame log"
frame_line='^[0-9]+( [0-9A-F]{2}){33}$'
grep -qvE "$frame_line" "$frame_log" && fail "not the time and 33 bytes: $(grep -vE "$frame_line" "$frame_log" | head -1)"
grep -qE '^[0-9]+ 0C 01 20 ' "$frame_log" || fail "the status query is not in the frame log"

# A running `tarvik` is neither activated nor touched: the demo starts a window of its own. There,
# unplugging the only interface ends the demo cleanly; the frame log grows across runs.
"$bin/tarvik" 2>"$work/tarvik.err" &
tarvik_pid=$!
tarvik_windows() { xdotool search --pid "$tarvik_pid" 2>/dev/null; }
wait_for tarvik_windows 10 || fail "tarvik did not start"
real_data="$XDG_CONFIG_HOME/GamingMouseData20230921A"
last_profile_written() { [ -f "$real_data/config/default4.psf" ] && echo yes; }
wait_for last_profile_written 10
real_files() { find "$real_data" -printf '%p %s %T@\n' | sort; }
real_before=$(real_files)

lines_before=$(wc -l <"$frame_log")
start_demo "beside tarvik"
kill -0 "$tarvik_pid" 2>/dev/null || fail "the demo ended the running tarvik"
echo "unplug cable" >&3
wait_for_demo_end
[ "$status" -eq 0 ] || fail "the demo ended with status $status after its cable was unplugged"
[ "$(wc -l <"$frame_log")" -gt "$lines_before" ] || fail "the second run logged no frame"
kill -0 "$tarvik_pid" 2>/dev/null || fail "tarvik is gone"
[ "$(real_files)" = "$real_before" ] || fail "the real data folder changed while the demo ran"
echo "the demo simulated the mouse; screenshot in $out/demo-osd.png"
