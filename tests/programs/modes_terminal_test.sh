#!/usr/bin/env bash
# One turn of each menu choice in a real 80x25 terminal, typed as a person
# would, read back with capture-pane.  The drills draw from the clock, so
# their right answers are looked up with korvantelix-cli on the tanru or
# lujvo the screen shows.
#   modes_terminal_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux

program="$BUILD_DIR/korvantelix"
cli="$BUILD_DIR/korvantelix-cli"
require_built "$program"
require_built "$cli"

# next_turn NAME PROMPT: a key at the pause, then waits until the pause line
# has gone and the next turn's PROMPT stands, so no later read sees the old turn.
next_turn() {
  local name=$1 prompt=$2 tries=200
  term_keys "$name" Space
  while ((tries-- > 0)); do
    local screen
    screen=$(term_screen "$name")
    if ! grep -qF "Hit any key to continue" <<<"$screen" && grep -qF -- "$prompt" <<<"$screen"; then
      return 0
    fi
    sleep 0.05
  done
  echo "next_turn: no new turn in $name; the screen:" >&2
  term_screen "$name" | sed 's/^/| /' >&2
  return 1
}

# Starts the program and passes the title screen.
start_at_menu() {
  term_start "$1" "$SOURCE_DIR/data" "$program"
  term_wait_for "$1" "Hit any key to continue" || return 1
  term_keys "$1" Enter
  term_wait_for "$1" "Enter your choice:"
}

# Leaves the menu with Q and checks the exit.
quit_from_menu() {
  term_wait_for "$1" "Enter your choice:" || { fail "$1: no menu after the mode"; return; }
  term_keys "$1" q
  local status
  status=$(term_wait_exit "$1" 10) || { fail "$1: the program did not end"; return; }
  [[ "$status" == 0 ]] || fail "$1: exit status $status"
  term_stop "$1"
}

# --- menu 4: translate a lujvo ------------------------------------------------
start_at_menu t4 || exit 1
term_keys t4 4
term_wait_for t4 "TRANSLATE LUJVO TO ENGLISH KEYWORDS" || exit 1
term_keys t4 -l "zmadyklesi"
term_keys t4 Enter
term_wait_for t4 "Hit any key to continue" || exit 1
screen=$(term_screen t4)
expect_row "$screen" 3 "Enter the lojban lujvo to be translated (* to end):"
expect_row "$screen" 5 "zmadyklesi"
expect_row "$screen" 7 "Rafsi:"
expect_row "$screen" 8 " zmad klesi"
expect_row "$screen" 10 "English:"
expect_row "$screen" 11 "MORE + CLASS"
expect_row "$screen" 23 "Hit any key to continue, * to end"
# A wrong hyphen is refused on row 7, then "*" typed as the answer leaves.
next_turn t4 "(* to end)" || exit 1
term_keys t4 -l "maurkle"
term_keys t4 Enter
term_wait_for t4 "Hit any key to continue" || exit 1
expect_row "$(term_screen t4)" 7 "Invalid form for lujvo"
next_turn t4 "(* to end)" || exit 1
term_keys t4 -l "*"
term_keys t4 Enter
quit_from_menu t4

# --- menu 3: machine-generate ---------------------------------------------------
start_at_menu t3 || exit 1
term_keys t3 3
term_wait_for t3 "Enter English keywords." || exit 1
term_keys t3 -l "more"
term_keys t3 Tab
term_keys t3 -l "class"
term_keys t3 Enter
term_wait_for t3 "Hit any key to continue" || exit 1
screen=$(term_screen t3)
expect_row "$screen" 1 'Enter English keywords.  Use TABs between items.  Use "*" to exit.'
expect_row_matches "$screen" 2 '^more +\+ class +\+ +\+$'
expect_row "$screen" 5 "*************** Possibilities: 9 ****************"
# Worked out by hand: maukle and zmalei tie at 26653, maukle formed first.
expect_row "$screen" 6 "maukle=26653"
expect_row "$screen" 7 "zmalei=26653"
expect_row "$screen" 8 "zmakle=26642"
expect_row "$screen" 14 "zmadyklesi=22473"
expect_row "$screen" 23 "Hit any key to continue, * to end"
# Next turn: an accented letter typed with its marker, then the error it gives.
next_turn t3 "Enter English keywords." || exit 1
term_keys t3 -l "cafe/"
term_keys t3 Tab
term_keys t3 -l "dog"
term_wait_for t3 "dog" || exit 1
screen=$(term_screen t3)
expect_row_matches "$screen" 2 '^café +\+ dog +\+ +\+$'
term_keys t3 Enter
term_wait_for t3 "Hit any key to continue" || exit 1
# Written over the second pane row, whose last separator still shows.
expect_row_matches "$(term_screen t3)" 3 '^Cannot find "CAFé" in the dictionary +\+$'
term_keys t3 '*'
quit_from_menu t3

