#!/usr/bin/env bash
# End to end on a real X screen: the demo program's virtual mouse reports a live link, so the
# window, which starts hidden, comes up by itself with the program's icon, and no connection notice
# appears.
# usage: demo_linked.sh <folder of the executables> <folder for the screenshot>
set -uo pipefail
bin=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

visible_main_windows() { xdotool search --onlyvisible --name '^Gaming Mouse$' 2>/dev/null | wc -l; }

"$bin/tarvik-demo" 2>"$work/program.err" &
program_pid=$!
wait_for main_window 10
[ "$(visible_main_windows)" -eq 1 ] || fail "the main window did not come up for the linked mouse"

sleep 2.5 # past the connection check
[ "$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)" -eq 1 ] || fail "a second window appeared"
icons=$(xprop -id "$(xdotool search --onlyvisible --name '^Gaming Mouse$' | head -1)" _NET_WM_ICON)
grep -q 'Icon (32 x 32)' <<<"$icons" || fail "the main window has no big icon"
grep -q 'Icon (16 x 16)' <<<"$icons" || fail "the main window has no small icon"
"$bin/tarvik-screenshot" "$out/demo-linked.png" || fail "no screenshot"
[ -f "$XDG_CONFIG_HOME/TarvikDemo/config/config.ini" ] || fail "no configuration written in the demo's own folder"
[ ! -e "$XDG_CONFIG_HOME/GamingMouseData20230921A" ] || fail "the demo touched the real data folder"
echo "the demo came up linked; screenshot in $out/demo-linked.png"
