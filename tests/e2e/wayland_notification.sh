#!/usr/bin/env bash
# End to end under a headless Wayland compositor (weston) with only WAYLAND_DISPLAY set: the demo
# starts there, answers the command line, and a DPI change made with the mouse's own button is
# shown as a desktop notification: the Notify call is seen on a private session bus. It names the
# program "Tarvik", shows the icon of its app id and names its desktop entry; the windows' Wayland
# app id is the app id too (read from the client library's protocol log).
# usage: wayland_notification.sh <folder of the executables>
set -uo pipefail
bin=$1
# The whole test runs on a private session bus.
if [ -z "${TARVIK_PRIVATE_BUS:-}" ]; then
  TARVIK_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/session.sh"
unset DISPLAY

weston --backend=headless-backend.so --socket=tarvik-wayland --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
dbus-monitor --session "interface='org.freedesktop.Notifications',member='Notify'" >"$work/bus.log" 2>&1 &
monitor_pid=$!
trap 'kill $weston_pid $monitor_pid 2>/dev/null; cleanup' EXIT
compositor_socket() { [ -S "$XDG_RUNTIME_DIR/tarvik-wayland" ] && echo ready; }
wait_for compositor_socket 10 || { cat "$work/weston.log" >&2; fail "weston did not start"; }
export WAYLAND_DISPLAY=tarvik-wayland

# The demo's mouse is played through a pipe held open, so the demo keeps running.
mkfifo "$work/mouse"
WAYLAND_DEBUG=client "$bin/tarvik-demo" <"$work/mouse" 2>"$work/program.err" &
program_pid=$!
exec 3>"$work/mouse"
answers() { "$bin/tarvik-demo" --status 2>/dev/null | grep '^linked: yes'; }
wait_for answers 20 || fail "the demo did not start under the Wayland compositor"
[ -z "$(main_window)" ] || fail "an X window appeared"

echo dpi-button >&3
notified() { grep -A5 'member=Notify' "$work/bus.log" | grep -E 'string "DPI-[0-9]"'; }
wait_for notified 10 || { cat "$work/bus.log" >&2; fail "no desktop notification for the DPI change"; }
grep -A6 'member=Notify' "$work/bus.log" | grep -qE 'string "[0-9]+ DPI' || fail "the notification does not name the DPI"
# The call's first three arguments: the sender's name, the id it replaces, the icon.
call=$(grep -A30 -m1 'member=Notify' "$work/bus.log")
[ "$(sed -n 2p <<<"$call")" = '   string "Tarvik"' ] || fail "the notification's sender is not Tarvik: $call"
[ "$(sed -n 4p <<<"$call")" = '   string "io.github.tarvik.tarvik"' ] || fail "the notification's icon is not the app id's: $call"
grep -A1 'string "desktop-entry"' <<<"$call" | grep -q 'string "io.github.tarvik.tarvik"' ||
  fail "the notification does not name the desktop entry: $call"
app_ids=$(grep -o 'set_app_id("[^"]*")' "$work/program.err" | sort -u)
[ "$app_ids" = 'set_app_id("io.github.tarvik.tarvik")' ] || fail "the windows' Wayland app ids: ${app_ids:-none}"

"$bin/tarvik-demo" --quit || fail "the demo did not take --quit"
wait_for program_gone 10 || fail "the demo did not end"
wait "$program_pid"
status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the demo ended with status $status"
echo "the demo ran under weston and raised a notification for a DPI change"
