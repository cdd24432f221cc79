#!/usr/bin/env bash
# Editing the input forms in a real 80x25 terminal as a person would: insert
# mode and its indicator, the cursor keys, Tab, Shift-Tab, Up and Down
# between the keyword panes, the word and deletion keys, and accented
# letters typed with their markers.  The screen and the cursor are read back
# while the form is still being edited, and the engine's answer afterwards
# shows that it received exactly the edited texts.
#   line_editor_terminal_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
# Characters, not bytes, for the widths of accented texts.
export LC_ALL=C.UTF-8
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux

program="$BUILD_DIR/korvantelix"
require_built "$program"

# The cursor follows the keys a moment later, as the screen does (see
# term_expect_row), so this check too waits a little before it fails.
# expect_cursor NAME COLUMN ROW: the terminal's cursor, counted from 1.
expect_cursor() {
  local name=$1 want="$2,$3" tries=100 got
  while ((tries-- > 0)); do
    got=$(_term_tmux "$name" display-message -p -t "$name" '#{e|+:#{cursor_x},1},#{e|+:#{cursor_y},1}')
    [[ "$got" == "$want" ]] && return 0
    sleep 0.05
  done
  fail "$name: the cursor stands at $got, expected $want"
}

# pad TEXT WIDTH: TEXT with blanks after it to WIDTH characters.
pad() {
  local text=$1
  while ((${#text} < $2)); do text+=" "; done
  printf '%s' "$text"
}
# expect_panes NAME P1 .. P6: the two rows of keyword panes (columns 1, 24
# and 47, width 20) with the mode's separators after each pane.
expect_panes() {
  local name=$1
  shift
  local top bottom
  top="$(pad "$1" 20) + $(pad "$2" 20) + $(pad "$3" 20) +"
  bottom="$(pad "$4" 20) + $(pad "$5" 20) + $6"
  term_expect_row "$name" 2 "${top%"${top##*[! ]}"}"
  term_expect_row "$name" 3 "${bottom%"${bottom##*[! ]}"}"
}

indicator="$(printf '%59s' '')INS"

term_start e "$SOURCE_DIR/data" "$program"
term_wait_for e "Hit any key to continue" || exit 1
term_keys e Enter
term_wait_for e "Enter your choice:" || exit 1

# --- the keyword panes of menu 3 ----------------------------------------------
term_keys e 3
term_wait_for e "Enter English keywords." || exit 1
expect_cursor e 1 2
term_expect_row e 24 ""
# "mre", back onto the r, Ins, and an o goes in before it.
term_keys e -l "mre"
term_keys e Left Left IC
term_keys e -l "o"
expect_panes e "more" "" "" "" "" ""
term_expect_row e 24 "$indicator"
expect_cursor e 3 2
# Tab keeps insert mode: "clss" mended into "class".
term_keys e Tab
term_keys e -l "clss"
term_keys e Left Left
term_keys e -l "a"
expect_panes e "more" "class" "" "" "" ""
expect_cursor e 27 2
# Down to the pane below; Ctrl-Left to the start of the second word.
term_keys e Down
expect_cursor e 24 3
term_keys e -l "big dog"
term_keys e C-Left
expect_cursor e 28 3
term_keys e -l "x"
expect_panes e "more" "class" "" "" "big xdog" ""
# Ctrl-Right goes past the end of the text; Home and Ctrl-End empty the pane.
term_keys e C-Right
expect_cursor e 32 3
term_keys e Home C-End
expect_panes e "more" "class" "" "" "" ""
expect_cursor e 24 3
# Up keeps the screen column; End goes after the text.
term_keys e Up
expect_cursor e 24 2
term_keys e End
expect_cursor e 29 2
# Shift-Tab to the first pane's first cell: an s inserted there, then Left
# and Del take it out again; Backspace after a stray letter at the end.
term_keys e BTab
expect_cursor e 1 2
term_keys e -l "s"
expect_panes e "smore" "class" "" "" "" ""
term_keys e Left DC
expect_panes e "more" "class" "" "" "" ""
term_keys e End
term_keys e -l "q"
expect_panes e "moreq" "class" "" "" "" ""
term_keys e BSpace
expect_panes e "more" "class" "" "" "" ""
expect_cursor e 5 2
# Ins again: overwrite, and the indicator goes.
term_keys e IC
term_expect_row e 24 ""
term_keys e Home
term_keys e -l "m"
expect_panes e "more" "class" "" "" "" ""
term_keys e Enter
term_wait_for e "Hit any key to continue" || exit 1
# The engine received "more" and "class" (the listing of the modes test).
term_expect_row e 5 "*************** Possibilities: 9 ****************"
term_expect_row e 6 "maukle=26653"
term_expect_row e 8 "zmakle=26642"

# Next turn: accents.  Insert mode is off again; the form starts blank.
term_keys e Space
term_expect_row e 1 'Enter English keywords.  Use TABs between items.  Use "*" to exit.'
expect_panes e "" "" "" "" "" ""
term_expect_row e 24 ""
# In insert mode, back in the middle of "cafe": the slash accents the a
# before the cursor and nothing moves; at the end it accents the e.
term_keys e IC
term_keys e -l "cafe"
term_keys e Left Left
expect_cursor e 3 2
term_keys e -l "/"
expect_panes e "cáfe" "" "" "" "" ""
expect_cursor e 3 2
term_keys e End
term_keys e -l "/"
expect_panes e "cáfé" "" "" "" "" ""
# The other markers, each after a letter it accents.
term_keys e Tab
term_keys e -l 'a\e^i:c%n~a@o_'
expect_panes e "cáfé" "àêïçñåº" "" "" "" ""
# A marker after a letter it does not accent, and in a pane's first cell,
# is refused and never stored; the asterisk is no marker.
term_keys e Tab
term_keys e -l '/x/y^*'
expect_panes e "cáfé" "àêïçñåº" "xy*" "" "" ""
expect_cursor e 50 2
# Control characters are typed like letters and show their glyphs; Ctrl-S
# and Ctrl-Q are no flow control.
term_keys e Tab C-s C-q
term_keys e -l "z"
expect_panes e "cáfé" "àêïçñåº" "xy*" "‼◄z" "" ""
term_keys e Enter
term_wait_for e "Hit any key to continue" || exit 1
# Written at the start of the row below the pane where editing ended.
term_expect_row_matches e 4 '^Cannot find "CáFé" in the dictionary$'
term_expect_row e 24 ""
term_keys e '*'
term_wait_for e "Enter your choice:" || exit 1

# --- the one-line prompt of menu 4, after the panes switched accents on ----------
term_keys e 4
term_wait_for e "TRANSLATE LUJVO TO ENGLISH KEYWORDS" || exit 1
expect_cursor e 1 5
term_keys e -l "zmaklesix"
term_keys e BSpace Home Right Right Right IC
term_keys e -l "dy/"
term_expect_row e 5 "zmadyklesi"
term_expect_row e 24 "$indicator"
expect_cursor e 6 5
term_keys e Enter
term_wait_for e "Hit any key to continue" || exit 1
term_expect_row e 8 " zmad klesi"
term_expect_row e 11 "MORE + CLASS"
term_expect_row e 24 ""
term_keys e '*'
term_wait_for e "Enter your choice:" || exit 1
term_keys e q
status=$(term_wait_exit e 10) || exit 1
[[ "$status" == 0 ]] || fail "exit status $status"
term_stop e

finish_checks "the forms show and deliver what was typed"
