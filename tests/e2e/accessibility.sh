#!/usr/bin/env bash
# End to end on a real X screen, through the accessibility bus as a screen reader uses it: in each
# of the three languages every control of the demo's main window that takes the focus has a role and
# a name, with each section of the right column open in turn, and a pressed section header stays the
# same object to the screen reader; the 1000 Hz rate pressed through its press action reaches the
# virtual mouse; the battery gauge reads the level the mouse reports; the demo ends cleanly after
# being read.
# usage: accessibility.sh <folder of the executables> <folder for the screenshots>
set -uo pipefail
# A session bus of our own: the accessibility bus of a desktop the tests are started from stays
# out of reach.
if [ -z "${TARVIK_PRIVATE_SESSION_BUS:-}" ]; then
  TARVIK_PRIVATE_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bin=$1
out=$2
mkdir -p "$out"
here=$(dirname "$0")
. "$here/session.sh"
languages=$here/../../lang

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/bus.err" &
bus_pid=$!
trap 'kill "$bus_pid" 2>/dev/null; cleanup' EXIT
# Asked by name only: a call to the bus itself would start a second launcher through activation.
bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -w true
}
wait_for bus_up 5 || { cat "$work/bus.err" >&2; fail "the accessibility bus did not start"; }

# The system's Python: Debian's AT-SPI binding is not visible to another one earlier on the PATH.
atspi() { /usr/bin/python3 "$here/atspi_check.py" "$@"; }
# text <language file> <number>: a text of the language file, as the window names its controls.
text() { sed -n "s/^$2=//p" "$languages/$1"; }
# The right column's section headers, in an order in which each press opens or closes one: polling
# rate, key debounce, pointer, lighting (open again), DPI (closed).
section_texts=(13 272 14 12 11)
battery_text=15
polling_text=13
rate_1000_text=264

failures=0
flaw() {
  echo "FAIL: $*" >&2
  "$bin/tarvik-screenshot" "$out/accessibility-failure-$failures.png" >/dev/null 2>&1
  failures=$((failures + 1))
}

# start_demo <locale>: the demo's first start in that locale, with a data folder and a frame log of
# its own, its standard input on file descriptor 7; returns once the window is up and has asked the
# mouse for its status.
start_demo() {
  run=$work/$1
  frames=$run/frames.log
  mkdir -p "$run"
  mkfifo "$run/commands"
  LC_ALL=$1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TARVIK_DEMO_DATA=$run/data TARVIK_DEMO_FRAME_LOG=$frames \
    "$bin/tarvik-demo" <"$run/commands" 2>"$work/program.err" &
  program_pid=$!
  exec 7>"$run/commands"
  wait_for main_window 10 || fail "the main window did not come up in $1"
  wait_for connection_checked 5 || fail "the demo did not query its mouse in $1"
}
connection_checked() { grep -E '^[0-9]+ 0C 01 20 ' "$frames"; }
# end_demo <locale>: the demo ends cleanly on SIGTERM after a screen reader has read it.
end_demo() {
  stop_program
  exec 7>&-
  [ "$status" -eq 0 ] || flaw "in $1, the demo ended with status $status on SIGTERM"
}
# walk_sections <language file> <locale>
walk_sections() {
  local titles=() number
  for number in "${section_texts[@]}"; do titles+=("$(text "$1" "$number")"); done
  atspi walk "${titles[@]}" || flaw "in $2, unnamed controls or misbehaving section headers (above)"
}

start_demo en_US.UTF-8
# The level reaches the window with the next status query, which comes every 21 s: the walk goes
# meanwhile; the polling rate waits, since a frame to the mouse postpones the query by a period.
echo "battery 30" >&7
walk_sections Lan_EN.txt.utf8 en_US.UTF-8
atspi value "progress bar" "$(text Lan_EN.txt.utf8 $battery_text)" 30 25 || flaw "the battery gauge does not read 30"
atspi shows label "30%" 2 || flaw "the battery's percentage beside the gauge does not read 30%"

: >"$frames"
polling_frames() { awk '{ if (toupper($4) == "07") print }' "$frames"; }
if ! atspi press "check box" "$(text Lan_EN.txt.utf8 $polling_text)" \
  "radio button" "$(text Lan_EN.txt.utf8 $rate_1000_text)"; then
  flaw "the 1000 Hz rate could not be pressed through the accessibility layer"
elif ! wait_for polling_frames 3; then
  flaw "no polling frame reached the mouse after the press"
else
  sleep 0.3 # time for a second frame that should not come
  [ "$(polling_frames | wc -l)" -eq 1 ] || { cat "$frames" >&2; flaw "one press gave several polling frames"; }
  [ "$(polling_frames | awk '{ print toupper($9) }')" = "01" ] || flaw "the polling frame does not ask for 1000 Hz"
fi
end_demo en_US.UTF-8

start_demo zh_CN.UTF-8
walk_sections Lan.txt.utf8 zh_CN.UTF-8
end_demo zh_CN.UTF-8

start_demo es_ES.UTF-8
walk_sections Lan_Sp.txt.utf8 es_ES.UTF-8
end_demo es_ES.UTF-8

[ "$failures" -eq 0 ] || { echo "FAIL: $failures checks failed; screenshots in $out" >&2; exit 1; }
echo "every focusable control named in three languages; a press reached the mouse; the gauge reads 30"
