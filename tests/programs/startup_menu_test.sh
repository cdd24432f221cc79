#!/usr/bin/env bash
# The program in a real 80x25 terminal: title screen, menu, a refused key,
# Q, the exit status and the terminal given back; on a terminal without a
# screen for programs, the screen the program leaves behind.
#   startup_menu_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux

program="$BUILD_DIR/korvantelix"
require_built "$program"

term_start s "$SOURCE_DIR/data" "$program"
term_wait_for s "Hit any key to continue" || exit 1
screen=$(term_screen s)
border="   ********************************************************************"
expect_row "$screen" 1 "$border"
expect_row "$screen" 2 "            KORVANTELIX : MAKING AND RESOLVING COMPOUND BRIVLA"
expect_row "$screen" 4 "$border"
expect_row "$screen" 19 "$border"
expect_row "$screen" 21 "                         Hit any key to continue"
grep -q "public-domain" <<<"$screen" || fail "the title screen does not name the word lists"

term_keys s x
term_wait_for s "LUJVO MENU" || exit 1
term_wait_for s "Enter your choice:" || exit 1
screen=$(term_screen s)
expect_row "$screen" 1 "                 LUJVO MENU"
expect_row "$screen" 3 " 1 - Recall:  Drill on Creating Lujvo"
expect_row "$screen" 4 " 2 - Translate:  Drill on Translating Lujvo"
expect_row "$screen" 5 " 3 - Machine-Generate Lujvo from your input"
expect_row "$screen" 6 " 4 - Translate Lujvo: Enter lujvo to get English translation"
expect_row "$screen" 8 " Q - Quit"
expect_row "$screen" 18 "Enter your choice:"

term_keys s 7
term_wait_for s "Invalid choice.  Try again." || exit 1
screen=$(term_screen s)
expect_row "$screen" 18 "Enter your choice: 7"
expect_row "$screen" 19 "Invalid choice.  Try again."

term_keys s Q
status=$(term_wait_exit s 10) || exit 1
[[ "$status" == 0 ]] || fail "exit status $status, expected 0"
[[ "$(term_alternate_on s)" == 0 ]] || fail "the terminal is still on the program's screen"
screen=$(term_screen s)
grep -qF "[program ended: status 0]" <<<"$screen" || fail "no end line on the restored screen"
grep -qF "LUJVO MENU" <<<"$screen" && fail "the menu is still on the screen after the end"
term_stop s

# A terminal that keeps no screen of its own for programs (vt100 has no
# alternate screen) goes on showing the program's last screen after the end:
# that screen is the one the end drew, cleared, not the menu it left.
term_start v "$SOURCE_DIR/data" env TERM=vt100 "$program"
term_wait_for v "Hit any key to continue" || exit 1
term_keys v x
term_wait_for v "Enter your choice:" || exit 1
term_keys v q
status=$(term_wait_exit v 10) || exit 1
[[ "$status" == 0 ]] || fail "vt100: exit status $status, expected 0"
screen=$(term_screen v)
[[ -z "$(grep -vF "[program ended: status 0]" <<<"$screen" | tr -d ' \n')" ]] ||
  fail "vt100: the screen after the end is not the cleared one:
$(sed 's/^/| /' <<<"$screen")"
term_stop v

finish_checks "ok: title, menu, refused key, Q, status 0, terminal restored; the last screen drawn at the end"
