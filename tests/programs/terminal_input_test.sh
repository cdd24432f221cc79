#!/usr/bin/env bash
# Bytes from a real terminal that are no key a person typed: an escape
# sequence longer than any key, broken UTF-8, control strings and a mouse
# report.  None of it may reach the
# input field as text; the keys typed after it still arrive whole.
#   terminal_input_test.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
export LC_ALL=C.UTF-8
BUILD_DIR=$(cd "$1" && pwd) || exit 1
SOURCE_DIR=$(cd "$2" && pwd) || exit 1
source "$SOURCE_DIR/tests/programs/lib/terminal.sh"
source "$SOURCE_DIR/tests/programs/lib/checks.sh"
term_require_tmux

program="$BUILD_DIR/korvantelix"
require_built "$program"

# hex TEXT: the bytes of TEXT as tmux send-keys -H wants them.
hex() { printf '%s' "$1" | od -An -tx1 -v | tr -s ' \n' '  '; }

repeat() {
  local text="" i
  for ((i = 0; i < $2; i++)); do text+=$1; done
  printf '%s' "$text"
}

term_start t "$SOURCE_DIR/data" "$program"
term_wait_for t "Hit any key to continue" || exit 1
term_keys t Enter
term_wait_for t "Enter your choice:" || exit 1
term_keys t 4
term_wait_for t "TRANSLATE LUJVO TO ENGLISH KEYWORDS" || exit 1

# Each piece of garbage goes in as raw bytes, then a letter typed after it.
# A sequence of 83 bytes: its tail once came out as "1;1;...A".
# shellcheck disable=SC2046
term_keys t -H $(hex $'\e['"$(repeat '1;' 40)"'A')
term_keys t -l "k"
# 65 bytes that end on rxvt's '$': once a key whole and typed text in pieces.
# shellcheck disable=SC2046
term_keys t -H $(hex $'\e['"$(repeat 0 62)"'$')
term_keys t -l "le"
# Broken UTF-8: an overlong pair and a lone continuation byte.
term_keys t -H c0 80 bf
term_keys t -l "mau"
term_expect_row t 5 "klemau"
term_keys t Enter
term_wait_for t "Hit any key to continue" || exit 1
term_expect_row t 5 "klemau"

term_keys t '*'
term_wait_for t "Enter your choice:" || exit 1

# What a terminal sends on its own: control strings and a mouse report.
# An OSC once typed its body ("0;x") into the field.
term_keys t 4
term_wait_for t "TRANSLATE LUJVO TO ENGLISH KEYWORDS" || exit 1
# shellcheck disable=SC2046
term_keys t -H $(hex $'\e]0;x\a')
term_keys t -l "ger"
# shellcheck disable=SC2046
term_keys t -H $(hex $'\eP1$r0m\e\\\e_apc\e\\')
term_keys t -l "z"
# shellcheck disable=SC2046
term_keys t -H $(hex $'\e[M !!')
term_keys t -l "da"
term_expect_row t 5 "gerzda"
term_keys t Enter
term_wait_for t "Hit any key to continue" || exit 1
term_keys t '*'
term_wait_for t "Enter your choice:" || exit 1
term_keys t q
term_wait_exit t >/dev/null || fail "the program did not end on q"
finish_checks "over-long sequences and broken UTF-8 never reach the field"