# --- menu 1: the lujvo drill -----------------------------------------------------
start_at_menu t1 || exit 1
term_keys t1 1
term_wait_for t1 "Enter the best lujvo:" || exit 1
screen=$(term_screen t1)
expect_row "$screen" 1 "                 LUJVO DRILL"
expect_row "$screen" 3 "For this tanru:"
tanru=$(row "$screen" 4)
[[ "$(row "$screen" 5)" == " + "* ]] && tanru+=$(row "$screen" 5)
best=$(cd "$SOURCE_DIR/data" && "$cli" make <<<"$tanru" | sed -n 2p | cut -f1)
[[ -n "$best" ]] || fail "korvantelix-cli gave no lujvo for '$tanru'"
term_keys t1 -l "$best"
term_keys t1 Enter
term_wait_for t1 "Hit any key to continue" || exit 1
screen=$(term_screen t1)
expect_row_matches "$screen" 8 '^☻+ .* ☻+$'
expect_row_matches "$screen" 10 '^\*{15} Possibilities: [0-9]+ \*{16}$'
expect_row_matches "$screen" 11 "^$(sed 's/[.*^$]/\\&/g' <<<"$best")=[0-9]+"
expect_row "$screen" 23 "Hit any key to continue, * to end"
# A word the rules do not form is answered from the impossible texts.
next_turn t1 "Enter the best lujvo:" || exit 1
term_keys t1 -l "xyz"
term_keys t1 Enter
term_wait_for t1 "Hit any key to continue" || exit 1
screen=$(term_screen t1)
expect_row_matches "$screen" 8 '^- .* -$'
expect_row_matches "$screen" 11 '^[a-z'"'"']+=[0-9]+'
term_keys t1 '*'
quit_from_menu t1

# --- menu 2: the translation drill -------------------------------------------------
# drill_keywords NAME: the keywords of the lujvo on row 2, found by splitting it.
drill_keywords() {
  local lujvo split
  lujvo=$(row "$(term_screen "$1")" 2)
  split=$(cd "$SOURCE_DIR/data" && "$cli" split "$lujvo")
  if [[ -z "$split" || "$(cut -f2 <<<"$split")" == error ]]; then
    echo "drill_keywords: korvantelix-cli could not split '$lujvo': $split" >&2
    return 1
  fi
  cut -f3 <<<"$split"
}

start_at_menu t2 || exit 1
term_keys t2 2
term_wait_for t2 "Enter English keywords for lujvo." || exit 1
expect_row "$(term_screen t2)" 1 "              TRANSLATION DRILL"
keywords=$(drill_keywords t2) || exit 1
first=1
while IFS= read -r keyword; do
  ((first)) || term_keys t2 Tab
  first=0
  term_keys t2 -l "${keyword,,}"
done < <(sed 's/ + /\n/g' <<<"$keywords")
term_keys t2 Enter
term_wait_for t2 "Hit any key to continue" || exit 1
screen=$(term_screen t2)
expect_row_matches "$screen" 14 '^☻+ .* ☻+$'
expect_row "$screen" 17 ""
# A wrong translation shows the right keywords under "English:".
next_turn t2 "Enter English keywords for lujvo." || exit 1
keywords=$(drill_keywords t2) || exit 1
term_keys t2 -l "no such word"
term_keys t2 Enter
term_wait_for t2 "Hit any key to continue" || exit 1
screen=$(term_screen t2)
expect_row_matches "$screen" 14 '^- .* -$'
expect_row "$screen" 17 "English:"
expect_row "$screen" 18 "$keywords"
# "*" in the first pane leaves at once, without a pause.
next_turn t2 "Enter English keywords for lujvo." || exit 1
term_keys t2 -l "*"
term_keys t2 Enter
quit_from_menu t2

finish_checks "all four modes behave in the terminal"
