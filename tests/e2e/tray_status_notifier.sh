#!/usr/bin/env bash
# End to end on a real X screen with a stand-in StatusNotifierWatcher on a private session bus, as
# KDE, GNOME with the AppIndicator extension and Wayland panels have: the demo's tray icon is an
# item named after the program, with the app id's icon and the battery as its tooltip's text; its
# menu is exported with the translated rows; "Open" shows the window started hidden, and "Exit"
# ends the program. A panel restarted is told of the item again. Every window of the program has
# the app id as its X window class.
# usage: tray_status_notifier.sh <folder of the executables>
set -uo pipefail
if [ -z "${TARVIK_PRIVATE_BUS:-}" ]; then
  TARVIK_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
bin=$1
here=$(dirname "$0")
. "$here/session.sh"
languages=$here/../../lang
app_id=io.github.tarvik.tarvik
# text <number>: an English language text.
text() { sed -n "s/^$1=//p" "$languages/Lan_EN.txt.utf8"; }
# The system's Python: Debian's GObject binding is not visible to another one earlier on the PATH.
python=/usr/bin/python3
sni() { "$python" "$here/status_notifier.py" "$@"; }

# start_watcher <file>: a watcher that notes each item registering in the file (started directly,
# so that its process id is the watcher's own).
start_watcher() {
  "$python" "$here/status_notifier.py" watch "$1" &
  watcher_pid=$!
  watching() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher 2>/dev/null | grep -w true
  }
  wait_for watching 5 || fail "the stand-in watcher did not start"
}
start_watcher "$work/items"
trap 'kill $watcher_pid 2>/dev/null; cleanup' EXIT

export TARVIK_DEMO_DATA=$work/demo-data
mkfifo "$work/commands"
LC_ALL=en_US.UTF-8 "$bin/tarvik-demo" --start-hidden <"$work/commands" 2>"$work/program.err" &
program_pid=$!
exec 7>"$work/commands"
registered() { head -n1 "$work/items" 2>/dev/null; }
wait_for registered 10 || fail "the tray icon did not register with the watcher"
item=$(registered)
[[ $item == org.kde.StatusNotifierItem-$program_pid-* ]] || fail "the item registered as '$item'"

# property <name>: what the panel reads of the item.
property() { sni item "$item" | sed -n "s/^$1=//p"; }
[ "$(property Id)" = Tarvik ] || fail "the item's Id is '$(property Id)'"
[ "$(property Title)" = Tarvik ] || fail "the item's Title is '$(property Title)'"
[ "$(property IconName)" = "$app_id" ] || fail "the item's IconName is '$(property IconName)'"
[ -n "$(property Pixmaps)" ] || fail "the item has no picture for hosts without the theme icon"
[ "$(property ToolTip.title)" = Tarvik ] || fail "the tooltip's title is '$(property ToolTip.title)'"
menu=$(property Menu)
[ -n "$menu" ] && [ "$menu" != /NO_DBUSMENU ] || fail "no menu is exported (Menu '$menu')"

rows=$(sni menu "$item" | cut -d' ' -f2-) || fail "the exported menu cannot be read"
expected=$(printf 'item %s\nseparator \nitem %s' "$(text 1)" "$(text 2)")
[ "$rows" = "$expected" ] || fail "the menu's rows are: $rows"

# Hidden, as asked; "Open" brings the window up, and its status query the battery level.
# The window may come up for a moment before the start-up hides it.
main_window_hidden() { [ -z "$(main_window)" ] && echo hidden; }
wait_for main_window_hidden 5 || fail "the window did not start hidden"
echo "battery 30" >&7
sni click "$item" "$(text 1)" || fail "'$(text 1)' could not be chosen"
wait_for main_window 10 || fail "choosing '$(text 1)' did not show the window"
battery_line="$(text 15): 30%"
tooltip_text() { [ "$(property ToolTip.text)" = "$battery_line" ] && echo yes; }
wait_for tooltip_text 5 || fail "the tooltip's text is '$(property ToolTip.text)', not '$battery_line'"

for window in $(xdotool search --pid "$program_pid" 2>/dev/null); do
  class=$(xprop -id "$window" WM_CLASS 2>/dev/null)
  [ "$class" = "WM_CLASS(STRING) = \"$app_id\", \"$app_id\"" ] || fail "window $window has $class"
done

# A panel that restarts brings a new watcher: it learns of the item again.
kill "$watcher_pid"
wait "$watcher_pid" 2>/dev/null
start_watcher "$work/items-again"
registered_again() { head -n1 "$work/items-again" 2>/dev/null; }
wait_for registered_again 10 || fail "the item did not register with a new watcher"
[ "$(registered_again)" = "$item" ] || fail "the item registered anew as '$(registered_again)'"

sni click "$item" "$(text 2)" || fail "'$(text 2)' could not be chosen"
wait_for program_gone 10 || fail "choosing '$(text 2)' did not end the program"
wait "$program_pid"
status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the demo ended with status $status"
echo "the tray icon is a StatusNotifierItem named Tarvik with its menu exported; Open and Exit act"
