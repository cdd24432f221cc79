#!/usr/bin/env bash
# korvantelix-cli whose standard input cannot be read (a directory, a closed
# descriptor) says so on stderr and ends with status 2; words given on the
# command line need no input; an input without a newline that never ends
# (/dev/zero) is read in memory that does not grow.
#   cli_input_failure_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
cli="$BUILD_DIR/korvantelix-cli"
require_built "$cli"
work=$(mktemp -d "${TMPDIR:-/tmp}/kv_cli_in.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$SOURCE_DIR/data" || exit 1

# expect LABEL STATUS STDERR-TEXT COMMAND...: the command's status and its stderr.
expect() {
  local label=$1 want=$2 text=$3 status
  shift 3
  "$@" >"$work/out" 2>"$work/err"
  status=$?
  [[ "$status" == "$want" ]] || fail "$label: exit status $status, expected $want"
  [[ "$(cat "$work/err")" == "$text" ]] || fail "$label: stderr is '$(cat "$work/err")', expected '$text'"
}
from_directory() { "$@" </; }
from_closed() { "$@" <&-; }

expect "split < /" 2 "korvantelix-cli: standard input: Is a directory" from_directory "$cli" split
expect "make < /" 2 "korvantelix-cli: standard input: Is a directory" from_directory "$cli" --json make
expect "split <&-" 2 "korvantelix-cli: standard input: Bad file descriptor" from_closed "$cli" split
expect "words given need no input" 0 "" from_closed "$cli" split gerzda
[[ "$(cat "$work/out")" == $'gerzda\tger zda\tDOG + NEST\tgerku + zdani' ]] || fail "split gerzda <&-: $(cat "$work/out")"

# /dev/zero for 3 s: one line that never ends.  Its start is kept, the rest
# read past; the process stays within a few MiB (the sanitizers' own
# memory included, far below what keeping the line would take).
if [[ -r /dev/zero && -x /usr/bin/time ]]; then
  /usr/bin/time -f %M -o "$work/rss" timeout 3 "$cli" split </dev/zero >/dev/null 2>"$work/err"
  status=$?
  [[ $status == 124 ]] || fail "split < /dev/zero ended by itself, status $status: $(cat "$work/err")"
  rss=$(tail -1 "$work/rss")
  ((rss < 200 * 1024)) || fail "split < /dev/zero for 3 s peaked at $rss KiB"
  # The same line cut short is one line too long: refused, with its length.
  head -c 10000000 /dev/zero | "$cli" split >"$work/out"
  [[ "$(cut -f2- "$work/out")" == $'error\tLonger than 4096 bytes: 10000000 bytes' ]] ||
    fail "10 MB of NUL bytes: $(cut -f2- "$work/out")"
else
  echo "(no /dev/zero or GNU time: the memory check is left out)"
fi

finish_checks "ok: unreadable input is status 2 with a message, endless input is read in bounded memory"
