# Sourced by the end-to-end scripts: a private data and runtime folder for the program under test,
# removed at the end together with the program if it still runs, and `fail`, which shows what the
# program printed. The script sets `program_pid` once it started the program.
work=$(mktemp -d)
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/program.err" ] && { echo "--- what the program printed:" >&2; cat "$work/program.err" >&2; }
  exit 1
}
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# wait_for <command that prints something once the awaited thing is there> <seconds>
wait_for() {
  for _ in $(seq $(($2 * 10))); do
    [ -n "$($1)" ] && return 0
    sleep 0.1
  done
  return 1
}
# The first visible window named as the main window (the macro manager's harness uses that name too).
main_window() { xdotool search --onlyvisible --name '^Gaming Mouse$' 2>/dev/null | head -n1; }
# program_gone: prints something once the program under test has ended.
program_gone() { kill -0 "$program_pid" 2>/dev/null || echo gone; }
# stop_program: ends the program under test with SIGTERM; its exit status is then in $status.
stop_program() {
  kill -TERM "$program_pid"
  wait "$program_pid"
  status=$?
  program_pid=
}
# start_demo_window: starts the demo with a private data folder and a frame log, its standard input
# on file descriptor 7 (open for the whole script), and waits until its main window is up and past
# the start-up passes and the connection check; sets `window`.
start_demo_window() {
  export TARVIK_DEMO_DATA=$work/demo-data TARVIK_DEMO_FRAME_LOG=$work/frames.log
  mkfifo "$work/commands"
  "$1/tarvik-demo" <"$work/commands" 2>"$work/program.err" &
  program_pid=$!
  exec 7>"$work/commands"
  wait_for main_window 10 || fail "the main window did not come up"
  window=$(main_window)
  sleep 2.5
}
# demo_command <line>: gives the demo of start_demo_window a command and returns once it has been
# read. The demo acknowledges no command, so a line that is none follows: its refusal on stderr
# shows that the demo has read everything before it.
demo_command() {
  demo_commands_given=$((${demo_commands_given:-0} + 1))
  local marker="read-up-to-$demo_commands_given"
  printf '%s\n%s\n' "$1" "$marker" >&7
  marker_refused() { grep -F "unknown command: \"$marker\"" "$work/program.err"; }
  wait_for marker_refused 5 || fail "the demo did not read '$1'"
}
