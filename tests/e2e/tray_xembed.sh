#!/usr/bin/env bash
# End to end on a real X screen with an XEmbed notification area (trayer) and no StatusNotifierItem
# watcher on the session bus: the demo's tray icon sits in the notification area, its right click
# opens the menu Qt draws, whose first row shows the window started hidden and whose last row ends
# the program.
# usage: tray_xembed.sh <folder of the executables>
set -uo pipefail
# A session bus of our own: a watcher on the bus of the desktop the tests run from stays out of it.
if [ -z "${TARVIK_PRIVATE_BUS:-}" ]; then
  TARVIK_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bin=$1
. "$(dirname "$0")/session.sh"

trayer --edge top --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
tray_pid=$!
trap 'kill $tray_pid 2>/dev/null; cleanup' EXIT
tray_window() { xdotool search --classname trayer 2>/dev/null; }
wait_for tray_window 10 || fail "the notification area did not start"

export TARVIK_DEMO_DATA=$work/demo-data
"$bin/tarvik-demo" --start-hidden 2>"$work/program.err" &
program_pid=$!
# The icon is a small window of the program embedded in the notification area: while the program
# runs hidden, its only visible window.
visible_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null; }
wait_for visible_windows 10 || fail "no tray icon appeared in the notification area"
# The window may come up for a moment before the start-up hides it: then the icon is left alone.
only_icon() {
  local windows
  windows=$(visible_windows)
  [ "$(wc -w <<<"$windows")" -eq 1 ] && echo "$windows"
}
wait_for only_icon 10 || fail "more than the tray icon stays visible: $(visible_windows)"
icon=$(only_icon)
main_window_hidden() { [ -z "$(main_window)" ] && echo hidden; }
wait_for main_window_hidden 5 || fail "the window did not start hidden"
# The notification area takes the icon in by making it a window of its own.
embedded() {
  local tree
  tree=$(xwininfo -tree -id "$icon" 2>/dev/null)
  [ "$(sed -n 's/.*Root window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")" != \
    "$(sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")" ] && echo yes
}
wait_for embedded 10 || fail "the notification area did not take the icon in"

# menu_choose <x> <key>: opens the menu with a right click on the icon at x pixels from its left
# edge and takes a row by the keyboard (Down: the first row, Up: the last). Two right clicks close
# in time at one place make a double click, which opens no menu: they go to different places.
menu_choose() {
  local before menu
  before=$(visible_windows)
  xdotool mousemove --window "$icon" "$1" 4 click 3
  menu_up() { visible_windows | grep -vxF "$before"; }
  wait_for menu_up 5 || fail "the right click opened no menu"
  menu=$(menu_up)
  xdotool key "$2" Return
  menu_gone() { visible_windows | grep -qxF "$menu" || echo gone; }
  wait_for menu_gone 5 || fail "the menu stayed open"
}
menu_choose 4 Down
wait_for main_window 10 || fail "the menu's first row did not show the window"

menu_choose 16 Up
wait_for program_gone 10 || fail "the menu's last row did not end the program"
wait "$program_pid"
status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the demo ended with status $status"
echo "the tray icon sat in the XEmbed notification area; its menu showed the window and ended the program"
