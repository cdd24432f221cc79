#!/usr/bin/env bash
# What the full-screen program says on stderr and stdout before it touches
# the terminal: control bytes of its arguments and of the dictionary's name
# shown escaped; help and version that cannot be written said as
# korvantelix-cli says it, with status 2.
#   korvantelix_messages_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
program="$BUILD_DIR/korvantelix"
require_built "$program"
work=$(mktemp -d "${TMPDIR:-/tmp}/kv_messages.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# expect LABEL STATUS STDERR COMMAND...: the status and the whole of stderr.
expect() {
  local label=$1 want=$2 text=$3 status
  shift 3
  "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
  [[ "$status" == "$want" ]] || fail "$label: exit status $status, expected $want"
  [[ "$(cat "$work/err")" == "$text" ]] || fail "$label: stderr is
$(cat -A "$work/err")
expected
$text"
}

expect "an argument with escapes" 2 'korvantelix: unknown argument --x\x1b]0;PWNED\x07
Usage: korvantelix [--dict FILE]
       korvantelix --help | --version' "$program" $'--x\e]0;PWNED\a'
expect "a --dict with escapes and a newline" 1 'korvantelix: /no/such\x1b[2J\x0a: File error 3. Path not found
korvantelix: looked for the dictionary in:
  /no/such\x1b[2J\x0a (--dict)' "$program" --dict $'/no/such\e[2J\n'
expect "the variable with escapes" 1 'korvantelix: /no\x07: File error 2. File not found
korvantelix: looked for the dictionary in:
  /no\x07 (KORVANTELIX_DICT)' env KORVANTELIX_DICT=$'/no\a' "$program"

full() { "$@" >/dev/full; }
closed() { "$@" >&-; }
if [[ -w /dev/full ]]; then
  expect "--help to /dev/full" 2 "korvantelix: write error: No space left on device" full "$program" --help
  expect "--version to /dev/full" 2 "korvantelix: write error: No space left on device" full "$program" --version
fi
expect "--version to a closed stdout" 2 "korvantelix: write error: Bad file descriptor" closed "$program" --version
expect "--version" 0 "" "$program" --version
[[ "$(cat "$work/out")" == "korvantelix "* ]] || fail "--version wrote $(cat "$work/out")"
expect "--help" 0 "" "$program" --help
[[ "$(head -1 "$work/out")" == "Usage: korvantelix [--dict FILE]" ]] || fail "--help wrote $(head -1 "$work/out")"

finish_checks "ok: the full-screen program's messages show control bytes escaped, lost help output is status 2"
