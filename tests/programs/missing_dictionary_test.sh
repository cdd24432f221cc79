#!/usr/bin/env bash
# Started where no dictionary is found, the program shows the file error on
# its screen, ends with status 1 after its pause, and once the terminal is
# restored names on stderr the file and every place it looked.
#   missing_dictionary_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux

require_built "$BUILD_DIR/korvantelix"

# A copy away from the build tree, so that neither an install nor data/ is beside it.
work=$(cd "$(mktemp -d "${TMPDIR:-/tmp}/kv_nodict.XXXXXX")" && pwd -P) || exit 1
trap 'term_cleanup; rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/empty"
cp "$BUILD_DIR/korvantelix" "$work/bin/"
program="$work/bin/korvantelix"

term_start s "$work/empty" bash -c 'exec "$0" 2>"$1"' "$program" "$work/err"
term_wait_for s "Hit any key to continue" || exit 1
term_keys s x
term_wait_for s "File error 2. File not found" || exit 1
screen=$(term_screen s)
[[ "$(sed -n 1p <<<"$screen")" == "Wait.  Initializing data." ]] || fail "row 1 is not the waiting message"
[[ "$(sed -n 3p <<<"$screen")" == "File error 2. File not found" ]] || fail "the message is not on row 3"

status=$(term_wait_exit s 15) || exit 1
[[ "$status" == 1 ]] || fail "exit status $status, expected 1"
[[ "$(term_alternate_on s)" == 0 ]] || fail "the terminal is still on the program's screen"
term_stop s

expected="korvantelix: RAFDATA.ENG: File error 2. File not found
korvantelix: looked for the dictionary in:
  $work/empty/RAFDATA.ENG (the current directory)
  $work/share/korvantelix/RAFDATA.ENG (installed with the program)
  $work/bin/data/RAFDATA.ENG (the build tree)
korvantelix: name another with --dict FILE or KORVANTELIX_DICT=FILE"
[[ "$(cat "$work/err")" == "$expected" ]] || fail "stderr reads:
$(cat "$work/err")
expected:
$expected"

if ((failures > 0)); then
  printf '%s\n' "$screen" | sed 's/^/| /'
fi
finish_checks "ok: missing dictionary reported on the screen and on stderr, status 1"
