#!/usr/bin/env bash
# End to end on a real X screen: the command line of a later start is answered by the running
# copy (status, profile, hide, show, quit), and without a running copy every option but --show
# says so and fails, while --show starts the program.
# usage: command_line.sh <folder of the executables> <folder for the screenshot>
set -uo pipefail
bin=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/session.sh"

# A notification area, so that hiding really hides (without one the window only minimises).
trayer --edge top --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
tray_pid=$!
trap 'kill $tray_pid 2>/dev/null; cleanup' EXIT
tray_window() { xdotool search --classname trayer 2>/dev/null; }
wait_for tray_window 10 || fail "the notification area did not start"

no_main_window() { [ -z "$(main_window)" ] && echo none; }
# run <expected status> <command...>: runs it with its output in $work/out and $work/err.
run() {
  local expected=$1
  shift
  timeout 20 "$@" >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" -eq "$expected" ] || fail "'$*' ended with $status, not $expected: $(cat "$work/out" "$work/err")"
}

# Nothing runs yet.
for option in --status "--status --json" --hide --quit "--profile 1"; do
  # shellcheck disable=SC2086
  run 1 "$bin/tarvik" $option
  [ "$(cat "$work/err")" = "tarvik: Tarvik is not running" ] || fail "$option without a running copy said: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$option without a running copy printed to standard output"
done
run 2 "$bin/tarvik" --frobnicate
grep -q "unknown option '--frobnicate'" "$work/err" || fail "an unknown option is not named"
grep -q '^Usage: tarvik' "$work/err" || fail "an unknown option does not print the usage to standard error"
run 0 "$bin/tarvik" --help
grep -q -- '--status' "$work/out" || fail "--help does not list --status"
[ ! -e "$XDG_CONFIG_HOME/GamingMouseData20230921A" ] || fail "a request without a running copy created the data folder"

# --language writes the choice for the next start, with or without a running copy.
selection=$XDG_CONFIG_HOME/GamingMouseData20230921A/config/LanSetting.ini
chosen_language() { iconv -f UTF-16LE -t UTF-8 "$selection" | tr -d '\r\357\273\277' | sed -n 's/^Language=//p'; }
run 2 "$bin/tarvik" --language fr
run 0 "$bin/tarvik" --language es
grep -q 'next time Tarvik starts' "$work/out" || fail "--language said: $(cat "$work/out" "$work/err")"
[ "$(chosen_language)" = SP ] || fail "--language es wrote: $(chosen_language)"
[ "$(stat -c %a "$XDG_CONFIG_HOME/GamingMouseData20230921A")" = 700 ] || fail "--language made the data folder open to others"

# --show starts the program, shown although the shipped start mode waits hidden for the mouse.
"$bin/tarvik" --show 2>"$work/program.err" &
program_pid=$!
wait_for main_window 10 || fail "--show did not start the program with its window shown"

run 0 "$bin/tarvik" --status
grep -qx 'connection: none' "$work/out" || fail "status: $(cat "$work/out")"
grep -qx 'battery: unknown' "$work/out" || fail "status: $(cat "$work/out")"
grep -qx 'profile: 1 (.*)' "$work/out" || fail "status: $(cat "$work/out")"
run 0 "$bin/tarvik" --profile 2
run 0 "$bin/tarvik" --status --json
grep -q '"connections":\[\],"linked":false,"battery":null,"charge":null,"sensor":"0x3325","profile":2,' "$work/out" \
  || fail "status json: $(cat "$work/out")"
run 1 "$bin/tarvik" --profile 5
grep -q 'no profile 5' "$work/err" || fail "--profile 5 said: $(cat "$work/err")"

# The program started in the chosen language; asked for another, it keeps its own until the next
# start and says so in it.
run 0 "$bin/tarvik" --language en
grep -q 'keeps its language' "$work/out" || fail "the running copy did not answer --language: $(cat "$work/out")"
[ "$(chosen_language)" = EN ] || fail "--language en wrote: $(chosen_language)"
spanish_notice() { xdotool search --onlyvisible --name '^Atención$' 2>/dev/null | head -n1; }
wait_for spanish_notice 10 || fail "the running copy did not say in Spanish that the language changes at the next start"
xdotool key --window "$(spanish_notice)" Return 2>/dev/null

run 0 "$bin/tarvik" --hide
wait_for no_main_window 10 || fail "--hide left the window shown"
run 0 "$bin/tarvik" --show
wait_for main_window 10 || fail "--show did not bring the window back"
run 0 "$bin/tarvik" --quit
wait_for program_gone 10 || fail "--quit did not end the program"
wait "$program_pid"
status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status after --quit"
grep -q 'CurrentProfile=1' <(iconv -f UTF-16LE -t UTF-8 "$XDG_CONFIG_HOME/GamingMouseData20230921A/config/config.ini") \
  || fail "the profile chosen from the command line was not saved at the end"

# The demo's virtual mouse reports itself through the same channel.
"$bin/tarvik-demo" </dev/null 2>"$work/program.err" &
program_pid=$!
wait_for main_window 10 || fail "the demo did not come up"
run 0 "$bin/tarvik-demo" --status --json
grep -q '^{"connections":\["cable"\],"linked":true,"battery":76,"charge":"on battery",' "$work/out" \
  || fail "the demo's status: $(cat "$work/out")"
run 0 "$bin/tarvik-demo" --quit
wait "$program_pid"
status=$?
program_pid=
[ "$status" -eq 0 ] || fail "the demo ended with status $status after --quit"
echo "the command line was answered by the running copy"
