#!/usr/bin/env bash
# Started where there is no RAFDATA.ENG, the program says so, ends with
# status 0 after its pause, and the message stays on the restored terminal.
#   missing_dictionary_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux

program="$BUILD_DIR/korvantelix"
[[ -x "$program" ]] || { echo "FAIL: $program is not built"; exit 1; }

empty_dir=$(mktemp -d "${TMPDIR:-/tmp}/kv_nodict.XXXXXX") || exit 1
trap 'term_cleanup; rm -rf "$empty_dir"' EXIT


term_start s "$empty_dir" "$program"
term_wait_for s "Hit any key to continue" || exit 1
term_keys s x
term_wait_for s "File error 2. File not found" || exit 1
screen=$(term_screen s)
[[ "$(sed -n 1p <<<"$screen")" == "Wait.  Initializing data." ]] || fail "row 1 is not the waiting message"
[[ "$(sed -n 3p <<<"$screen")" == "File error 2. File not found" ]] || fail "the message is not on row 3"

status=$(term_wait_exit s 15) || exit 1
[[ "$status" == 0 ]] || fail "exit status $status, expected 0"
[[ "$(term_alternate_on s)" == 0 ]] || fail "the terminal is still on the program's screen"
screen=$(term_screen s)
grep -qF "File error 2. File not found" <<<"$screen" || fail "the message is gone once the program has ended"
grep -qF "[program ended: status 0]" <<<"$screen" || fail "no end line on the restored screen"
term_stop s

if ((failures > 0)); then
  echo "$failures check(s) failed"
  printf '%s\n' "$screen" | sed 's/^/| /'
  exit 1
fi
echo "ok: missing RAFDATA.ENG reported, status 0, message kept after the end"
