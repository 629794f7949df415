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
