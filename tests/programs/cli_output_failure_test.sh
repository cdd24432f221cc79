#!/usr/bin/env bash
# korvantelix-cli whose output cannot be written (a full device, a closed
# standard output) says so on stderr and ends with status 2, whichever way
# its words came; a closed output it never writes to is no failure.
#   cli_output_failure_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
cli="$BUILD_DIR/korvantelix-cli"
require_built "$cli"
[[ -w /dev/full ]] || { echo "skipped: no /dev/full"; exit 77; }
err=$(mktemp "${TMPDIR:-/tmp}/kv_cli_err.XXXXXX") || exit 1
trap 'rm -f "$err"' EXIT
cd "$SOURCE_DIR/data" || exit 1

# expect LABEL STATUS STDERR-TEXT COMMAND...: the command's status and a line of its stderr.
expect() {
  local label=$1 want=$2 text=$3 status
  shift 3
  "$@" 2>"$err"
  status=$?
  [[ "$status" == "$want" ]] || fail "$label: exit status $status, expected $want"
  if [[ -n "$text" ]]; then
    grep -qF -- "$text" "$err" || fail "$label: stderr is '$(cat "$err")'"
  else
    [[ ! -s "$err" ]] || fail "$label: stderr is '$(cat "$err")'"
  fi
}
full() { "$@" >/dev/full; }
closed() { "$@" >&-; }
piped_in() { local input=$1; shift; "$@" <<<"$input"; }
no_input() { "$@" </dev/null; }

full_text="write error: No space left on device"
expect "split to /dev/full" 2 "$full_text" full "$cli" split klemau
expect "make to /dev/full" 2 "$full_text" full "$cli" make dog house
expect "--help to /dev/full" 2 "$full_text" full "$cli" --help
expect "lines from stdin to /dev/full" 2 "$full_text" full piped_in $'klemau\nbrivla' "$cli" split
# Output that fails long before the end still names the reason.
expect "many lines to /dev/full" 2 "$full_text" full piped_in "$(yes gerzda | head -n 50000)" "$cli" split
expect "split to a closed stdout" 2 "write error: Bad file descriptor" closed "$cli" split klemau
expect "nothing written to a closed stdout" 0 "" closed no_input "$cli" split
expect "an ordinary run" 0 "" "$cli" split klemau >/dev/null

finish_checks "ok: lost output is status 2 with a message"
