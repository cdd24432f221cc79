#!/usr/bin/env bash
# The full-screen program started in data/, on the default dictionary, which
# adds the cmavo to the gismu (1435 entries, 4225 rafsi): it starts, reads a
# lujvo with a cmavo's rafsi, forms the lujvo of a tanru with a cmavo, and
# drills one turn, on the same screens as with the gismu alone.
#   cmavo_dictionary_terminal_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux

program="$BUILD_DIR/korvantelix"
cli="$BUILD_DIR/korvantelix-cli"
data="$SOURCE_DIR/data"
require_built "$program"
[[ -f "$data/RAFDATA.ENG" ]] || { echo "FAIL: $data/RAFDATA.ENG is missing"; exit 1; }

start_at_menu() {
  term_start "$1" "$data" "$program"
  term_wait_for "$1" "Hit any key to continue" || return 1
  term_keys "$1" Enter
  term_wait_for "$1" "Enter your choice:"
}

quit_from_menu() {
  term_wait_for "$1" "Enter your choice:" || { fail "$1: no menu after the mode"; return; }
  term_keys "$1" q
  local status
  status=$(term_wait_exit "$1" 10) || { fail "$1: the program did not end"; return; }
  [[ "$status" == 0 ]] || fail "$1: exit status $status"
  term_stop "$1"
}

# --- menu 4: a lujvo with the rafsi of se ---------------------------------------
start_at_menu c4 || exit 1
term_keys c4 4
term_wait_for c4 "TRANSLATE LUJVO TO ENGLISH KEYWORDS" || exit 1
term_keys c4 -l "selca'u"
term_keys c4 Enter
term_wait_for c4 "Hit any key to continue" || exit 1
screen=$(term_screen c4)
expect_row "$screen" 5 "selca'u"
expect_row "$screen" 7 "Rafsi:"
expect_row "$screen" 8 " sel ca'u"
expect_row "$screen" 10 "English:"
expect_row "$screen" 11 "2ND CONVERSION + SPACE"
term_keys c4 '*'
quit_from_menu c4

# --- menu 3: the tanru se + canlu by its keywords ----------------------------------
start_at_menu c3 || exit 1
term_keys c3 3
term_wait_for c3 "Enter English keywords." || exit 1
term_keys c3 -l "2nd conversion"
term_keys c3 Tab
term_keys c3 -l "space"
term_keys c3 Enter
term_wait_for c3 "Hit any key to continue" || exit 1
screen=$(term_screen c3)
expect_row "$screen" 5 "*************** Possibilities: 2 ****************"
# sel (CVC) + ca'u (CV'V): 25000 + 500 + 500 + 10 * (5 + 6) + 3.
expect_row "$screen" 6 "selca'u=26113"
expect_row "$screen" 7 "selcanlu=24563"
term_keys c3 '*'
quit_from_menu c3

# --- menu 1: one turn of the drill, answered with the best lujvo -------------------
start_at_menu c1 || exit 1
term_keys c1 1
term_wait_for c1 "Enter the best lujvo:" || exit 1
screen=$(term_screen c1)
tanru=$(row "$screen" 4)
[[ "$(row "$screen" 5)" == " + "* ]] && tanru+=$(row "$screen" 5)
best=$("$cli" --dict "$data/RAFDATA.ENG" make <<<"$tanru" | sed -n 2p | cut -f1)
[[ -n "$best" ]] || fail "korvantelix-cli gave no lujvo for '$tanru'"
term_keys c1 -l "$best"
term_keys c1 Enter
term_wait_for c1 "Hit any key to continue" || exit 1
screen=$(term_screen c1)
[[ "$(row "$screen" 8)" =~ ^☻+\ .*\ ☻+$ ]] || fail "the best lujvo '$best' of '$tanru' was not praised: $(row "$screen" 8)"
term_keys c1 '*'
quit_from_menu c1

finish_checks "the full-screen program works on the dictionary with cmavo"
